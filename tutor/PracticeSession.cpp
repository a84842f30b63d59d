/*
 * Picks practice deals and tallies a session. planNextDeal either plans a drill hand from the
 * player's costliest lines or returns none for a random deal. mistakeMade notes the refused hold
 * of the current hand, and handPlayed books that hand under its list line, then clears both notes.
 * Each hand therefore goes planNextDeal, at most one mistakeMade, then handPlayed. playerRecord
 * merges free-play and practice statistics for the planner.
 */
#include "tutor/PracticeSession.h"

#include <algorithm>

#include "tutor/ListLine.h"

namespace tutor {
namespace {

std::array<int, 5> randomHand(cards::RandomSource& random) {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::array<int, 5> hand{};
    for (int i = 0; i < 5; ++i) {
        // Partial Fisher-Yates shuffle: slot i swaps with a random slot from i to 51, so the five
        // cards are distinct.
        const int pick = i + static_cast<int>(random.below(static_cast<uint32_t>(52 - i)));
        std::swap(deck[i], deck[pick]);
        hand[i] = deck[i];
    }
    return hand;
}

}  // namespace

std::vector<int> costliestLines(const ListRows& rows, int lineCount, int most) {
    std::vector<int> lines;
    // Lines past the row table's size are never read.
    for (int line = 0; line < std::min(lineCount, kMostStrategyRows); ++line)
        if (rows[line].mistakeCost > 0) lines.push_back(line);
    // The stable sort keeps lines of equal cost in line order.
    std::stable_sort(lines.begin(), lines.end(),
                     [&](int a, int b) { return rows[a].mistakeCost > rows[b].mistakeCost; });
    // A negative `most` leaves the list empty.
    if (static_cast<int>(lines.size()) > most) lines.resize(static_cast<size_t>(std::max(0, most)));
    return lines;
}

std::optional<std::array<int, 5>> handOfLine(const StrategyList& list, int line, cards::RandomSource& random,
                                             int tries) {
    for (int i = 0; i < tries; ++i) {
        const std::array<int, 5> hand = randomHand(random);
        // Most hands have no hold of the line at all; only those are asked for their play.
        if (list.holdsOfLine(hand, line) != 0 && listLineOf(list, hand) == line) return hand;
    }
    return std::nullopt;
}

GameStats playerRecord(const TrainerStats& stats, const std::string& game) {
    GameStats record;
    // The game's own key and its practice key add up row by row; a key missing from the statistics
    // adds nothing.
    for (const std::string& key : {game, practiceKey(game)}) {
        const auto found = stats.games().find(key);
        if (found == stats.games().end()) continue;
        const GameStats& g = found->second;
        record.hands += g.hands;
        record.mistakes += g.mistakes;
        record.mistakeCost += g.mistakeCost;
        for (const auto& [list, rows] : g.lists) {
            ListRows& sum = record.lists[list];
            for (int row = 0; row < kMostStrategyRows; ++row) {
                sum[row].hands += rows[row].hands;
                sum[row].mistakes += rows[row].mistakes;
                sum[row].mistakeCost += rows[row].mistakeCost;
            }
        }
    }
    return record;
}

PracticeSession::PracticeSession(const StrategyList* list) : list_(list) {}

// The weak lines are weighed by their cost; a line too rare to be found gives
// way to the next one, and when none is found the deal is an ordinary one.
std::optional<std::array<int, 5>> PracticeSession::planNextDeal(const GameStats& record, cards::RandomSource& random) {
    planned_.reset();
    // With no list, or a draw at or above kDrillShare, the deal is an ordinary one.
    if (!list_ || random.uniform() >= kDrillShare) return planned_;
    // Only the rows of this list tell of its lines.
    const ListRows& rows = record.rowsOf(listKey(list_->kind));
    std::vector<int> weak = costliestLines(rows, static_cast<int>(list_->lines.size()), kDrilledLines);
    while (!weak.empty() && !planned_) {
        double total = 0;
        for (int line : weak) total += rows[line].mistakeCost;
        double pick = random.uniform() * total;
        size_t chosen = 0;
        // Cost-weighted pick: with costs 3 and 1 the total is 4, so pick 3.5 passes line one (3.5
        // - 3 = 0.5) and lands on line two. The size guard keeps the last line when rounding
        // leaves pick at the total.
        while (chosen + 1 < weak.size() && pick >= rows[weak[chosen]].mistakeCost)
            pick -= rows[weak[chosen++]].mistakeCost;
        planned_ = handOfLine(*list_, weak[chosen], random);
        // A line that gave no hand is dropped, so the next pass picks among the rest.
        weak.erase(weak.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return planned_;
}

void PracticeSession::mistakeMade(double cost, unsigned heldMask, unsigned bestMask) {
    handMistakeCost_ = cost;
    heldMask_ = heldMask;
    bestMask_ = bestMask;
}

void PracticeSession::handPlayed(const std::array<int, 5>& dealt) {
    const int line = list_ ? listLineOf(*list_, dealt) : -1;
    // operator[] creates the tally on first use; line -1 gathers hands with no list or no matching
    // line.
    LineTally& tally = summary_.byLine[line];
    ++summary_.hands;
    ++tally.hands;
    // The hand counts as drilled only when it equals the planned one.
    if (planned_ && *planned_ == dealt) ++summary_.drilledHands;
    if (handMistakeCost_) {
        ++summary_.mistakes;
        ++tally.mistakes;
        summary_.cost += *handMistakeCost_;
        tally.cost += *handMistakeCost_;
        summary_.missed.push_back({dealt, heldMask_, bestMask_, *handMistakeCost_, line});
    }
    // Cleared so the next hand starts with no mistake and no plan.
    handMistakeCost_.reset();
    planned_.reset();
}

}  // namespace tutor
