#pragma once
// How a finished hand is judged in each family of games. Games of one family
// share their lines (and so their line numbers) and differ only in the pays.
#include <array>
#include <string_view>
#include <vector>

namespace poker {

enum class HandRules {
    JacksOrBetter,      // one line for every four of a kind
    Bonus,              // four aces, four 2s-4s and four 5s-kings pay apart
    DoubleDoubleBonus,  // as Bonus, and some fours pay more with a low fifth card
    DeucesWild,         // every 2 stands for any card; three of a kind is the lowest paying hand
};

// The captions of the family's lines, best hand first.
const std::vector<std::string_view>& lineCaptions(HandRules rules);

// The line of five distinct cards 0-51 (rank index v / 4, 0 the ace; suit v % 4),
// or -1 when the hand pays nothing.
int lineOfHand(HandRules rules, const std::array<int, 5>& cards);

}  // namespace poker
