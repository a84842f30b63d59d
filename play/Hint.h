#pragma once
// What the Expert would do in the player's seat now: take the upcard or draw
// from the Deck before the draw; after it, which card to throw and whether to
// knock. Asking changes nothing in the game.
#include "play/GinGame.h"

namespace play {

struct Hint {
    enum class Action { None, TakeUpcard, DrawFromDeck, Discard, Knock };
    Action action = Action::None;
    int slot = -1;      // the player's slot of the card meant (0-10), else -1
    int value = -1;     // that card, or the upcard to take
    int deadwood = -1;  // the deadwood left after the throw (Discard, Knock)
};

// Nothing to advise (None) while it is not the player's move.
Hint expertHint(const GinGame& game);

// The slot (0-10) of the hand holding the card, -1 when none does: the slot a hint names.
int slotHolding(const cards::Hand& hand, int value);

}  // namespace play
