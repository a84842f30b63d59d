/*
 * Runs a MasterStrategy for one position and turns the figures it leaves in its MasterReasoning
 * into hint text. masterAdvice builds a fresh strategy, asks it to draw or to throw depending on
 * how many cards the hand holds, copies out the reasoning and words it with explainMasterMove.
 * adviceText then chooses how much of that wording and of the weighed choices to show. advise
 * seeds the strategy from positionSeed, a hash of the position, so the same position always gets
 * the same advice. Card values run from 0 to 51 as rank times four plus suit, which is how
 * cardName reads them.
 */
#include "opponent/MasterExplanation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace opponent {
namespace {

constexpr const char* kRankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr const char* kSuitSymbols[] = {"\u2665", "\u2660", "\u2666", "\u2663"};  // hearts, spades, diamonds, clubs
// Below this chance a throw is called safe.
constexpr double kSafeChance = 0.15;
// From this chance a pass of the opening upcard is called feeding.
constexpr double kLikelyMeld = 0.5;
// The next-best choices the deepest hint names.
constexpr size_t kNextBest = 2;

// Names only the lowest and highest set cards of the mask, low first, so it is meant for masks of
// exactly two cards such as keptForRun or keptForGroup.
std::string pairText(CardMask two) {
    const int low = std::countr_zero(two);
    const int high = 63 - std::countl_zero(two);
    return cardName(low) + " " + cardName(high);
}

// One decimal place; with sign set a plus is forced on positive values, so 1.3 prints "+1.3" and
// 12 with no sign prints "12.0".
std::string figure(double value, bool sign) {
    char text[32];
    std::snprintf(text, sizeof text, sign ? "%+.1f" : "%.1f", value);
    return text;
}

// Returns the first weighed choice with this move and card, or nullptr when the Master never
// weighed it, for example a card the look-ahead did not list.
const ChoiceFigures* figuresOf(const MasterReasoning& r, MasterMove move, int card) {
    for (const ChoiceFigures& f : r.choices) {
        if (f.move == move && f.card == card) return &f;
    }
    return nullptr;
}

// Whether the throw leaves the least deadwood expected of all the throws weighed.
bool leavesLeastDeadwood(const MasterReasoning& r) {
    // Without figures for the chosen throw there is nothing to compare against, so the throw is
    // treated as the least.
    const ChoiceFigures* made = figuresOf(r, MasterMove::Discard, r.card);
    if (!made) return true;
    return std::none_of(r.choices.begin(), r.choices.end(), [&](const ChoiceFigures& f) {
        // The 0.05 margin keeps near-ties from losing: made at 12.00 and another throw at 11.97 is
        // not below 11.95, so the chosen throw still counts as least.
        return f.move == MasterMove::Discard && f.expectedDeadwood < made->expectedDeadwood - 0.05;
    });
}

// Why a dead card worth more than the throw stays: the gain in points the figures show.
std::string deadKeptText(const MasterReasoning& r) {
    const ChoiceFigures* made = figuresOf(r, MasterMove::Discard, r.card);
    const ChoiceFigures* dead = figuresOf(r, MasterMove::Discard, r.deadKept);
    std::string text = "it keeps " + cardName(r.deadKept) + ", which can never meld";
    // The gain is only stated when the look-ahead played both throws; otherwise the text stops at
    // the card being dead. The error shown is twice the dead card's pointsError.
    if (made && dead && made->expectedPoints && dead->expectedPoints) {
        text += ", because throwing " + cardName(r.deadKept) + " is expected to score " +
                figure(*made->expectedPoints - *dead->expectedPoints, false) + " points less (\u00b1" +
                figure(2 * dead->pointsError, false) + ")";
    }
    return text;
}

std::string whyThrow(const MasterReasoning& r) {
    std::vector<std::string> parts;
    // Parts are joined in this order with "; ". A safety note needs feedChance below 0.15, naming
    // the opponent's card when one was shown. Only one keep reason is given, a dead card first,
    // then a run pair, then a set pair.
    if (r.thrownIsDead) parts.push_back("it can never meld");
    const char* shown = r.shownKind == ShownKind::Threw ? "threw " : "passed on ";
    if (r.shownByOpponent >= 0 && r.feedChance < kSafeChance) {
        parts.push_back("the computer " + std::string(shown) + cardName(r.shownByOpponent) + ", so it is safe");
    } else if (r.feedChance < kSafeChance) {
        parts.push_back("the computer is unlikely to use it");
    }
    if (r.deadKept >= 0) {
        parts.push_back(deadKeptText(r));
    } else if (r.keptForRun) {
        parts.push_back("it keeps " + pairText(r.keptForRun) + " for a run");
    } else if (r.keptForGroup) {
        parts.push_back("it keeps " + pairText(r.keptForGroup) + " for a set");
    }
    // When no specific reason applies, the fallback depends on whether the throw also had the
    // least expected deadwood of all discards.
    if (parts.empty()) {
        parts.push_back(leavesLeastDeadwood(r) ? "it leaves the least deadwood you can expect"
                                               : "it is expected to score the most points");
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::string closeText(const MasterReasoning& r) {
    // Empty unless a close call names a real card; the leading space lets it follow the sentence
    // it is appended to.
    if (!r.closeCall || r.closeTo < 0) return {};
    return " A close call: discarding " + cardName(r.closeTo) + " is worth as much within the look-ahead's error.";
}

// Folds the eight bytes of value into hash, low byte first, each by xor and then a multiply, so
// every byte changes every later step.
void mix(uint64_t& hash, uint64_t value) {
    constexpr uint64_t kPrime = 1099511628211ULL;
    for (int byte = 0; byte < 8; ++byte) {
        hash ^= (value >> (8 * byte)) & 0xff;
        hash *= kPrime;
    }
}

}  // namespace

std::string cardName(int value) {
    // Guards the -1 used for "no card" in the reasoning fields, which would otherwise index
    // outside the name tables.
    if (value < 0 || value >= 52) return "?";
    // Example: value 39 is rank 39 / 4 = 9, named "10", and suit 39 % 4 = 3, clubs, giving "10♣".
    return std::string(kRankNames[value / 4]) + kSuitSymbols[value % 4];
}

std::string explainMasterMove(const MasterReasoning& r) {
    switch (r.move) {
        case MasterMove::TakeUpcard:
            if (r.upcardDenied) return "Take " + cardName(r.card) + ": the computer would likely use it.";
            if (r.upcardMelds) return "Take " + cardName(r.card) + ": it fits a meld.";
            return "Take " + cardName(r.card) + ": it lets you knock at once.";
        case MasterMove::DrawFromDeck:
            // A negative card means there was no upcard to weigh, so no reason is given for the
            // draw.
            if (r.card < 0) return "Draw from the Deck.";
            return "Draw from the Deck: " + cardName(r.card) + " does not help you.";
        case MasterMove::Gin: return "Go gin: discard " + cardName(r.card) + ", every other card melds.";
        case MasterMove::Knock:
            return "Knock now and discard " + cardName(r.card) + ": the computer's deadwood is likely above " +
                   std::to_string(static_cast<int>(std::floor(r.opponentDeadwood))) + ".";
        case MasterMove::Discard: break;
    }
    const std::string discard = "Discard " + cardName(r.card);
    // A Discard with couldKnock set means the Master could have knocked and played on; the reason
    // is an undercut chance of at least 0.5, else the worth of playing for gin.
    if (r.couldKnock) {
        const std::string why =
            r.undercutChance >= kLikelyMeld ? "an undercut is likely" : "playing for gin is worth more than knocking";
        return "Play on: " + why + ". " + discard + "." + closeText(r);
    }
    return discard + ": " + whyThrow(r) + "." + closeText(r);
}

std::string masterMoveText(const MasterReasoning& r) {
    switch (r.move) {
        case MasterMove::TakeUpcard: return "Take " + cardName(r.card) + ".";
        case MasterMove::DrawFromDeck: return "Draw from the Deck.";
        case MasterMove::Gin: return "Go gin: discard " + cardName(r.card) + ".";
        case MasterMove::Knock: return "Knock and discard " + cardName(r.card) + ".";
        case MasterMove::Discard: break;
    }
    return "Discard " + cardName(r.card) + ".";
}

std::string choiceText(const ChoiceFigures& f) {
    std::string move;
    switch (f.move) {
        case MasterMove::TakeUpcard: move = "take " + cardName(f.card); break;
        case MasterMove::DrawFromDeck: move = "draw from the Deck"; break;
        case MasterMove::Gin: move = "go gin, discarding " + cardName(f.card); break;
        case MasterMove::Knock: move = "knock, discarding " + cardName(f.card); break;
        case MasterMove::Discard: move = "discard " + cardName(f.card); break;
    }
    const bool knock = f.move == MasterMove::Knock || f.move == MasterMove::Gin;
    std::string text = move + " (" + (knock ? "deadwood " : "expected deadwood ") + figure(f.expectedDeadwood, false);
    if (f.expectedPoints) text += ", " + figure(*f.expectedPoints, true) + " points";
    return text + ")";
}

std::string adviceText(const MasterAdvice& advice, HintDepth depth) {
    switch (depth) {
        case HintDepth::Move: return masterMoveText(advice.reasoning);
        case HintDepth::Reason: return advice.text;
        case HintDepth::Figures: break;
    }
    // The Figures depth builds on the Reason text; choices come chosen first, so the front one is
    // the player's move.
    const std::vector<ChoiceFigures>& choices = advice.reasoning.choices;
    std::string text = advice.text;
    if (choices.empty()) return text;
    text += " Yours: " + choiceText(choices.front()) + ".";
    // Lists at most kNextBest choices after the chosen one: with five choices next is 3 and
    // choices 1 and 2 are named; with one choice next is 1, nothing is added and no closing period
    // is needed.
    const size_t next = std::min(choices.size(), 1 + kNextBest);
    for (size_t i = 1; i < next; ++i) text += (i == 1 ? " Next: " : "; ") + choiceText(choices[i]);
    return next > 1 ? text + "." : text;
}

uint64_t positionSeed(const Situation& s) {
    uint64_t hash = 14695981039346656037ULL;
    // The -1 of an absent upcard or reject take is shifted to 0 before hashing. The side's own
    // record is left out of the seed.
    for (const uint64_t value : {s.hand, static_cast<uint64_t>(s.upcard + 1), s.rejectStack,
                                 static_cast<uint64_t>(s.deckCount), static_cast<uint64_t>(s.knockLimit),
                                 static_cast<uint64_t>(s.tookFromReject + 1), static_cast<uint64_t>(s.seat)}) {
        mix(hash, value);
    }
    // What the opponent showed, which is all of the memory the advice reads.
    const SeatRecord& them = s.opponent();
    for (const CardMask shown : {them.taken, them.passed, them.discarded, them.held}) mix(hash, shown);
    return hash;
}

MasterAdvice masterAdvice(const Situation& situation, uint64_t seed, std::optional<int> knockThrow, int alsoFigure) {
    // A new strategy per call, so no state from an earlier decision carries into this one.
    MasterStrategy master(seed);
    if (knockThrow) master.knockOnlyThrowing(*knockThrow);
    master.alsoFigure(alsoFigure);
    MasterAdvice advice;
    // Ten cards or fewer means the draw is still to come; only one of takeUpcard and choice is
    // filled.
    advice.drawing = std::popcount(situation.hand) <= 10;
    if (advice.drawing) {
        advice.takeUpcard = master.takesUpcard(situation);
    } else {
        advice.choice = master.finishTurn(situation);
    }
    // The reasoning is read after the decision, since the strategy fills it while deciding.
    advice.reasoning = master.reasoning();
    advice.text = explainMasterMove(advice.reasoning);
    return advice;
}

MasterAdvice advise(const Situation& situation, std::optional<int> knockThrow, int alsoFigure) {
    return masterAdvice(situation, positionSeed(situation), knockThrow, alsoFigure);
}

}  // namespace opponent
