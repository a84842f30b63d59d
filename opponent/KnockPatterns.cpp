#include "opponent/KnockPatterns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <utility>

#include "diag/ErrorTail.h"
#include "opponent/KeepValues.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"

namespace opponent {
namespace {

using cards::Card;
using rules::CardArray;
using rules::Cards;
using rules::HandState;
using Search = bool (*)(Cards, CardArray&, CardArray&, int16_t);

constexpr const char* kModule = "frmMain";
constexpr int kFullHand = 11;  // working rests are sized for the eleven cards after a draw
constexpr int kMostMelds = 3;

constexpr Search S5 = rules::CheckFor5ConsecSet;
constexpr Search S4 = rules::CheckFor4ConsecSet;
constexpr Search S3 = rules::CheckFor333SuitSet;
constexpr Search S3b = rules::CheckFor333SuitSet2;
constexpr Search R4 = rules::CheckFor4RankSet;
constexpr Search R3 = rules::CheckFor333RankSet;

// --- The patterns ---

// One way to look for a pattern's melds: a search for each meld, each on the
// rest the one before left.
struct Chain {
    std::array<Search, kMostMelds> searches{};
    bool twoPasses = true;  // searched from the top, then again from the bottom
};

// The order in which a pattern tries its chains and the two passes.
enum class Order {
    PassesThenChains,  // every chain from the top, then every chain from the bottom
    ChainsThenPasses,  // each chain from the top and the bottom; no further chain once a gin was found
};

// Which of the arrangements found a pattern keeps.
enum class Keep {
    FirstLeftoverNotHigher,  // a later one whose first leftover counts no more than the kept one's
    LowerDeadwood,           // one whose counted leftovers are lower (rules::isLowerDeadWood)
    LowerCount,              // the earliest of those whose leftovers all together count least
    First,                   // the first found: the search stops there
    RunUnlessGroupLower,     // the run (chain 0) unless the group (chain 1) leaves less than the
                             // latest run; the kept chain is searched again from the top
};

// Where a pattern's gin comes from.
enum class GinFrom {
    Never,
    LatestArrangement,    // the melds of the latest arrangement found leave a gin
    LeftoverExtendsARun,  // a leftover of the kept arrangement extends one of its runs
};

// The knock gate that every pattern but the last shares.
enum class GinRule { None, Immediate333, AfterOffer541 };
enum class PanelOrder { PanelFirst, HandOverFirst };

struct Pattern {
    KnockTest id;
    // Whether the test can succeed at all on a hand of these shapes.
    int disjointMelds = 0;
    bool needsRunOfFive = false;
    bool needsMeldOfFour = false;
    // The search.
    std::array<int, kMostMelds> meldSizes{};  // 0: no meld in that place
    std::span<const Chain> chains;
    Order order = Order::PassesThenChains;
    Keep keep = Keep::LowerDeadwood;
    GinFrom gin = GinFrom::Never;
    // What the kept arrangement records.
    bool keepValuesOnTurnOnly = false;  // else even an evaluation of the player's hand resets them
    bool groupMelds = false;            // the computer's melds move to the left of its hand
    int listSlots = 0;                  // the side's deadwood list: its slots, and the leftovers copied
    int listCopied = 0;
    int counted = 0;  // leftovers that count toward the knock
    bool ginCountsZero = false;
    bool lateHighKnockHolds = false;  // late in the hand a deadwood above 5 does not knock
    bool gated = true;
    GinRule ginRule = GinRule::None;
    PanelOrder panel = PanelOrder::PanelFirst;
    bool offerListsCountedCard = false;  // the player's knock offer keeps the counted leftover alone in the list
    bool listsHandWhenNothingMelds = false;

    int meldCount() const {
        return static_cast<int>(std::count_if(meldSizes.begin(), meldSizes.end(), [](int n) { return n > 0; }));
    }
};

constexpr Chain kThreeMelds[] = {{{R3, R3, R3}, false}, {{R3, R3, S3}}, {{R3, S3, S3}}, {{S3, S3, S3}},
                                 {{S3b, R3, R3}},       {{S3, R3, R3}}, {{S3, S3, R3}}};
constexpr Chain kRunOfFiveAndFour[] = {{{S5, R4}}, {{S5, S4}}};
constexpr Chain kRunOfFiveAndThree[] = {{{S5, R3}}, {{S5, S3}}};
constexpr Chain kTwoFours[] = {{{S4, R4}}, {{R4, S4}}, {{S4, S4}}, {{R4, R4}}};
constexpr Chain kFourAndThree[] = {{{S4, R3}}, {{S4, S3}}, {{R4, R3}}, {{R4, S3}}};
constexpr Chain kTwoThrees[] = {{{R3, R3}}, {{R3, S3}}, {{S3, R3}}, {{S3, S3}}};
constexpr Chain kRunOfFive[] = {{{S5}}};
constexpr Chain kFour[] = {{{S4}}, {{R4}}};
constexpr Chain kThree[] = {{{S3}}, {{R3}}};

// The ten tests in the order the evaluation runs them.
constexpr Pattern kPatterns[] = {
    {.id = KnockTest::CanKnock333,
     .disjointMelds = 3,
     .meldSizes = {3, 3, 3},
     .chains = kThreeMelds,
     .order = Order::ChainsThenPasses,
     .keep = Keep::FirstLeftoverNotHigher,
     .gin = GinFrom::LatestArrangement,
     .keepValuesOnTurnOnly = true,
     .listSlots = 2,
     .listCopied = 1,
     .counted = 1,
     .lateHighKnockHolds = true,
     .ginRule = GinRule::Immediate333,
     .offerListsCountedCard = true},
    {.id = KnockTest::canKnock541,
     .disjointMelds = 2,
     .needsRunOfFive = true,
     .meldSizes = {5, 4},
     .chains = kRunOfFiveAndFour,
     .gin = GinFrom::LeftoverExtendsARun,
     .listSlots = 2,
     .listCopied = 1,
     .counted = 1,
     .ginCountsZero = true,
     .ginRule = GinRule::AfterOffer541,
     .panel = PanelOrder::HandOverFirst},
    {.id = KnockTest::canKnock532,
     .disjointMelds = 2,
     .needsRunOfFive = true,
     .meldSizes = {5, 3},
     .chains = kRunOfFiveAndThree,
     .listSlots = 3,
     .listCopied = 3,
     .counted = 2,
     .ginCountsZero = true},
    {.id = KnockTest::canKnock442,
     .disjointMelds = 2,
     .needsMeldOfFour = true,
     .meldSizes = {4, 4},
     .chains = kTwoFours,
     .groupMelds = true,
     .listSlots = 3,
     .listCopied = 3,
     .counted = 2,
     .ginCountsZero = true},
    {.id = KnockTest::canKnock433,
     .disjointMelds = 2,
     .needsMeldOfFour = true,
     .meldSizes = {4, 3},
     .chains = kFourAndThree,
     .groupMelds = true,
     .listSlots = 4,
     .listCopied = 4,
     .counted = 3,
     .ginCountsZero = true},
    {.id = KnockTest::canKnock33,
     .disjointMelds = 2,
     .meldSizes = {3, 3},
     .chains = kTwoThrees,
     .keep = Keep::LowerCount,
     .keepValuesOnTurnOnly = true,
     .groupMelds = true,
     .listSlots = 5,
     .listCopied = 5,
     .counted = 4,
     .panel = PanelOrder::HandOverFirst},
    {.id = KnockTest::canKnock551,
     .needsRunOfFive = true,
     .meldSizes = {5},
     .chains = kRunOfFive,
     .listSlots = 6,
     .listCopied = 5,
     .counted = 5},
    {.id = KnockTest::canKnock5,
     .needsRunOfFive = true,
     .meldSizes = {5},
     .chains = kRunOfFive,
     .listSlots = 6,
     .listCopied = 5,
     .counted = 5},
    {.id = KnockTest::canKnock4,
     .needsMeldOfFour = true,
     .meldSizes = {4},
     .chains = kFour,
     .keep = Keep::First,
     .groupMelds = true,
     .listSlots = 7,
     .listCopied = 7,
     .counted = 7},
    {.id = KnockTest::canKnock3,
     .meldSizes = {3},
     .chains = kThree,
     .keep = Keep::RunUnlessGroupLower,
     .groupMelds = true,
     .listSlots = 8,
     .listCopied = 8,
     .counted = 8,
     .gated = false,
     .listsHandWhenNothingMelds = true},
};

const Pattern* patternOf(KnockTest id) {
    const auto found =
        std::find_if(std::begin(kPatterns), std::end(kPatterns), [id](const Pattern& p) { return p.id == id; });
    return found == std::end(kPatterns) ? nullptr : found;
}

// --- The search ---

// The melds of one arrangement in their order, and the rest each left.
struct Arrangement {
    std::array<CardArray, kMostMelds> melds;
    std::array<CardArray, kMostMelds> rests;
    int meldCount = 0;
    int chain = 0;  // the chain that found it

    explicit Arrangement(const Pattern& p) : meldCount(p.meldCount()) {
        int left = kFullHand;
        for (int k = 0; k < meldCount; ++k) {
            left -= p.meldSizes[k];
            melds[k] = CardArray(p.meldSizes[k]);
            rests[k] = CardArray(left);
        }
    }
    const CardArray& rest() const { return rests[meldCount - 1]; }
    CardArray meldOrEmpty(int k) const { return k < meldCount ? melds[k] : CardArray(2); }
};

bool searchChain(const Chain& chain, const CardArray& sorted, int16_t fromTop, Arrangement& a) {
    for (int k = 0; k < a.meldCount; ++k) a.melds[k].clear(), a.rests[k].clear();
    const CardArray* input = &sorted;
    for (int k = 0; k < a.meldCount; ++k) {
        if (!chain.searches[k](*input, a.melds[k], a.rests[k], fromTop)) return false;
        input = &a.rests[k];
    }
    return true;
}

struct Selection {
    explicit Selection(const Pattern& p) : kept(p) {}
    Arrangement kept;
    bool found = false;
    bool latestGin = false;  // the latest arrangement found is a gin
    int keptCount = 0;       // Keep::LowerCount
    bool runFound = false;   // Keep::RunUnlessGroupLower
    int runCount = 0;
};

// Weighs one arrangement found; false when the search ends with it.
bool offer(const Pattern& p, Selection& s, const Arrangement& a) {
    const CardArray& rest = a.rest();
    if (p.gin == GinFrom::LatestArrangement) s.latestGin = rules::CheckForGin(a.melds[0], a.melds[1], a.melds[2], rest);
    bool keep = false;
    switch (p.keep) {
        case Keep::FirstLeftoverNotHigher:
            keep = !s.found || rules::getOneDeadWood(rest[0]) <= rules::getOneDeadWood(s.kept.rest()[0]);
            break;
        case Keep::LowerDeadwood: keep = rules::isLowerDeadWood(s.kept.rest(), rest); break;
        case Keep::LowerCount: {
            const int count = rules::GetAdjustedCount(rest);
            keep = !s.found || count < s.keptCount;
            if (keep) s.keptCount = count;
            break;
        }
        case Keep::First: keep = true; break;
        case Keep::RunUnlessGroupLower: {
            const int count = rules::GetAdjustedCount(rest);
            if (a.chain == 0) {
                s.runFound = true;
                s.runCount = count;
                keep = true;
            } else {
                keep = !s.runFound || count < s.runCount;
            }
            break;
        }
    }
    if (keep) {
        s.kept = a;
        s.found = true;
    }
    return !(keep && p.keep == Keep::First);
}

Selection select(const Pattern& p, const CardArray& sorted) {
    Selection s(p);
    Arrangement work(p);
    // False when the search ends.
    const auto tryChain = [&](int chain, int16_t fromTop) {
        work.chain = chain;
        return !searchChain(p.chains[chain], sorted, fromTop, work) || offer(p, s, work);
    };
    const int chains = static_cast<int>(p.chains.size());
    if (p.order == Order::PassesThenChains) {
        for (int16_t fromTop : {int16_t{1}, int16_t{0}}) {
            for (int c = 0; c < chains; ++c) {
                if (!tryChain(c, fromTop)) return s;
            }
        }
    } else {
        for (int c = 0; c < chains && !(c > 0 && s.latestGin); ++c) {
            for (int16_t fromTop : {int16_t{1}, int16_t{0}}) {
                if (fromTop == 0 && !p.chains[c].twoPasses) break;
                if (!tryChain(c, fromTop)) return s;
            }
        }
    }
    if (s.found && p.keep == Keep::RunUnlessGroupLower) searchChain(p.chains[s.kept.chain], sorted, 1, s.kept);
    return s;
}

// --- The record ---

// The value the first n leftovers count.
int16_t countOf(const CardArray& leftovers, int n) {
    return rules::GetAdjustedCount(leftovers.span().first(std::min(n, leftovers.size())));
}

void fillDeadwoodList(HandState& state, const CardArray& leftovers, int slots, int copied) {
    std::vector<Card>& list = state.isComputerTurn ? state.computerDeadwood : state.playerDeadwood;
    list.assign(slots, Card{});
    for (int i = 0; i < copied; ++i) list[i] = leftovers[i];
}

void group(HandState& state, KeepValues& keep, KnockFinding& f, const Arrangement& a) {
    if (!state.isComputerTurn) return;
    f.grouped.resize(0);
    int slot = 0;
    for (int k = 0; k < a.meldCount; ++k) {
        for (const Card& card : a.melds[k]) {
            f.grouped.resize(slot + 1);
            f.grouped[slot] = card;
            arrangeCompletedCard(state.cards.computerHand, keep, card, slot);
            ++slot;
        }
    }
}

void assignKeepValues(const HandState& state, KeepValues& keep, const Arrangement& a, bool isGin) {
    const cards::Hand& hand = state.cards.computerHand;
    switch (a.meldCount) {
        case 3: assignKeepValues333(hand, keep, a.melds[0], a.melds[1], a.melds[2], isGin); break;
        case 2: assignKeepValues33(hand, keep, a.melds[0], a.melds[1]); break;
        default: assignKeepValues3(hand, keep, state.isComputerTurn, a.melds[0]); break;
    }
}

void gate(const HandState& state, KnockFinding& f, GinRule ginRule, PanelOrder order) {
    const int counted = f.isGin ? 0 : f.k;
    if (counted > state.knockLimit) return;
    f.panelBeforeDiscard = order == PanelOrder::PanelFirst;
    if (state.isComputerTurn) {
        if (!state.mayComputerKnock) return;
        if (f.isGin && ginRule == GinRule::Immediate333) {
            f.settlement = Settlement::ComputerGin;
        } else {
            f.settlement = Settlement::ComputerKnock;
        }
        return;
    }
    if (f.isGin && ginRule == GinRule::Immediate333) {
        f.settlement = Settlement::PlayerGin;
        return;
    }
    if (!state.hasDrawn) return;
    f.settlement = f.isGin && ginRule == GinRule::AfterOffer541 ? Settlement::PlayerKnockOfferThenGin
                                                                : Settlement::PlayerKnockOffer;
}

// Lowest and highest rank of a meld, whatever its order.
std::pair<int, int> rankSpan(const CardArray& meld) {
    int low = 14;
    int high = 0;
    for (const Card& c : meld) {
        low = std::min<int>(low, c.rank);
        high = std::max<int>(high, c.rank);
    }
    return {low, high};
}

bool extendsRun(const CardArray& run, const Card& card) {
    const auto [low, high] = rankSpan(run);
    return card.rank > 0 && card.suit == run[0].suit && (card.rank == low - 1 || card.rank == high + 1);
}

// A run of five and four whose leftover extends one of its runs is a gin.
bool leftoverExtendsARun(const Arrangement& a) {
    const CardArray& five = a.melds[0];
    const CardArray& four = a.melds[1];
    const bool fourIsRun = four[0].suit == four[1].suit;
    for (int i = 0; i < 2; ++i) {
        const Card& left = a.rest()[i];
        if (extendsRun(five, left) || (fourIsRun && extendsRun(four, left))) return true;
    }
    return false;
}

void record(const Pattern& p, HandState& state, const Arrangement& a, bool latestGin, KeepValues& keep,
            KnockFinding& f) {
    const CardArray& rest = a.rest();
    if (p.gin == GinFrom::LatestArrangement) f.isGin = latestGin;
    if (p.gin == GinFrom::LeftoverExtendsARun && leftoverExtendsARun(a)) f.isGin = true;
    if (!p.keepValuesOnTurnOnly || state.isComputerTurn) assignKeepValues(state, keep, a, f.isGin);
    if (p.groupMelds) group(state, keep, f, a);
    fillDeadwoodList(state, rest, p.listSlots, p.listCopied);
    f.k = p.ginCountsZero && f.isGin ? 0 : countOf(rest, p.counted);
    if (p.lateHighKnockHolds && !f.isGin && state.rejectUpperBound() > 18 && f.k > 5) state.mayComputerKnock = false;
    f.leftovers = rest;
    f.knockDiscard = rest[rest.upperBound()];
    f.meld1 = a.meldOrEmpty(0);
    f.meld2 = a.meldOrEmpty(1);
    f.meld3 = a.meldOrEmpty(2);
    if (p.gated) gate(state, f, p.ginRule, p.panel);
    if (p.offerListsCountedCard && f.settlement == Settlement::PlayerKnockOffer)
        state.playerDeadwood.assign(1, rest[0]);
}

}  // namespace

const char* testName(KnockTest test) {
    switch (test) {
        case KnockTest::None: return "none";
        case KnockTest::CanKnock333: return "CanKnock333";
        case KnockTest::canKnock541: return "canKnock541";
        case KnockTest::canKnock532: return "canKnock532";
        case KnockTest::canKnock442: return "canKnock442";
        case KnockTest::canKnock433: return "canKnock433";
        case KnockTest::canKnock33: return "canKnock33";
        case KnockTest::canKnock551: return "canKnock551";
        case KnockTest::canKnock5: return "canKnock5";
        case KnockTest::canKnock4: return "canKnock4";
        case KnockTest::canKnock3: return "canKnock3";
    }
    return "none";
}

void swapValues(CardArray& a, CardArray& b, CardArray& c, const CardArray& d, const CardArray& e, const CardArray& f) {
    diag::guarded(kModule, "swapValues", [&] {
        for (int i = 0; i < a.size(); ++i) a[i] = d[i];
        for (int i = 0; i < b.size(); ++i) b[i] = e[i];
        for (int i = 0; i < c.size(); ++i) c[i] = f[i];
    });
}

void swapValuesReverse(const CardArray& a, const CardArray& b, const CardArray& c, CardArray& d, CardArray& e,
                       CardArray& f) {
    diag::guarded(kModule, "swapValuesReverse", [&] {
        for (int i = 0; i < a.size(); ++i) d[i] = a[i];
        for (int i = 0; i < b.size(); ++i) e[i] = b[i];
        for (int i = 0; i < c.size(); ++i) f[i] = c[i];
    });
}

void arrangeCompletedCard(cards::Hand& hand, KeepValues& keep, const Card& card, int position) {
    diag::guarded(kModule, "arrangeCompletedCard", [&] {
        // Slot 10 is left alone: it holds the upcard the computer weighs or the
        // card it drew, which takes its place in the hand only by the discard.
        for (int i = 0; i < 10; ++i) {
            if (hand[i].value != card.value || hand[i].rank == 0) continue;
            std::swap(hand.at(position), hand[i]);
            std::swap(keep.at(position), keep[i]);
            return;
        }
    });
}

bool runKnockTest(KnockTest test, HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    const Pattern* pattern = patternOf(test);
    if (!pattern) return false;
    bool found = false;
    diag::guarded(kModule, testName(test), [&] {
        const CardArray sorted = rules::sortedByRank(hand);
        const Selection s = select(*pattern, sorted);
        found = s.found;
        if (found) {
            record(*pattern, state, s.kept, s.latestGin, keep, f);
        } else if (pattern->listsHandWhenNothingMelds) {
            std::vector<Card>& list = state.isComputerTurn ? state.computerDeadwood : state.playerDeadwood;
            list.assign(sorted.begin(), sorted.end());
        }
    });
    return found;
}

namespace {
// The melds the hand could hold at all. A test whose shape is missing would
// search in vain and return false without touching anything, so it is skipped.
// Hands with repeated or unknown cards (a hand-made debug deal) are searched in full.
rules::MeldShapes possibleShapes(Cards hand) {
    uint64_t mask = 0;
    for (const Card& card : hand) {
        if (card.rank == 0) continue;
        const uint64_t bit = card.value >= 0 && card.value < 52 ? uint64_t{1} << card.value : 0;
        if (bit == 0 || (mask & bit) || card.rank != card.value / 4 + 1) return {3, true, true};
        mask |= bit;
    }
    return rules::meldShapes(mask);
}

bool possible(const Pattern& p, const rules::MeldShapes& shapes) {
    return shapes.disjointMelds >= p.disjointMelds && (!p.needsRunOfFive || shapes.runOfFive) &&
           (!p.needsMeldOfFour || shapes.meldOfFour);
}

// The shapes can claim a knock or a gin the exact count does not allow: a
// gin whose discard breaks a run, say. The computer never knocks above the
// limit by the exact count; where the two disagree it plays on.
void holdToTheExactCount(const HandState& state, Cards hand, KnockFinding& f) {
    if (f.settlement != Settlement::ComputerKnock && f.settlement != Settlement::ComputerGin) return;
    const uint64_t mask = rules::cardMask(hand);
    int exact = 0;
    if (f.settlement == Settlement::ComputerGin) {
        exact = rules::exactMinimum(mask, std::popcount(mask) > 10).deadwood;
    } else {
        const int discard = f.knockDiscard.value;
        const uint64_t bit = discard >= 0 && discard < 52 ? uint64_t{1} << discard : 0;
        exact = (mask & bit) ? rules::exactMinimumDeadwood(mask & ~bit, false) : state.knockLimit + 1;
    }
    if (exact > state.knockLimit) f.settlement = Settlement::None;
}
}  // namespace

KnockFinding evaluateHand(HandState& state, Cards hand, KeepValues& keep) {
    const rules::MeldShapes shapes = possibleShapes(hand);
    KnockFinding finding;
    for (const Pattern& p : kPatterns) {
        // The last test also lists the whole hand when nothing melds.
        if (possible(p, shapes) && runKnockTest(p.id, state, hand, keep, finding)) {
            finding.test = p.id;
            break;
        }
    }
    // A test that fails leaves the finding as it was: nothing found.
    holdToTheExactCount(state, hand, finding);
    return finding;
}

}  // namespace opponent
