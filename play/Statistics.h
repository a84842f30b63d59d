#pragma once
// The player's lasting figures, kept apart for every rule variant and
// difficulty: hands, wins, gins, knocks, undercuts, points, matches and the
// longest run of hands won, and the last hands' scores for the chart.
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "play/GinOptions.h"
#include "rules/HandResult.h"

namespace play {

inline constexpr std::size_t kChartHands = 200;

struct StatisticsKey {
    Variant variant = Variant::Simple;
    Difficulty difficulty = Difficulty::Classic;
    friend bool operator<(const StatisticsKey& a, const StatisticsKey& b) {
        return std::pair(a.variant, a.difficulty) < std::pair(b.variant, b.difficulty);
    }
    friend bool operator==(const StatisticsKey& a, const StatisticsKey& b) {
        return a.variant == b.variant && a.difficulty == b.difficulty;
    }
};

// The figures of one variant and difficulty, all from the player's side.
// Points are the hands' match points (see matchPointsFor).
struct StatisticsLine {
    int64_t handsPlayed = 0;  // ties included
    int64_t handsWon = 0;
    int64_t gins = 0;               // the player's gins
    int64_t knocks = 0;             // the player's knocks short of gin, undercut ones included
    int64_t undercutsGiven = 0;     // the computer knocked and the player undercut it
    int64_t undercutsSuffered = 0;  // the player knocked and was undercut
    int64_t pointsFor = 0;
    int64_t pointsAgainst = 0;
    int64_t matchesWon = 0;
    int64_t matchesLost = 0;
    int64_t currentStreak = 0;  // hands won in a row up to now
    int64_t longestStreak = 0;
    // The player's points minus the computer's, one per hand, the newest last;
    // at most kChartHands of them.
    std::deque<int> recentHands;

    // The player's net points (for minus against) per hand played; 0 before the
    // first hand.
    double averagePointsPerHand() const;
    friend bool operator==(const StatisticsLine&, const StatisticsLine&) = default;
};

class Statistics {
public:
    // Counts one hand that ended. Hands that do not count (Show Hand on) are
    // left out. A tie is a hand played that scores nothing and leaves the
    // winning streak as it was.
    void recordHand(const StatisticsKey& key, const rules::HandResult& result);
    void recordMatch(const StatisticsKey& key, bool playerWon);

    // The figures of one key (all zero when nothing was played there).
    StatisticsLine line(const StatisticsKey& key) const;
    const std::map<StatisticsKey, StatisticsLine>& lines() const { return lines_; }
    void setLine(const StatisticsKey& key, const StatisticsLine& line) { lines_[key] = line; }
    void reset() { lines_.clear(); }

private:
    std::map<StatisticsKey, StatisticsLine> lines_;
};

}  // namespace play
