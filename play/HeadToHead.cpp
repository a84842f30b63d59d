#include "play/HeadToHead.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "opponent/Expert.h"
#include "opponent/Greedy.h"
#include "opponent/Master.h"
#include "play/SelfPlay.h"

namespace play {
namespace {

constexpr double kZ95 = 1.959964;

// The Master's random stream: one per match seed, apart from the deal's.
constexpr uint64_t kMasterStream = 0x9e3779b97f4a7c15ULL;

std::unique_ptr<opponent::Strategy> strategyFor(Contender contender, uint64_t seed) {
    const uint64_t stream = seed ^ kMasterStream;
    switch (contender) {
        case Contender::Classic: return nullptr;
        case Contender::Expert: return std::make_unique<opponent::ExpertStrategy>();
        case Contender::Greedy: return std::make_unique<opponent::GreedyStrategy>();
        case Contender::Master: return std::make_unique<opponent::MasterStrategy>(stream);
        case Contender::MasterWithoutInference:
            return std::make_unique<opponent::MasterStrategy>(stream, opponent::MasterParts{false, true});
        case Contender::MasterWithoutLookahead:
            return std::make_unique<opponent::MasterStrategy>(stream, opponent::MasterParts{true, false});
    }
    return nullptr;
}

struct NamedContender {
    Contender contender;
    const char* name;
};
constexpr NamedContender kContenderNames[] = {
    {Contender::Classic, "classic"},
    {Contender::Expert, "expert"},
    {Contender::Greedy, "greedy"},
    {Contender::Master, "master"},
    {Contender::MasterWithoutInference, "master-noinfer"},
    {Contender::MasterWithoutLookahead, "master-nolook"},
};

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
    for (const NamedContender& each : kContenderNames) {
        if (name == each.name) return each.contender;
    }
    return std::nullopt;
}

const char* contenderName(Contender contender) {
    for (const NamedContender& each : kContenderNames) {
        if (contender == each.contender) return each.name;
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
    std::unique_ptr<opponent::Strategy> computerStrategy = strategyFor(computer, seed);
    std::optional<opponent::AuditedStrategy> computerAudit;
    if (computerStrategy) game.setComputerStrategy(&computerAudit.emplace(*computerStrategy));
    // The player's side: Classic and greedy by their own policies, any
    // other contender as a strategy from the player's seat.
    std::unique_ptr<opponent::Strategy> playerStrategy;
    std::optional<opponent::AuditedStrategy> playerAudit;
    if (player == Contender::Classic) {
        play.setPlayerPolicy(PlayerPolicy::Classic);
    } else if (player == Contender::Greedy) {
        play.setPlayerPolicy(PlayerPolicy::Greedy);
    } else {
        playerStrategy = strategyFor(player, seed);
        play.setPlayerPolicy(PlayerPolicy::Expert);
        play.setPlayerStrategy(&playerAudit.emplace(*playerStrategy));
    }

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
    play.setPlayerStrategy(nullptr);
    if (computerAudit) (aIsComputer ? m.a : m.b).audit = computerAudit->counts();
    if (playerAudit) (aIsComputer ? m.b : m.a).audit = playerAudit->counts();

    m.hands = stats.hands;
    m.ties = m.hands - static_cast<long>(perHand.size());
    perHand.resize(static_cast<size_t>(m.hands), {0, 0});  // ties score nothing
    shareWithInterval(m, perHand);
    return m;
}

}  // namespace play
