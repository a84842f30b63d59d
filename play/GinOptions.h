#pragma once
// The settings the gin rummy engine reads. The shell fills this from the
// settings store and writes back what the player changed; the engine never
// touches files or Qt itself.
#include <cstdint>
#include <functional>
#include <vector>

namespace play {

// The rule variant: Simple ends a hand only by gin, Standard knocks with 10
// or less, Oklahoma lets the upcard set the knock limit.
enum class Variant { Simple, Standard, Oklahoma };

// The computer opponent: Classic plays by its pattern tests and keep values,
// Expert counts exactly and plays by expected value, Master also reads the
// opponent's hand and looks a few turns ahead.
enum class Difficulty { Classic, Expert, Master };

struct GinOptions {
    Variant variant = Variant::Simple;            // the rules chosen in Preferences
    Difficulty difficulty = Difficulty::Classic;  // the computer opponent

    bool flightsOff = false;         // true switches the card flights of play off
    bool dealFlightsOff = true;      // true switches the flights of the deal off
    bool computerHandHidden = true;  // true: the computer's hand is face down and the hand scores
    bool sortAfterDeal = true;       // sort the player's hand by rank after the deal
    bool soundOn = true;             // sound effects on
    bool debugDeal = false;          // deal the prepared deck instead of shuffling

    // The debug deal: the card numbers of the prepared deck's first line, in
    // order. Used only with debugDeal; unset or empty keeps the built order.
    std::function<std::vector<int16_t>()> preparedDeck;
};

// The knock limit a variant sets at each new hand. Oklahoma keeps the value it
// has until the upcard sets it.
inline int16_t knockLimitAtNewHand(Variant variant, int16_t current) {
    switch (variant) {
        case Variant::Simple: return 0;
        case Variant::Standard: return 10;
        case Variant::Oklahoma: return current;
    }
    return current;
}

}  // namespace play
