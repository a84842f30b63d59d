/*
 * Plays matches between two strategies over seeded deals and sums them up for either side.
 * playMatch() builds one strategy per contender and wraps each in an audit. It deals every hand
 * from a single stream seeded by the match seed, plays the hand through playStrategyHand() and
 * credits the winner, while ties are counted apart. Per-hand points feed shareWithInterval(),
 * which gives A's share of all points with a 95% interval. The name table converts contenders to
 * short names and back.
 */
#include "play/HeadToHead.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "opponent/Classic.h"
#include "opponent/Expert.h"
#include "opponent/Greedy.h"
#include "opponent/Master.h"
#include "play/StrategyHand.h"

namespace play {
namespace {

// The two-sided 95% quantile of the standard normal distribution.
constexpr double kZ95 = 1.959964;

// The Master's random stream: one per match seed, apart from the deal's.
constexpr uint64_t kMasterStream = 0x9e3779b97f4a7c15ULL;

std::unique_ptr<opponent::Strategy> strategyFor(Contender contender, uint64_t seed) {
    // Master strategies get the seed mixed with a fixed constant, so their stream differs from the
    // deal stream seeded by the seed itself; the other strategies take no seed.
    const uint64_t stream = seed ^ kMasterStream;
    switch (contender) {
        case Contender::Classic: return std::make_unique<opponent::ClassicStrategy>();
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

// Credits a won hand to a side: its points, one hand won, and a tally for gin, knock or undercut.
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
    // With no points at all, for instance every hand tied, the share fields keep their defaults.
    if (total <= 0 || perHand.empty()) return;
    m.shareA = static_cast<double>(m.a.points) / total;
    const double n = static_cast<double>(perHand.size());
    const double meanTotal = total / n;
    double sum = 0;
    for (const auto& [pa, pb] : perHand) {
        // The residual is A's points minus its share of that hand's total: with a share of 0.6, a
        // hand of 20 to 0 gives 20 − 12 = 8.
        const double residual = pa - m.shareA * (pa + pb);
        sum += residual * residual;
    }
    // The sample variance uses n − 1, guarded for a single hand. For example, a sum of 400 over 5
    // hands gives 400 / 4 / 5 = 20, and √20 ≈ 4.47; divided by a mean total of 10 and times 1.96,
    // that is a half-width of about 0.88, clamped to [0, 1].
    const double halfWidth = kZ95 * std::sqrt(sum / (n - 1 > 0 ? n - 1 : 1) / n) / meanTotal;
    m.shareLow = std::max(0.0, m.shareA - halfWidth);
    m.shareHigh = std::min(1.0, m.shareA + halfWidth);
}

}  // namespace

// Names must match exactly; an unknown name gives nullopt.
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
    // The contenders sit in a fixed order whichever is named first, so that
    // swapping the names only swaps the columns; the openers alternate, seat
    // 0 first, and the deals come from the match seed.
    std::unique_ptr<opponent::Strategy> strategyA = strategyFor(a, seed);
    // Both strategies are built from the same seed, so two Master contenders share one random
    // stream.
    std::unique_ptr<opponent::Strategy> strategyB = strategyFor(b, seed);
    opponent::AuditedStrategy auditA(*strategyA);
    opponent::AuditedStrategy auditB(*strategyB);
    std::mt19937_64 chance(seed);
    // The seat depends on enum order: Master against Classic puts B, the Classic, in seat 0
    // (Seat::Player).
    const bool aInSeat0 = a <= b;

    MatchResult m;
    std::vector<std::pair<int, int>> perHand;
    // A negative hand count reserves nothing and plays no hands.
    perHand.reserve(static_cast<size_t>(std::max(0L, hands)));
    for (long hand = 0; hand < hands; ++hand) {
        const Seat opener = hand % 2 == 0 ? Seat::Player : Seat::Computer;
        GinState state = GinState::deal(chance, variant, opener);
        const rules::HandResult result = aInSeat0 ? playStrategyHand(state, {&auditA, &auditB}).result
                                                  : playStrategyHand(state, {&auditB, &auditA}).result;
        if (result.end == rules::HandEnd::Tie) {
            ++m.ties;
            // Ties still add a (0, 0) sample, so they count towards n in the interval.
            perHand.emplace_back(0, 0);
            continue;
        }
        // Player is seat 0, so A won when the winning side matches the seat A sat in.
        const bool aWon = (result.winner == rules::Side::Player) == aInSeat0;
        count(aWon ? m.a : m.b, result);
        perHand.emplace_back(aWon ? result.points : 0, aWon ? 0 : result.points);
    }
    // The Classic's draws and throws are counted like any strategy's.
    m.a.audit = auditA.counts();
    m.b.audit = auditB.counts();
    m.hands = hands;
    shareWithInterval(m, perHand);
    return m;
}

}  // namespace play
