#include "play/HeadToHead.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "opponent/Expert.h"
#include "opponent/Greedy.h"
#include "play/SelfPlay.h"

namespace play {
namespace {

constexpr double kZ95 = 1.959964;

std::unique_ptr<opponent::Strategy> strategyFor(Contender contender) {
    if (contender == Contender::Expert) return std::make_unique<opponent::ExpertStrategy>();
    if (contender == Contender::Greedy) return std::make_unique<opponent::GreedyStrategy>();
    return nullptr;
}

PlayerPolicy policyFor(Contender contender) {
    switch (contender) {
        case Contender::Classic: return PlayerPolicy::Classic;
        case Contender::Expert: return PlayerPolicy::Expert;
        case Contender::Greedy: return PlayerPolicy::Greedy;
    }
    return PlayerPolicy::Greedy;
}

void count(MatchSide& side, const rules::HandResult& result) {
    side.points += result.points;
    ++side.handsWon;
    if (result.end == rules::HandEnd::Gin) ++side.gins;
    if (result.end == rules::HandEnd::Knock) ++side.knocks;
    if (result.end == rules::HandEnd::Undercut) ++side.undercuts;
}

// A's share of the points with a 95% interval, the hands taken as independent
// samples of (A's points, B's points) and the ratio's variance by the delta method.
void shareWithInterval(MatchResult& m, const std::vector<std::pair<int, int>>& perHand) {
    const double total = static_cast<double>(m.a.points + m.b.points);
    if (total <= 0 || perHand.empty()) return;
    m.shareA = static_cast<double>(m.a.points) / total;
    const double n = static_cast<double>(perHand.size());
    const double meanTotal = total / n;
    double sum = 0;
    for (const auto& [pa, pb] : perHand) {
        const double residual = pa - m.shareA * (pa + pb);
        sum += residual * residual;
    }
    const double halfWidth = kZ95 * std::sqrt(sum / (n - 1 > 0 ? n - 1 : 1) / n) / meanTotal;
    m.shareLow = std::max(0.0, m.shareA - halfWidth);
    m.shareHigh = std::min(1.0, m.shareA + halfWidth);
}

}  // namespace

std::optional<Contender> contenderNamed(const std::string& name) {
    if (name == "classic") return Contender::Classic;
    if (name == "expert") return Contender::Expert;
    if (name == "greedy") return Contender::Greedy;
    return std::nullopt;
}

const char* contenderName(Contender contender) {
    switch (contender) {
        case Contender::Classic: return "classic";
        case Contender::Expert: return "expert";
        case Contender::Greedy: return "greedy";
    }
    return "?";
}

MatchResult playMatch(Contender a, Contender b, long hands, uint64_t seed, Variant variant) {
    // The engine's computer plays Classic by itself; any other contender on
    // that side is a strategy set on it. A Classic contender therefore sits
    // at the computer's side, otherwise A does.
    const bool aIsComputer = a == Contender::Classic || b != Contender::Classic;
    const Contender computer = aIsComputer ? a : b;
    const Contender player = aIsComputer ? b : a;

    SelfPlay play(seed, variant);
    GinGame& game = play.game();
    std::unique_ptr<opponent::Strategy> strategy = strategyFor(computer);
    game.setComputerStrategy(strategy.get());
    play.setPlayerPolicy(policyFor(player));

    MatchResult m;
    std::vector<std::pair<int, int>> perHand;
    perHand.reserve(static_cast<size_t>(std::max(0L, hands)));
    game.setResultListener([&](const rules::HandResult& result) {
        if (result.end == rules::HandEnd::Tie) return;
        const bool computerWon = result.winner == rules::Side::Computer;
        const bool aWon = computerWon == aIsComputer;
        count(aWon ? m.a : m.b, result);
        perHand.emplace_back(aWon ? result.points : 0, aWon ? 0 : result.points);
    });
    const SelfPlayStats stats = play.run(hands);
    game.setResultListener({});
    game.setComputerStrategy(nullptr);

    m.hands = stats.hands;
    m.ties = m.hands - static_cast<long>(perHand.size());
    perHand.resize(static_cast<size_t>(m.hands), {0, 0});  // ties score nothing
    shareWithInterval(m, perHand);
    return m;
}

}  // namespace play
