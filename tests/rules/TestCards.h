#pragma once
// Hands written as card texts ("3H 4H 5H") for the rules tests.
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "rules/CardArray.h"

namespace rules::testing {

inline std::vector<cards::Card> hand(const std::string& text) {
    auto parsed = cards::parseCards(text);
    if (!parsed) throw std::invalid_argument("bad card text: " + text);
    return *parsed;
}

inline CardArray array(const std::string& text) { return CardArray(hand(text)); }

inline std::string texts(const CardArray& cards) {
    return cards::cardsText(std::vector<cards::Card>(cards.begin(), cards.end()));
}

}  // namespace rules::testing
