#pragma once
// A practice session: half of the hands are drawn from the strategy lines
// where the player's mistakes have cost the most, the others are dealt at
// random; at the end it tells the hands, the mistakes by line and what they
// cost per hundred hands.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "cards/Random.h"
#include "tutor/StrategyList.h"
#include "tutor/TrainerStats.h"

namespace tutor {

// The share of practice hands drawn from the weak lines.
inline constexpr double kDrillShare = 0.5;
// The weak lines a drill chooses among, the costliest first.
inline constexpr int kDrilledLines = 3;
// Random hands tried to find one of a line before the line is given up for this hand.
inline constexpr int kTriesPerLine = 20000;

// Lines (0 first) of a list whose mistakes have cost anything, costliest first, at most `most`.
std::vector<int> costliestLines(const ListRows& rows, int lineCount, int most);

// A random hand whose list play is `line`; none when `tries` hands hold none.
std::optional<std::array<int, 5>> handOfLine(const StrategyList& list, int line, cards::RandomSource& random,
                                             int tries = kTriesPerLine);

// What the statistics tell of the player's play of `game`: free play and
// practice together.
GameStats playerRecord(const TrainerStats& stats, const std::string& game);

struct LineTally {
    int64_t hands = 0;
    int64_t mistakes = 0;
    double cost = 0;  // credits at the coins bet
};

struct PracticeSummary {
    int64_t hands = 0;
    int64_t drilledHands = 0;  // of them, dealt from a weak line
    int64_t mistakes = 0;
    double cost = 0;
    std::map<int, LineTally> byLine;  // line 0 first; -1 for hands outside the list
    // The hands missed, in the order played.
    struct Missed {
        std::array<int, 5> dealt{};
        unsigned heldMask = 0;
        unsigned bestMask = 0;
        double cost = 0;
        int line = -1;
    };
    std::vector<Missed> missed;

    double costPerHundredHands() const { return hands > 0 ? 100.0 * cost / static_cast<double>(hands) : 0.0; }
};

class PracticeSession {
public:
    // `list` may be null: every hand is then dealt at random. It outlives the session.
    explicit PracticeSession(const StrategyList* list);

    // The hand to deal next: a drill from the weak lines of `record` (the
    // player's statistics of this game), or none for an ordinary deal.
    std::optional<std::array<int, 5>> planNextDeal(const GameStats& record, cards::RandomSource& random);
    // The tutor refused the first hold of the hand on the table: what it cost, the hold and the best one.
    void mistakeMade(double cost, unsigned heldMask = 0, unsigned bestMask = 0);
    // The hand is drawn: it counts, with its line and the mistake made in it.
    void handPlayed(const std::array<int, 5>& dealt);

    const PracticeSummary& summary() const { return summary_; }
    const StrategyList* list() const { return list_; }

private:
    const StrategyList* list_;
    std::optional<std::array<int, 5>> planned_;
    std::optional<double> handMistakeCost_;
    unsigned heldMask_ = 0;
    unsigned bestMask_ = 0;
    PracticeSummary summary_;
};

}  // namespace tutor
