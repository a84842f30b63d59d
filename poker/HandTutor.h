#pragma once
// The strategy tutor as the hand's course sees it: the strategy list's
// colours and the judgement of the player's holds.
#include <cstdint>
#include <string_view>

#include "poker/PokerHand.h"

namespace poker {

struct HoldVerdict {
    bool accepted = true;
    std::string_view warningSound;  // played when the draw is refused
};

class HandTutor {
public:
    virtual ~HandTutor() = default;
    virtual void resetToStripes() = 0;
    virtual void showBestPlay(int16_t bestCategory) = 0;
    // Called when the player asks for the draw; a refusal keeps the hand open.
    virtual HoldVerdict judgeHolds(const PokerHand& dealt, unsigned heldMask, int16_t bestCategory) = 0;
    // The finished hand's category pays: the list shows it as the winner.
    virtual void showWin(int16_t category) = 0;
};

}  // namespace poker
