#pragma once
// One draw held up against the best hold of its deal, and the running tally
// of what the player's holds have cost since the program started.

#include <cstdint>

#include "poker/analysis/HoldValues.h"

namespace poker::analysis {

// How the holds the strategy list accepts compare with the best hold by value.
enum class ListVerdict {
    Unknown,       // no list to compare with
    Agrees,        // every accepted hold is worth as much as the best
    MissesBest,    // no accepted hold is worth as much as the best
    AcceptsWorse,  // the best is accepted, and so is at least one worth less
};

struct DrawReview {
    Hand dealt{};
    HoldValues holds{};
    unsigned playerMask = 0;
    unsigned bestMask = 0;
    uint32_t listMasks = 0;  // bit h: the list accepts the hold with heldMask h
    ListVerdict verdict = ListVerdict::Unknown;

    const HoldValue& player() const { return holds[playerMask]; }
    const HoldValue& best() const { return holds[bestMask]; }
    // What the player's hold gives up against the best, in credits of the 5-credit hand.
    double costCredits() const;
    bool isExact() const { return player().valueUnits() == best().valueUnits(); }
    // The accepted hold worth least, or the best hold when the list accepts nothing.
    const HoldValue& worstListHold() const;
    // The accepted hold worth most, or the best hold when the list accepts nothing.
    const HoldValue& bestListHold() const;
};

// `listMasks` 0 means the list's view is not known.
DrawReview reviewDraw(const Hand& dealt, unsigned heldMask, uint32_t listMasks = 0);

class SessionTally {
public:
    void add(const DrawReview& review);

    int64_t hands() const { return hands_; }
    int64_t exactHands() const { return exact_; }
    int64_t stakedCredits() const { return hands_ * kCreditsPerHand; }
    double costCredits() const;
    // The cost as a share of all credits staked (0.01 = 1 %); 0 before the first hand.
    double costShareOfStake() const;

private:
    int64_t hands_ = 0;
    int64_t exact_ = 0;
    int64_t costUnits_ = 0;  // per-credit units summed over hands
};

}  // namespace poker::analysis
