#pragma once
// Cards written as text ("JC", "AS 2C 4S"), as the opponents' card values and masks.
#include <vector>

#include "cards/CardText.h"
#include "opponent/CardMemory.h"

namespace opponent::test {

inline int card(const char* text) { return cards::parseCard(text)->value; }

inline CardMask cardsOf(const char* text) {
    CardMask mask = 0;
    const std::vector<cards::Card> parsed = *cards::parseCards(text);
    for (const cards::Card& c : parsed) mask |= bitOf(c.value);
    return mask;
}

}  // namespace opponent::test
