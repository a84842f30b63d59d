/*
 * Scores hands for a match to 100 and keeps the score sheet as a list of lines. record turns a
 * counted hand result into a line through matchPointsFor. totals sums the lines afresh on every
 * call, and isOver and summary build on those sums, so the sheet is the only state. Once a side
 * reaches the target, summary adds the boxes, the game bonus and any shutout doubling.
 */
#include "play/Match.h"

namespace play {

namespace {

rules::Side otherSide(rules::Side side) {
    return side == rules::Side::Player ? rules::Side::Computer : rules::Side::Player;
}

int& sideOf(MatchTotals& totals, rules::Side side) {
    return side == rules::Side::Player ? totals.player : totals.computer;
}

}  // namespace

HandPoints matchPointsFor(const rules::HandResult& result) {
    // Example: knocker 5 and defender 17 give the knocker 12. An undercut with knocker 8 and
    // defender 6 gives a difference of -2, so the defender scores 25 - (-2) = 27.
    const int difference = result.defenderDeadwood - result.knockerDeadwood;
    switch (result.end) {
        case rules::HandEnd::Knock: return {result.knocker, difference};
        // Gin scores the defender's whole deadwood; the knocker's deadwood plays no part.
        case rules::HandEnd::Gin: return {result.knocker, kGinBonus + result.defenderDeadwood};
        case rules::HandEnd::Undercut: return {otherSide(result.knocker), kUndercutBonus - difference};
        case rules::HandEnd::Tie: break;
    }
    // A tie returns the default: Player with 0 points.
    return {};
}

Match::Match(const std::vector<MatchLine>& lines) {
    for (const MatchLine& line : lines) {
        // Saved lines go through add in order, and the replay stops as soon as the totals reach
        // the target.
        if (isOver()) break;
        add(line);
    }
}

bool Match::record(const rules::HandResult& result) {
    // An unscored hand, or a hand after the match has ended, leaves the sheet unchanged.
    if (!result.scored || isOver()) return false;
    MatchLine line;
    // A tie line keeps both columns at 0.
    line.tie = result.end == rules::HandEnd::Tie;
    if (!line.tie) {
        const HandPoints hand = matchPointsFor(result);
        (hand.side == rules::Side::Player ? line.player : line.computer) = hand.points;
    }
    add(line);
    return true;
}

void Match::add(const MatchLine& line) { lines_.push_back(line); }

MatchTotals Match::totals() const {
    MatchTotals sum;
    for (const MatchLine& line : lines_) {
        sum.player += line.player;
        sum.computer += line.computer;
    }
    return sum;
}

bool Match::isOver() const {
    // The totals are recomputed from every line on each call.
    const MatchTotals sum = totals();
    return sum.player >= kMatchTarget || sum.computer >= kMatchTarget;
}

std::optional<MatchSummary> Match::summary() const {
    if (!isOver()) return std::nullopt;
    MatchSummary s;
    s.points = totals();
    // Only one side can pass 100: the hand that gets there ends the match.
    s.winner = s.points.player >= kMatchTarget ? rules::Side::Player : rules::Side::Computer;
    const rules::Side loser = otherSide(s.winner);
    for (const MatchLine& line : lines_) {
        // A hand counts as won by the column with positive points, so a line with 0 on both sides,
        // such as a tie, counts for nobody.
        if (line.player > 0) ++s.handsWon.player;
        if (line.computer > 0) ++s.handsWon.computer;
    }
    s.boxes = {kBoxBonus * s.handsWon.player, kBoxBonus * s.handsWon.computer};
    s.gameBonus = kGameBonus;
    s.shutout = sideOf(s.points, loser) == 0;
    s.finalScore = {s.points.player + s.boxes.player, s.points.computer + s.boxes.computer};
    sideOf(s.finalScore, s.winner) += s.gameBonus;
    // Example: player 104 over 4 won hands, computer 0. Boxes are 100, the final score is 104 +
    // 100 + 100 = 304, doubled for the shutout to 608, and the margin is 608.
    if (s.shutout) sideOf(s.finalScore, s.winner) *= kShutoutFactor;
    s.margin = sideOf(s.finalScore, s.winner) - sideOf(s.finalScore, loser);
    return s;
}

}  // namespace play
