#pragma once
// A match to 100: every counted hand adds its points to the winner's column;
// the first side to reach 100 wins the match. At the end the winner gets 100
// for the game, each side 25 for every hand it won (the box), and a winner
// whose opponent scored nothing at all doubles the winner's total (a shutout).
#include <optional>
#include <vector>

#include "rules/HandResult.h"

namespace play {

inline constexpr int kMatchTarget = 100;
inline constexpr int kGameBonus = 100;
inline constexpr int kBoxBonus = 25;
inline constexpr int kShutoutFactor = 2;
inline constexpr int kGinBonus = 25;
inline constexpr int kUndercutBonus = 25;

// What a hand is worth by the usual match rules, and to whom. A knock scores
// the difference of the deadwoods, gin 25 plus the defender's deadwood, an
// undercut 25 plus the difference for the defender; a tie scores nothing.
struct HandPoints {
    rules::Side side = rules::Side::Player;
    int points = 0;
};
HandPoints matchPointsFor(const rules::HandResult& result);

// One line of the score sheet: the points each side scored on that hand (at
// most one of them above 0; both 0 for a tie).
struct MatchLine {
    int player = 0;
    int computer = 0;
    bool tie = false;
};

struct MatchTotals {
    int player = 0;
    int computer = 0;
};

// The final account of a finished match, as the match-over dialog shows it.
struct MatchSummary {
    rules::Side winner = rules::Side::Player;
    MatchTotals points;      // the running totals of the score sheet
    MatchTotals handsWon;    // ties count for nobody
    MatchTotals boxes;       // 25 per hand won
    int gameBonus = 0;       // the winner's 100
    bool shutout = false;    // the loser scored no points at all
    MatchTotals finalScore;  // points + boxes (+ game bonus), doubled for a shutout winner
    int margin = 0;          // the winner's final score minus the loser's
};

class Match {
public:
    Match() = default;
    // A match resumed from its saved lines; lines past a finished match are dropped.
    explicit Match(const std::vector<MatchLine>& lines);

    // Adds a hand to the sheet. Hands that do not count (Show Hand on) and
    // hands after the match is over are left out; returns whether it was added.
    bool record(const rules::HandResult& result);

    const std::vector<MatchLine>& lines() const { return lines_; }
    MatchTotals totals() const;
    bool isOver() const;
    // Present once the match is over.
    std::optional<MatchSummary> summary() const;

private:
    void add(const MatchLine& line);

    std::vector<MatchLine> lines_;
};

}  // namespace play
