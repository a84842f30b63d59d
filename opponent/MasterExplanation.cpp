#include "opponent/MasterExplanation.h"

#include <bit>
#include <cmath>

namespace opponent {
namespace {

constexpr const char* kRankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr const char* kSuitSymbols[] = {"\u2665", "\u2660", "\u2666", "\u2663"};  // hearts, spades, diamonds, clubs
// Below this chance a throw is called safe.
constexpr double kSafeChance = 0.15;
// From this chance a pass of the opening upcard is called feeding.
constexpr double kLikelyMeld = 0.5;

std::string pairText(CardMask two) {
    const int low = std::countr_zero(two);
    const int high = 63 - std::countl_zero(two);
    return cardName(low) + " " + cardName(high);
}

std::string whyThrow(const MasterReasoning& r) {
    std::string text;
    if (r.shownByOpponent >= 0 && r.feedChance < kSafeChance) {
        text = "the computer threw " + cardName(r.shownByOpponent) + ", so it is safe";
    } else if (r.feedChance < kSafeChance) {
        text = "the computer is unlikely to use it";
    }
    std::string keeps;
    if (r.keptForRun) {
        keeps = "it keeps " + pairText(r.keptForRun) + " for a run";
    } else if (r.keptForGroup) {
        keeps = "it keeps " + pairText(r.keptForGroup) + " for a set";
    }
    if (!text.empty() && !keeps.empty()) return text + "; " + keeps;
    if (!keeps.empty()) return keeps;
    if (!text.empty()) return text;
    return "it leaves the least deadwood you can expect";
}

}  // namespace

std::string cardName(int value) {
    if (value < 0 || value >= 52) return "?";
    return std::string(kRankNames[value / 4]) + kSuitSymbols[value % 4];
}

std::string explainMasterMove(const MasterReasoning& r) {
    switch (r.move) {
        case MasterMove::TakeUpcard:
            if (r.upcardDenied) return "Take " + cardName(r.card) + ": the computer would likely use it.";
            if (r.upcardMelds) return "Take " + cardName(r.card) + ": it fits a meld.";
            return "Take " + cardName(r.card) + ": it lets you knock at once.";
        case MasterMove::DrawFromDeck:
            if (r.card < 0) return "Draw from the Deck.";
            return "Draw from the Deck: " + cardName(r.card) + " does not help you.";
        case MasterMove::Gin: return "Go gin: discard " + cardName(r.card) + ", every other card melds.";
        case MasterMove::Knock:
            return "Knock now and discard " + cardName(r.card) + ": the computer's deadwood is likely above " +
                   std::to_string(static_cast<int>(std::floor(r.opponentDeadwood))) + ".";
        case MasterMove::Discard: break;
    }
    const std::string discard = "Discard " + cardName(r.card);
    if (r.couldKnock) {
        const std::string why =
            r.undercutChance >= kLikelyMeld ? "an undercut is likely" : "playing for gin is worth more than knocking";
        return "Play on: " + why + ". " + discard + ".";
    }
    return discard + ": " + whyThrow(r) + ".";
}

MasterAdvice masterAdvice(const Situation& situation, uint64_t seed, std::optional<int> knockThrow) {
    MasterStrategy master(seed);
    if (knockThrow) master.knockOnlyThrowing(*knockThrow);
    MasterAdvice advice;
    advice.drawing = std::popcount(situation.hand) <= 10;
    if (advice.drawing) {
        advice.takeUpcard = master.takesUpcard(situation);
    } else {
        advice.choice = master.finishTurn(situation);
    }
    advice.reasoning = master.reasoning();
    advice.text = explainMasterMove(advice.reasoning);
    return advice;
}

}  // namespace opponent
