/*
 * Runs the advisor, which paints the strategy list's labels through a StrategyView and judges the
 * player's holds. colours_ mirrors the labels, with one entry per written category or one per line
 * of a generated list set through setList. judgeHolds picks the judge by list kind and mode, and
 * repaints the stripes. A wrong hold is let through when one was already refused for the hand.
 * Every judgement is passed to onJudged.
 */
#include "tutor/Advisor.h"

#include <bit>

#include "poker/EvaluatePokerHand.h"
#include "tutor/ListLine.h"

namespace tutor {

// Only fills colours_ with alternating stripes; nothing is painted on the view here.
Advisor::Advisor(StrategyView& view) : view_(view), colours_(poker::kCategoryCount) {
    for (int i = 0; i < lineCount(); ++i) colours_[i] = i % 2 == 0 ? kEvenStripe : kOddStripe;
}

void Advisor::setList(const StrategyList* list) {
    list_ = list;
    // colours_ is resized before resetToStripes because lineCount comes from its size: a generated
    // list gets one entry per line, and a null or written list gets one per category.
    colours_.assign(teachesOwnLines() ? list->lines.size() : size_t{poker::kCategoryCount}, kEvenStripe);
    resetToStripes();
}

void Advisor::resetToStripes() {
    for (int i = 0; i < lineCount(); ++i) {
        colours_[i] = i % 2 == 0 ? kEvenStripe : kOddStripe;
        view_.paintLabel(i, colours_[i]);
    }
}

void Advisor::paintLine(int line, const LabelColours& colours) {
    // A line outside 0..lineCount()-1 is ignored, so a category past the list or a line of -1
    // paints nothing.
    if (line < 0 || line >= lineCount()) return;
    colours_[line] = colours;
    view_.paintLabel(line, colours);
}

// Category c is label c - 1, so category 1 paints label 0.
void Advisor::paint(int16_t category, const LabelColours& colours) { paintLine(category - 1, colours); }

void Advisor::showBestPlay(int16_t bestCategory) {
    if (!teachesOwnLines()) {
        paint(bestCategory, kBestPlayHint);
    } else if (dealtHand_) {
        // A generated list has no label per category, so the line is found from the dealt hand
        // itself; with no hand source set, nothing is shown.
        paintLine(listLineOf(*list_, dealtHand_()), kBestPlayHint);
    }
}

void Advisor::setExactTolerance(double tolerance) {
    // A negative value, one above kLargestExactTolerance, or NaN (which fails both comparisons)
    // falls back to kDefaultExactTolerance.
    const bool inRange = tolerance >= 0 && tolerance <= kLargestExactTolerance;
    tolerance_ = inRange ? tolerance : kDefaultExactTolerance;
}

poker::HoldVerdict Advisor::judgeHolds(const poker::PokerHand& dealt, unsigned heldMask, int16_t bestCategory) {
    // Only the five slot bits are counted, so stray high bits in heldMask don't change the warning
    // sound.
    const int heldCount = std::popcount(heldMask & 0x1Fu);
    const bool byOwnLines = teachesOwnLines() && mode_ == TutorMode::StrategyList;
    // Own-list judging applies only in the StrategyList mode; every other case uses judgeHold with
    // the tolerance, game and coins.
    HoldJudgement judgement = byOwnLines ? judgeByList(*list_, dealt, heldMask, game_, coins_)
                                         : judgeHold(dealt, heldMask, bestCategory, mode_, tolerance_, game_, coins_);
    // Stripes are repainted before any mark, so a hint left from the previous request is cleared.
    resetToStripes();
    // Only one refusal per hand: after it, whatever is held is drawn.
    if (isErrorShown_ && !judgement.accepted) {
        judgement.accepted = true;
        judgement.drawnAfterRefusal = true;
    }
    last_ = judgement;
    if (judgement.accepted) {
        // An accepted draw clears the flag, so the next wrong hold is refused again.
        isErrorShown_ = false;
        if (onJudged) onJudged(judgement);
        return {true, {}};
    }
    isErrorShown_ = true;
    // The best play is marked only in StrategyList mode with reveal on, on the list line the
    // judgement names or on the category's label.
    if (revealOnMistake_ && mode_ == TutorMode::StrategyList) {
        if (byOwnLines) {
            paintLine(judgement.listLine, kBestPlayAfterMistake);
        } else {
            paint(bestCategory, kBestPlayAfterMistake);
        }
    }
    if (onJudged) onJudged(judgement);
    // A refusal returns the warning sound chosen by how many cards were held.
    return {false, warningSoundFor(heldCount)};
}

// A finished hand's category is a line of the written list only.
void Advisor::showWin(int16_t category) {
    if (teachesOwnLines()) return;
    paint(category, category == poker::kStraightFlush ? kStraightFlushWinner : kWinner);
}

const char* warningSoundFor(int heldCount) {
    // One held card gives wrong2.wav and two give wrong3.wav; any other count, none included,
    // gives wrong.wav.
    switch (heldCount) {
        case 1: return "wrong2.wav";
        case 2: return "wrong3.wav";
        default: return "wrong.wav";
    }
}

}  // namespace tutor
