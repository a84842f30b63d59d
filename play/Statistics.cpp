/*
 * Keeps the player's figures in a map per variant and difficulty, creating a zeroed line the first
 * time a key is recorded. recordHand turns a scored hand's match points into wins, streaks, gins,
 * knocks, undercuts and a chart entry, and recordMatch counts match outcomes.
 */
#include "play/Statistics.h"

#include <algorithm>

#include "play/Match.h"

namespace play {

double StatisticsLine::averagePointsPerHand() const {
    // Net: a hand lost counts against the player as much as a hand won for.
    return handsPlayed == 0 ? 0.0 : static_cast<double>(pointsFor - pointsAgainst) / static_cast<double>(handsPlayed);
}

void Statistics::recordHand(const StatisticsKey& key, const rules::HandResult& result) {
    if (!result.scored) return;
    StatisticsLine& s = lines_[key];
    ++s.handsPlayed;
    int net = 0;
    if (result.end != rules::HandEnd::Tie) {
        const HandPoints hand = matchPointsFor(result);
        const bool playerWon = hand.side == rules::Side::Player;
        const bool playerKnocked = result.knocker == rules::Side::Player;
        // The net is signed from the player's side: a computer win of 25 match points pushes -25
        // to the chart, adds 25 to pointsAgainst and resets the streak.
        net = playerWon ? hand.points : -hand.points;
        (playerWon ? s.pointsFor : s.pointsAgainst) += hand.points;
        if (playerWon) {
            ++s.handsWon;
            s.longestStreak = std::max(s.longestStreak, ++s.currentStreak);
        } else {
            s.currentStreak = 0;
        }
        if (playerKnocked && result.end == rules::HandEnd::Gin) ++s.gins;
        if (playerKnocked && result.end != rules::HandEnd::Gin) ++s.knocks;
        // The undercut counts against whichever side knocked: suffered when it was the player,
        // given otherwise.
        if (result.end == rules::HandEnd::Undercut) ++(playerKnocked ? s.undercutsSuffered : s.undercutsGiven);
    }
    // A tie reaches this line with net still 0, so it also takes a chart slot.
    s.recentHands.push_back(net);
    while (s.recentHands.size() > kChartHands) s.recentHands.pop_front();
}

void Statistics::recordMatch(const StatisticsKey& key, bool playerWon) {
    StatisticsLine& s = lines_[key];
    ++(playerWon ? s.matchesWon : s.matchesLost);
}

StatisticsLine Statistics::line(const StatisticsKey& key) const {
    const auto found = lines_.find(key);
    // An unknown key yields a zeroed line without inserting it into the map.
    return found == lines_.end() ? StatisticsLine{} : found->second;
}

}  // namespace play
