/*
 * Builds the written jacks-or-better list, with one line per hand category, and finds which line a
 * player's hold matches. A hold matches the category its held cards form alone, but only when that
 * category keeps exactly as many cards as are held. listPlayOf tries all 32 holds against any
 * list. strategyLinesFor hands out one shared written list for every game that has a list.
 */
#include "tutor/StrategyLines.h"

#include <bit>

#include "poker/Category.h"
#include "poker/EvaluatePokerHand.h"
#include "poker/PokerHand.h"

namespace tutor {
namespace {

class WrittenJacksList final : public StrategyLines {
public:
    int lineCount() const override { return poker::kCategoryCount; }
    std::string caption(int line) const override {
        const std::string_view text = poker::categoryCaption(line + 1);
        // The written captions carry stray spaces for the panel's layout.
        std::string trimmed;
        for (char c : text) {
            // Drops leading spaces and collapses runs of spaces, so "  Two  Pair " becomes "Two
            // Pair" once the trailing space is trimmed.
            if (c == ' ' && (trimmed.empty() || trimmed.back() == ' ')) continue;
            trimmed += c;
        }
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        return trimmed;
    }
    int lineOfHold(const std::array<int, 5>& dealt, unsigned heldMask) const override {
        // Only five cards exist, so bits above the fifth are cleared.
        heldMask &= 0x1Fu;
        const poker::PokerHand hand = poker::handFromValues(dealt);
        const int16_t category = poker::EvaluatePokerHand(poker::heldSet(hand, heldMask), false);
        const bool formsIt = poker::CardsToHand(category) == std::popcount(heldMask);
        return formsIt && category >= 1 && category <= poker::kCategoryCount ? category - 1 : -1;
    }
};

}  // namespace

ListPlay listPlayOf(const StrategyLines& lines, const std::array<int, 5>& dealt) {
    ListPlay play;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const int line = lines.lineOfHold(dealt, mask);
        // A strictly earlier line is needed to replace the current one, so among holds matching
        // the same line the lowest mask wins.
        if (line >= 0 && (play.line < 0 || line < play.line)) play = {line, mask};
    }
    return play;
}

std::unique_ptr<StrategyLines> writtenJacksList() { return std::make_unique<WrittenJacksList>(); }

std::shared_ptr<const StrategyLines> strategyLinesFor(poker::GameId game) {
    if (!poker::gameInfo(game).hasStrategyList) return nullptr;
    // Built once on first call, so every game with a list gets the same object.
    static const std::shared_ptr<const StrategyLines> written = writtenJacksList();
    return written;
}

}  // namespace tutor
