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
    MasterReasoning reasoning;  // the figures, reasoning.choices every choice weighed
    std::string text;
};

// The Master's choice in this situation (ten cards: the draw; eleven: the
// throw and the knock) with its reason, from a stream seeded with seed.
// knockThrow: the only card a knock may throw here (negative: no knock).
// alsoFigure: a throw to weigh beside the Master's without a say in its choice.
MasterAdvice masterAdvice(const Situation& situation, uint64_t seed, std::optional<int> knockThrow = std::nullopt,
                          int alsoFigure = -1);

// The advice for a position: the one call the hint, the review of a hand and
// the advice tool make. Its stream is seeded from the position itself, so
// the same position gets the same advice whoever asks and however often.
MasterAdvice advise(const Situation& situation, std::optional<int> knockThrow = std::nullopt, int alsoFigure = -1);

// The seed advise() uses: every card and fact of the position the advice
// reads (the side's cards, the Reject stack, the Deck's height, the knock
// limit and what the opponent took, passed and threw).
uint64_t positionSeed(const Situation& situation);

// How much a hint says.
enum class HintDepth {
    Move,     // "Discard 7♥."
    Reason,   // the move and its reason in one line
    Figures,  // the reason, then the two next-best choices with their figures
};

// The one line that explains a decision; the only place its words are made.
std::string explainMasterMove(const MasterReasoning& reasoning);
// The move alone: "Discard 7♥.", "Take 8♠.", "Knock and discard K♥."
std::string masterMoveText(const MasterReasoning& reasoning);
// A choice with its figures: "discard 5♠ (expected deadwood 12.0, +1.3 points)".
std::string choiceText(const ChoiceFigures& choice);
// The advice worded at a depth.
std::string adviceText(const MasterAdvice& advice, HintDepth depth);

// "J♣", "10♥": a card as the status line names it.
std::string cardName(int value);

}  // namespace opponent
