#pragma once
// The Master's move for one side and the reason for it in one line, built
// from the figures the Master decided by ("Discard J♣: the computer threw
// J♦, so it is safe; it keeps 7♠ 8♠ for a run."). The hint asks this for the
// player's seat, so the other side is "the computer".
#include <cstdint>
#include <optional>
#include <string>

#include "opponent/Master.h"

namespace opponent {

struct MasterAdvice {
    bool drawing = false;  // ten cards held: the advice is a draw
    TurnChoice choice;     // eleven cards held: the throw and whether to knock
    bool takeUpcard = false;
    MasterReasoning reasoning;
    std::string text;
};

// The Master's choice in this situation (ten cards: the draw; eleven: the
// throw and the knock) with its reason, from a stream seeded with seed.
// knockThrow: the only card a knock may throw here (negative: no knock).
MasterAdvice masterAdvice(const Situation& situation, uint64_t seed, std::optional<int> knockThrow = std::nullopt);

// The one line that explains a decision; the only place its words are made.
std::string explainMasterMove(const MasterReasoning& reasoning);

// "J♣", "10♥": a card as the status line names it.
std::string cardName(int value);

}  // namespace opponent
