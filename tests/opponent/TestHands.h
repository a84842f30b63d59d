#pragma once
// Hands written as card texts for the opponent tests.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "cards/GinCards.h"
#include "rules/HandState.h"

namespace opponent::testing {

inline std::vector<cards::Card> hand(const std::string& text) {
    auto parsed = cards::parseCards(text);
    if (!parsed) throw std::invalid_argument("bad card text: " + text);
    return *parsed;
}

// The computer's eleven slots from a text of up to eleven cards.
inline cards::Hand computerHand(const std::string& text) {
    cards::Hand slots{};
    const auto cards = hand(text);
    std::copy(cards.begin(), cards.end(), slots.begin());
    return slots;
}

inline int slotOf(const cards::Hand& slots, const std::string& card) {
    const int16_t value = cards::parseCard(card)->cardvalue;
    for (int i = 0; i < cards::kHandSlots; ++i) {
        if (slots[i].rank > 0 && slots[i].cardvalue == value) return i;
    }
    return -1;
}

inline int markOf(const cards::Hand& slots, const std::string& card) { return slots[slotOf(slots, card)].mark; }

}  // namespace opponent::testing
