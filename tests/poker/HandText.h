#pragma once
// Test helpers: hands written as text, and a random source that stacks the deck.
#include <array>
#include <deque>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "cards/Random.h"
#include "poker/PokerDeck.h"
#include "poker/PokerHand.h"

namespace pokertest {

inline std::vector<int> cardsOf(const std::string& text) {
    std::istringstream words(text);
    std::vector<int> out;
    for (std::string w; words >> w;) {
        const auto card = cards::parseCardValue(w);
        if (!card) throw std::invalid_argument("bad card " + w);
        out.push_back(*card);
    }
    return out;
}

inline poker::PokerHand hand(const std::string& text) {
    const auto values = cardsOf(text);
    if (values.size() != 5) throw std::invalid_argument("need five cards: " + text);
    return poker::handFromValues({values[0], values[1], values[2], values[3], values[4]});
}

// A deck whose first cards are the given ones (slots 0-4, then the
// replacements for slots 0-4), the rest in order.
inline poker::PokerDeck deckStartingWith(const std::string& text) {
    const auto first = cardsOf(text);
    poker::PokerDeck deck{};
    std::vector<bool> used(52, false);
    size_t n = 0;
    for (int c : first) {
        deck[n++] = c;
        used[c] = true;
    }
    for (int c = 0; c < 52; ++c) {
        if (!used[c]) deck[n++] = c;
    }
    return deck;
}

// Makes the Fisher-Yates shuffle produce the queued decks, one per shuffle.
class StackedRandom final : public cards::RandomSource {
public:
    void queue(const poker::PokerDeck& deck) {
        std::array<int, 52> items{};
        for (int i = 0; i < 52; ++i) items[i] = i;
        for (int i = 51; i > 0; --i) {
            int j = 0;
            while (items[j] != deck[i]) ++j;
            picks_.push_back(static_cast<uint32_t>(j));
            std::swap(items[i], items[j]);
        }
    }
    uint32_t below(uint32_t n) override {
        if (picks_.empty()) return fallback_.below(n);
        const uint32_t j = picks_.front();
        picks_.pop_front();
        return j;
    }
    double uniform() override { return fallback_.uniform(); }

private:
    std::deque<uint32_t> picks_;
    cards::EngineRandom fallback_{7};
};

}  // namespace pokertest
