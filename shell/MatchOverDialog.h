#pragma once
// Shown when a side reaches 100: who won the match, by how much, and how the
// final scores are made up (points, the box, the game bonus, a shutout).
// Its one button "New Match" closes it; the next hand opens a fresh match.
// It stands on the table without a frame of its own.
#include <QDialog>
#include <functional>

#include "play/Match.h"
#include "play/MatchMistakes.h"

namespace shell {

class MatchOverDialog : public QDialog {
    Q_OBJECT
public:
    // With `mistakes`, a button shows the player's mistakes of the match by kind.
    explicit MatchOverDialog(const play::MatchSummary& summary, QWidget* parent = nullptr,
                             const play::MatchMistakes* mistakes = nullptr);

    // "You win the match by 212" / "The computer wins the match by 95".
    static QString headline(const play::MatchSummary& summary);

    // Draws itself at `scale` (smaller when it must) and stands in the middle
    // of `room` (global coordinates), inside it.
    void fitInto(const QRect& room, double scale);
    double scale() const { return scale_; }
    // Fits itself into the room this gives, now and again whenever the
    // window below it is moved or resized, so it never stays behind over
    // the panels.
    struct Room {
        QRect global;
        double scale = 1.0;
    };
    void followRoom(std::function<Room()> room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyScale(double scale);
    void refit();
    std::function<Room()> room_;

    QWidget* title_ = nullptr;
    double scale_ = 1.0;
};

}  // namespace shell
