#pragma once
// Cards written as texts ("3H 4H 5H") and prepared decks, shared by the tests
// of every gin rummy layer.
#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "cards/GinCards.h"
#include "rules/CardArray.h"

namespace testcards {

inline std::vector<cards::Card> hand(const std::string& text) {
    auto parsed = cards::parseCards(text);
    if (!parsed) throw std::invalid_argument("bad card text: " + text);
    return *parsed;
}

inline int16_t value(const std::string& card) {
    const auto parsed = cards::parseCard(card);
    if (!parsed) throw std::invalid_argument("bad card text: " + card);
    return parsed->value;
}

inline rules::CardArray array(const std::string& text) { return rules::CardArray(hand(text)); }

inline std::string texts(const rules::CardArray& cards) {
    return cards::cardsText(std::vector<cards::Card>(cards.begin(), cards.end()));
}

// The computer's eleven handSlots from a text of up to eleven cards.
inline cards::Hand computerHand(const std::string& text) {
    cards::Hand handSlots{};
    const auto cards = hand(text);
    std::copy(cards.begin(), cards.end(), handSlots.begin());
    return handSlots;
}

inline int slotOf(const cards::Hand& handSlots, const std::string& card) {
    const int16_t wanted = value(card);
    for (int i = 0; i < cards::kHandSlots; ++i) {
        if (handSlots[i].rank > 0 && handSlots[i].value == wanted) return i;
    }
    return -1;
}

// The keep value the computer gives a card of its hand; keep is parallel to the slots.
inline int keepValueOf(const cards::Hand& handSlots, const std::array<int16_t, cards::kHandSlots>& keep,
                       const std::string& card) {
    return keep[slotOf(handSlots, card)];
}

// A debug deal: these card values first (the computer's ten, the player's
// ten, the upcard, then the Deck from the top), every other card after them
// in value order.
inline std::vector<int16_t> deckStartingWith(const std::vector<int16_t>& first) {
    std::vector<int16_t> order;
    std::set<int> used;
    for (int16_t card : first) {
        if (!used.insert(card).second) throw std::invalid_argument("card twice in the deal");
        order.push_back(card);
    }
    for (int v = 0; v < cards::kDeckSize; ++v) {
        if (!used.count(v)) order.push_back(static_cast<int16_t>(v));
    }
    return order;
}

inline std::vector<int16_t> deckStartingWith(const std::string& firstCards) {
    std::vector<int16_t> first;
    for (const cards::Card& card : hand(firstCards)) first.push_back(card.value);
    return deckStartingWith(first);
}

// Every card value once, in order.
inline std::vector<int> fullDeck() {
    std::vector<int> all(cards::kDeckSize);
    for (int i = 0; i < cards::kDeckSize; ++i) all[i] = i;
    return all;
}

}  // namespace testcards
