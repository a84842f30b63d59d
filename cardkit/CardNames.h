#pragma once
// Cards as a screen reader says them ("Queen of Spades"), in the player's
// language. Card values follow the deck: rank = value / 4 (ace first),
// suit = value % 4 (hearts, spades, diamonds, clubs).
#include <QString>
#include <vector>

namespace cardkit {

// "Queen of Spades"; "a face-down card" for anything outside 0-51.
QString spokenCardName(int card);
// The cards in order, separated by commas; "no cards" when there are none.
QString spokenCardList(const std::vector<int>& cards);

}  // namespace cardkit
