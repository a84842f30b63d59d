#pragma once
// What the round tells its table after a command: the table shows these in
// order, at its own pace. The round has already moved on when they are shown.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "poker/Counters.h"
#include "poker/MultiPlay.h"
#include "poker/PokerHand.h"

namespace poker {

struct RoundEvent {
    enum class Kind {
        TableCleared,     // a deal begins: every slot empty, no hold marks; `handOnTable` when a hand was showing;
                          // `hands` hands are played from this deal
        CountersChanged,  // `counters` are the counters now
        CardDealt,        // a back flies from the Deck to `slot` and lands face down; "deal.wav"
        CardsTurned,      // the slots in `turnedMask` turn up `cards`; `finished` marks them as the finished hand
        BestPlayShown,    // the dealt hand's best play, `category`, is marked in the strategy list
        HoldChanged,      // `slot` is now held or not (`held`)
        DrawRefused,      // the tutor refused the holds: `sound`; the hand stays open
        DrawAccepted,     // the hand `cards` (best play `category`) is drawn with `heldMask` held, on `hands` hands
        HandDrawn,     // with several hands: hand `hand` (1 and up) finished as `cards`, paying `credits` by `payLine`
        HandsTallied,  // with several hands: every hand is drawn and `tally` sums their pays by line
        Paid,          // the hand pays `payLine`, `credits`, counted up from `counters`; `category` wins;
                       // with several hands `credits` are every hand's and `payLine` the best line paid
        CountUpCompleted,  // the payout is counted; `counters` include the won hand
        HandOver,          // the hand is finished; `nextDealDue` when the next one comes by itself
        Failed,            // a command failed: `text` names what went wrong
    };
    Kind kind;
    int slot = -1;
    int hand = 0;   // of several hands, 0 the one on the table
    int hands = 1;  // hands played from the deal
    bool held = false;
    bool handOnTable = false;
    bool finished = false;
    bool nextDealDue = false;
    unsigned turnedMask = 0;
    unsigned heldMask = 0;
    std::array<int, kHandSize> cards{};
    int16_t category = 0;  // a strategy list category; 0 for none
    int payLine = -1;
    int32_t credits = 0;
    int32_t countUpStep = 0;
    std::string_view sound{};
    Counters counters{};
    std::string text{};
    DrawTally tally{};
};

}  // namespace poker
