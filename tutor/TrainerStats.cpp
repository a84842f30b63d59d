/*
 * Records trainer statistics twice over: as all-time totals per game and as totals for the session
 * in progress. Dealt hands and mistakes also count against the row of their judged line, but only
 * when that line index lies in 0..kMostStrategyRows-1. Mistakes go both to a bounded newest-first
 * deque and, up to kMostSessionMisplays, to the session's list, which costliestLines groups by
 * game, list and line. The writtenRow overloads turn a 1-based written row into a 0-based line of
 * the "written" list.
 */
#include "tutor/TrainerStats.h"

#include <algorithm>

#include "poker/Games.h"

namespace tutor {
namespace {

// Rejects -1 (no line) and any index beyond the fixed row array.
bool isLine(int line) { return line >= 0 && line < kMostStrategyRows; }

JudgedLine writtenLine(int16_t row) { return {std::string(listKey(ListKind::Written)), row - 1}; }

}  // namespace

std::string practiceKey(const std::string& game) { return std::string(kPracticePrefix) + game; }

// substr clamps to the key's length, so a key shorter than the prefix simply compares unequal.
bool isPracticeKey(std::string_view key) { return key.substr(0, kPracticePrefix.size()) == kPracticePrefix; }

std::string_view gameOfKey(std::string_view key) {
    return isPracticeKey(key) ? key.substr(kPracticePrefix.size()) : key;
}

std::string_view listKey(ListKind kind) {
    switch (kind) {
        case ListKind::Written: return "written";
        case ListKind::Generated: return "generated";
        case ListKind::Short: return "short";
    }
    // Reached only for a value outside the enumerators.
    return "generated";
}

std::string defaultListKey(std::string_view gameKey) {
    const auto game = poker::gameFromKey(gameOfKey(gameKey));
    // An unknown game key falls back to "generated".
    return std::string(listKey(game ? listKindsOf(*game).front() : ListKind::Generated));
}

const ListRows& GameStats::rowsOf(std::string_view list) const {
    // A shared all-zero array for missing lists, so a lookup never inserts into the map.
    static const ListRows kNone{};
    const auto found = lists.find(std::string(list));
    return found != lists.end() ? found->second : kNone;
}

void TrainerStats::handDealt(const std::string& game, int coins, const JudgedLine& line, int hands) {
    // For example, 5 coins over 3 hands bets 15 credits, yet the hand count still rises by one
    // decision; a hands value below 1 counts as 1.
    const int64_t bet = static_cast<int64_t>(coins) * std::max(1, hands);
    GameStats& g = games_[game];
    ++g.hands;
    g.creditsBet += bet;
    if (isLine(line.line)) ++g.lists[line.list][line.line].hands;
    SessionGame& s = session_.games[game];
    ++s.hands;
    s.creditsBet += bet;
}

void TrainerStats::handDealt(const std::string& game, int coins, int16_t writtenRow) {
    handDealt(game, coins, writtenLine(writtenRow));
}

void TrainerStats::mistakeMade(const Mistake& mistake) {
    GameStats& g = games_[mistake.game];
    ++g.mistakes;
    const double cost = mistake.cost();
    g.mistakeCost += cost;
    if (isLine(mistake.judged.line)) {
        RowStats& row = g.lists[mistake.judged.list][mistake.judged.line];
        ++row.mistakes;
        row.mistakeCost += cost;
    }
    SessionGame& s = session_.games[mistake.game];
    ++s.mistakes;
    s.cost += cost;
    // Beyond the cap, misplays still count in the totals and the deque, but not in the session
    // report.
    if (session_.misplays.size() < kMostSessionMisplays) session_.misplays.push_back(mistake);
    keepMistake(mistake);
}

void TrainerStats::mistakeMade(const Mistake& mistake, int16_t writtenRow) {
    Mistake judged = mistake;
    judged.judged = writtenLine(writtenRow);
    mistakeMade(judged);
}

void TrainerStats::keepMistake(const Mistake& mistake) {
    // The newest mistake goes in front, and the oldest ones are trimmed from the back down to
    // kKeptMistakes.
    mistakes_.push_front(mistake);
    while (mistakes_.size() > kKeptMistakes) mistakes_.pop_back();
}

void TrainerStats::credited(const std::string& game, int64_t credits) {
    // Zero or negative credits are ignored.
    if (credits <= 0) return;
    games_[game].creditsWon += credits;
    session_.games[game].creditsWon += credits;
}

void TrainerStats::beginSession() {
    // A session with no games is not moved, so the previous session survives.
    if (session_.empty()) return;
    previous_ = std::move(session_);
    session_ = Session();
}

void TrainerStats::reset() {
    games_.clear();
    mistakes_.clear();
    session_ = Session();
    previous_ = Session();
}

std::vector<LineLoss> costliestLines(const Session& session, const std::string& game) {
    std::vector<LineLoss> losses;
    for (const Mistake& m : session.misplays) {
        if (!game.empty() && m.game != game) continue;
        const auto same = [&](const LineLoss& l) {
            return l.game == m.game && l.judged.list == m.judged.list && l.judged.line == m.judged.line;
        };
        auto found = std::find_if(losses.begin(), losses.end(), same);
        // A line's first misplay creates its entry and supplies its text.
        if (found == losses.end()) found = losses.insert(losses.end(), {m.game, m.judged, m.lineText, 0, 0.0});
        ++found->mistakes;
        found->cost += m.cost();
    }
    // The stable sort keeps lines of equal cost in the order their first misplay appeared.
    std::stable_sort(losses.begin(), losses.end(),
                     [](const LineLoss& a, const LineLoss& b) { return a.cost > b.cost; });
    return losses;
}

}  // namespace tutor
