#include "tutor/Advisor.h"

#include <bit>

#include "poker/EvaluatePokerHand.h"

namespace tutor {

Advisor::Advisor(StrategyView& view) : view_(view) {
    for (int i = 0; i < poker::kCategoryCount; ++i) colours_[i] = i % 2 == 0 ? kEvenStripe : kOddStripe;
}

void Advisor::resetToStripes() {
    for (int i = 0; i < poker::kCategoryCount; ++i) {
        colours_[i] = i % 2 == 0 ? kEvenStripe : kOddStripe;
        view_.paintLabel(i, colours_[i]);
    }
}

void Advisor::paint(int16_t category, const LabelColours& colours) {
    if (category < 1 || category > poker::kCategoryCount) return;
    colours_[category - 1] = colours;
    view_.paintLabel(category - 1, colours);
}

void Advisor::showBestPlay(int16_t bestCategory) { paint(bestCategory, kBestPlayHint); }

poker::HoldVerdict Advisor::judgeHolds(const poker::PokerHand& dealt, unsigned heldMask,
                                       int16_t bestCategory) {
    const int heldCount = std::popcount(heldMask & 0x1Fu);
    const int16_t heldCategory = poker::EvaluatePokerHand(poker::heldSet(dealt, heldMask), false);
    resetToStripes();
    // Only one refusal per hand: after it, whatever is held is drawn.
    const bool accepted = isErrorShown_ || (poker::CardsToHand(heldCategory) == heldCount &&
                                            heldCategory == bestCategory);
    if (accepted) {
        isErrorShown_ = false;
        return {true, {}};
    }
    isErrorShown_ = true;
    paint(bestCategory, kBestPlayAfterMistake);
    return {false, warningSoundFor(heldCount)};
}

void Advisor::showWin(int16_t category) {
    paint(category, category == poker::kStraightFlush ? kStraightFlushWinner : kWinner);
}

const char* warningSoundFor(int heldCount) {
    switch (heldCount) {
        case 1: return "wrong2.wav";
        case 2: return "wrong3.wav";
        default: return "wrong.wav";
    }
}

}  // namespace tutor
