#pragma once
// Shown when a side reaches 100: who won the match, by how much, and how the
// final scores are made up (points, the box, the game bonus, a shutout).
// Its one button "New Match" closes it; the next hand opens a fresh match.
#include <QDialog>

#include "play/Match.h"

namespace shell {

class MatchOverDialog : public QDialog {
    Q_OBJECT
public:
    explicit MatchOverDialog(const play::MatchSummary& summary, QWidget* parent = nullptr);

    // "You win the match by 212" / "The computer wins the match by 95".
    static QString headline(const play::MatchSummary& summary);
};

}  // namespace shell
