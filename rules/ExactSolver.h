#pragma once
// The exact minimum deadwood of a hand over every way of melding it. The
// game's own evaluation searches a fixed set of shapes in a fixed order; this
// one tries all arrangements and serves as the yardstick for it.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "cards/Card.h"

namespace rules {

struct ExactArrangement {
    int deadwood = 0;                 // after the discard with eleven cards
    int discard = -1;                 // value of the card to discard (eleven cards), else -1
    std::array<uint64_t, 4> melds{};  // each meld as a mask of card values (bit = value)
    int meldCount = 0;
    uint64_t leftovers = 0;  // unmelded cards, the discard included
    bool isGin() const { return deadwood == 0; }
};

uint64_t cardMask(std::span<const cards::Card> hand);
// Ten cards: the least deadwood. Eleven: the least deadwood after the best
// discard. Other sizes are evaluated like ten (no discard). Empty slots are ignored.
ExactArrangement exactMinimum(uint64_t hand, bool withDiscard);
ExactArrangement exactMinimum(std::span<const cards::Card> hand);
int exactMinimumDeadwood(uint64_t hand, bool withDiscard);

inline int cardPoints(int value) { return value / 4 + 1 > 10 ? 10 : value / 4 + 1; }

}  // namespace rules

namespace rules {

// What melds a hand could hold at all, from its card mask: lets an evaluation
// skip a shape that cannot be there.
struct MeldShapes {
    int disjointMelds = 0;  // the most melds that can be laid down together (at most 3)
    bool runOfFive = false;
    bool meldOfFour = false;  // a run of four or more, or four of a rank
};
MeldShapes meldShapes(uint64_t hand);

}  // namespace rules

namespace rules {

// Every meld the hand holds, each as a mask of card values: groups of three
// and four (and each three of a four), runs of three or more.
std::vector<uint64_t> everyMeld(uint64_t hand);

}  // namespace rules
