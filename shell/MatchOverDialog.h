#pragma once
// Shown when a side reaches 100: who won the match, by how much, and how the
// final scores are made up (points, the box, the game bonus, a shutout).
// Its one button "New Match" closes it; the next hand opens a fresh match.
// It stands on the table without a frame of its own.
#include <QDialog>

#include "play/Match.h"

namespace shell {

class MatchOverDialog : public QDialog {
    Q_OBJECT
public:
    explicit MatchOverDialog(const play::MatchSummary& summary, QWidget* parent = nullptr);

    // "You win the match by 212" / "The computer wins the match by 95".
    static QString headline(const play::MatchSummary& summary);

    // Draws itself at `scale` (smaller when it must) and stands in the middle
    // of `room` (global coordinates), inside it.
    void fitInto(const QRect& room, double scale);
    double scale() const { return scale_; }

private:
    void applyScale(double scale);

    QWidget* title_ = nullptr;
    double scale_ = 1.0;
};

}  // namespace shell
