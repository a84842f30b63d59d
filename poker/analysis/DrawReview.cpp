/*
 * Rates one draw: reviewDraw values all 32 holds of the dealt hand, picks the best, and sets the
 * player's hold and the holds the strategy list accepts against it. SessionTally sums, hand by
 * hand, what the player's holds gave up. Costs are kept in per-credit units and turned into
 * credits only when read.
 */
#include "poker/analysis/DrawReview.h"

namespace poker::analysis {
namespace {

// The checks run in this order, so when the best accepted hold falls short of the best, the
// verdict is MissesBest even if another accepted hold is worse still.
ListVerdict verdictOf(const DrawReview& r) {
    if (r.listMasks == 0) return ListVerdict::Unknown;
    if (r.bestListHold().valueUnits() < r.best().valueUnits()) return ListVerdict::MissesBest;
    if (r.worstListHold().valueUnits() < r.best().valueUnits()) return ListVerdict::AcceptsWorse;
    return ListVerdict::Agrees;
}

}  // namespace

double DrawReview::costCredits() const {
    return static_cast<double>(best().valueUnits() - player().valueUnits()) * kCreditsPerHand / kUnitsPerCredit;
}

const HoldValue& DrawReview::worstListHold() const {
    const HoldValue* worst = nullptr;
    for (const HoldValue& hold : holds)
        if ((listMasks & (1u << hold.heldMask)) && (!worst || hold.valueUnits() < worst->valueUnits())) worst = &hold;
    return worst ? *worst : best();
}

const HoldValue& DrawReview::bestListHold() const {
    const HoldValue* top = nullptr;
    for (const HoldValue& hold : holds)
        if ((listMasks & (1u << hold.heldMask)) && (!top || hold.valueUnits() > top->valueUnits())) top = &hold;
    return top ? *top : best();
}

DrawReview reviewDraw(const Hand& dealt, unsigned heldMask, uint32_t listMasks) {
    DrawReview review;
    review.dealt = dealt;
    review.holds = valueAllHolds(dealt);
    // Masking to five bits keeps player() inside the 32 holds.
    review.playerMask = heldMask & 0x1Fu;
    review.bestMask = bestHold(review.holds).heldMask;
    review.listMasks = listMasks;
    review.verdict = verdictOf(review);
    return review;
}

void SessionTally::add(const DrawReview& review) {
    ++hands_;
    if (review.isExact()) ++exact_;
    costUnits_ += review.best().valueUnits() - review.player().valueUnits();
}

double SessionTally::costCredits() const { return static_cast<double>(costUnits_) * kCreditsPerHand / kUnitsPerCredit; }

double SessionTally::costShareOfStake() const {
    // With no hands yet the stake is zero, so 0 is returned instead of dividing by it.
    return hands_ ? costCredits() / static_cast<double>(stakedCredits()) : 0.0;
}

}  // namespace poker::analysis
