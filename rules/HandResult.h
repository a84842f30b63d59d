#pragma once
// How a gin rummy hand ended, as data: the score panel's texts are formatted
// from it, and match play, statistics, self-play and tests read it.
#include <cstdint>
#include <vector>

#include "cards/Card.h"

namespace rules {

enum class Side { Player, Computer };

enum class HandEnd {
    Knock,     // the knocker had less deadwood than the defender
    Gin,       // the knocker had no deadwood
    Undercut,  // the defender had as little deadwood as the knocker, or less
    Tie,       // the Deck ran down to its last cards; nobody scores
};

struct HandResult {
    HandEnd end = HandEnd::Tie;
    Side knocker = Side::Player;  // who knocked or went gin (meaningless for a tie)
    Side winner = Side::Player;   // who scores the hand (meaningless for a tie)
    int knockerDeadwood = 0;
    int defenderDeadwood = 0;                   // after the defender's lay-offs
    std::vector<cards::Card> laidOff;           // the defender's cards laid off onto the knocker's melds
    std::vector<uint64_t> knockerMelds;         // each of the knocker's melds, as a mask of card values
    std::vector<cards::Card> knockerUnmelded;   // the knocker's deadwood cards (not its discard)
    std::vector<cards::Card> defenderUnmelded;  // the defender's cards that still count
    int points = 0;                             // what the winner scores for the hand (0 for a tie)
    bool scored = false;                        // the hand counted for the banks (Show Hand was off)
    int32_t playerBankChange = 0;
    int32_t computerBankChange = 0;
};

}  // namespace rules
