#pragma once
// The discards of both sides, in the order they went, with the upcards each
// side passed and took: a panel beside the table the player shows or hides
// (Action > Show Discards). It follows the hand as the table shows it.
#include <QDockWidget>
#include <vector>

#include "play/GinGame.h"

class QListWidget;

namespace shell {

// One side's turn as the other side saw it.
struct DiscardTurn {
    opponent::Seat seat = opponent::Seat::Player;
    int passed = -1;  // the upcard left for a card from the Deck
    int took = -1;    // the upcard taken
    int threw = -1;   // the card thrown onto the Reject stack (-1: not yet)
    bool knocked = false;
};

// The turns of a hand's move log, in order.
std::vector<DiscardTurn> discardTurns(const std::vector<play::MoveRecord>& moves);

class DiscardsPanel final : public QDockWidget {
    Q_OBJECT
public:
    explicit DiscardsPanel(QWidget* parent = nullptr);
    void showMoves(const std::vector<play::MoveRecord>& moves);
    // The lines shown, first turn first ("You: passed 5♣, threw 7♥").
    QStringList lines() const;
    static QString lineOf(const DiscardTurn& turn);

private:
    QListWidget* list_ = nullptr;
};

}  // namespace shell
