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

constexpr Search S5 = rules::CheckFor5ConsecSet;
constexpr Search S4 = rules::CheckFor4ConsecSet;
constexpr Search S3 = rules::CheckFor333SuitSet;
constexpr Search S3b = rules::CheckFor333SuitSet2;
constexpr Search R4 = rules::CheckFor4RankSet;
constexpr Search R3 = rules::CheckFor333RankSet;

struct Trial {
    Search first;
    Search second;
};

// The value the first n leftovers count.
int16_t countOf(const CardArray& leftovers, int n) {
    return rules::GetAdjustedCount(leftovers.span().first(std::min(n, leftovers.size())));
}

void fillDeadwoodList(HandState& state, const CardArray& leftovers, int slots, int copied) {
    std::vector<Card>& list = state.isComputerTurn ? state.computerDeadwood : state.playerDeadwood;
    list.assign(slots, Card{});
    for (int i = 0; i < copied; ++i) list[i] = leftovers[i];
}

void group(HandState& state, KeepValues& keep, KnockFinding& f, std::initializer_list<const CardArray*> melds) {
    if (!state.isComputerTurn) return;
    f.grouped.resize(0);
    int slot = 0;
    for (const CardArray* meld : melds) {
        for (const Card& card : *meld) {
            f.grouped.resize(slot + 1);
            f.grouped[slot] = card;
            arrangeCompletedCard(state.cards.handComputer, keep, card, slot);
            ++slot;
        }
    }
}

// The knock gate that every test but the last shares.
enum class GinRule { None, Immediate333, AfterOffer541 };
enum class PanelOrder { PanelFirst, HandOverFirst };

void gate(const HandState& state, KnockFinding& f, GinRule ginRule, PanelOrder order) {
    const int counted = f.isGin ? 0 : f.k;
    if (counted > state.MAXDEADWOOD) return;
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

void setMelds(KnockFinding& f, const CardArray& a, const CardArray& b, const CardArray& c) {
    f.meld1 = a;
    f.meld2 = b;
    f.meld3 = c;
}

template <typename Body>
bool runTest(const char* name, Body&& body) {
    bool found = false;
    diag::guarded(kModule, name, [&] { body(found); });
    return found;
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

// Two searches, each on the rest of the one before; the lower rule keeps the
// candidate whose counted leftovers are lower, the earlier one on a tie.
struct PairSearch {
    CardArray meldA, restA, meldB, restB;
    CardArray recMeldA, recMeldB, recRest;
    CardArray unused;

    PairSearch(int sizeA, int sizeB)
        : meldA(sizeA),
          restA(kFullHand - sizeA),
          meldB(sizeB),
          restB(kFullHand - sizeA - sizeB),
          recMeldA(sizeA),
          recMeldB(sizeB),
          recRest(kFullHand - sizeA - sizeB) {}

    bool run(const CardArray& sorted, std::span<const Trial> trials) {
        bool found = false;
        for (int16_t fromTop : {int16_t{1}, int16_t{0}}) {
            for (const Trial& trial : trials) {
                meldA.clear(), restA.clear(), meldB.clear(), restB.clear();
                if (!trial.first(sorted, meldA, restA, fromTop)) continue;
                if (!trial.second(restA, meldB, restB, fromTop)) continue;
                if (!rules::isLowerDeadWood(recRest, restB)) continue;
                swapValues(recRest, recMeldA, recMeldB, restB, meldA, meldB);
                found = true;
            }
        }
        swapValuesReverse(recRest, recMeldA, recMeldB, restB, meldA, meldB);
        return found;
    }
};

// The shared tail of the two-meld tests.
void recordPair(HandState& state, KeepValues& keep, const CardArray& sorted, KnockFinding& f, PairSearch& p,
                int counted, GinRule ginRule, PanelOrder order, bool groupMelds) {
    (void)sorted;
    if (groupMelds) group(state, keep, f, {&p.meldA, &p.meldB});
    f.leftovers = p.restB;
    f.knockDiscard = p.restB[p.restB.upperBound()];
    f.k = f.isGin ? 0 : countOf(p.restB, counted);
    setMelds(f, p.meldA, p.meldB, CardArray(2));
    gate(state, f, ginRule, order);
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
            if (hand[i].cardvalue != card.cardvalue || hand[i].rank == 0) continue;
            std::swap(hand.at(position), hand[i]);
            std::swap(keep.at(position), keep[i]);
            return;
        }
    });
}

bool CanKnock333(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return runTest("CanKnock333", [&](bool& found) {
        const CardArray sorted = rules::sortedByRank(hand);
        CardArray m1(3), m2(3), m3(3), rest1(8), rest2(5), rest3(2);
        CardArray r1(3), r2(3), r3(3), recRest(2);
        recRest[0].rank = 10;  // a placeholder worth 10: any first chain is recorded
        bool isGin = false;
        struct Phase {
            Search a, b, c;
            bool twoPasses;
        };
        const Phase phases[] = {{R3, R3, R3, false}, {R3, R3, S3, true}, {R3, S3, S3, true}, {S3, S3, S3, true},
                                {S3b, R3, R3, true}, {S3, R3, R3, true}, {S3, S3, R3, true}};
        for (const Phase& phase : phases) {
            if (&phase != &phases[0] && isGin) break;
            for (int16_t fromTop : {int16_t{1}, int16_t{0}}) {
                if (fromTop == 0 && !phase.twoPasses) break;
                for (CardArray* a : {&m1, &m2, &m3, &rest1, &rest2, &rest3}) a->clear();
                if (!phase.a(sorted, m1, rest1, fromTop) || !phase.b(rest1, m2, rest2, fromTop) ||
                    !phase.c(rest2, m3, rest3, fromTop)) {
                    continue;
                }
                isGin = rules::CheckForGin(m1, m2, m3, rest3);
                found = true;
                if (rules::getOneDeadWood(rest3[0]) <= rules::getOneDeadWood(recRest[0])) {
                    r1 = m1, r2 = m2, r3 = m3, recRest = rest3;
                }
            }
        }
        m1 = r1, m2 = r2, m3 = r3, rest3 = recRest;
        if (!found) return;
        f.isGin = isGin;
        if (state.isComputerTurn) assignKeepValues333(state.cards.handComputer, keep, m1, m2, m3, isGin);
        fillDeadwoodList(state, rest3, 2, 1);
        f.k = rules::getOneDeadWood(rest3[0]);
        if (!isGin && state.rejectUpperBound() > 18 && f.k > 5) state.mayComputerKnock = false;
        f.leftovers = rest3;
        f.knockDiscard = rest3[1];
        setMelds(f, m1, m2, m3);
        gate(state, f, GinRule::Immediate333, PanelOrder::PanelFirst);
        if (f.settlement == Settlement::PlayerKnockOffer) state.playerDeadwood.assign(1, rest3[0]);
    });
}

namespace {

// The four tests of two melds, each meld searched on the rest of the one
// before, differ only in the data of their row.
struct PairShape {
    KnockTest id;
    int sizeA;
    int sizeB;
    std::array<Trial, 4> trials;
    int trialCount;
    bool groupMelds;  // the computer's melds move to the left of its hand
    int listSlots;    // the side's deadwood list: its slots, and the leftovers copied
    int listCopied;
    int counted;  // leftovers that count toward the knock
    GinRule ginRule;
    PanelOrder order;
};

constexpr PairShape kPairShapes[] = {
    {KnockTest::canKnock541,
     5,
     4,
     {{{S5, R4}, {S5, S4}}},
     2,
     false,
     2,
     1,
     1,
     GinRule::AfterOffer541,
     PanelOrder::HandOverFirst},
    {KnockTest::canKnock532, 5, 3, {{{S5, R3}, {S5, S3}}}, 2, false, 3, 3, 2, GinRule::None, PanelOrder::PanelFirst},
    {KnockTest::canKnock442,
     4,
     4,
     {{{S4, R4}, {R4, S4}, {S4, S4}, {R4, R4}}},
     4,
     true,
     3,
     3,
     2,
     GinRule::None,
     PanelOrder::PanelFirst},
    {KnockTest::canKnock433,
     4,
     3,
     {{{S4, R3}, {S4, S3}, {R4, R3}, {R4, S3}}},
     4,
     true,
     4,
     4,
     3,
     GinRule::None,
     PanelOrder::PanelFirst},
};

// A run of five and four whose leftover extends one of its runs is a gin.
bool leftoverExtendsARun(const PairSearch& p) {
    const bool fourIsRun = p.meldB[0].suit == p.meldB[1].suit;
    for (int i = 0; i < 2; ++i) {
        const Card& left = p.restB[i];
        if (extendsRun(p.meldA, left) || (fourIsRun && extendsRun(p.meldB, left))) return true;
    }
    return false;
}

bool pairTest(KnockTest id, HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    const PairShape& shape =
        *std::find_if(std::begin(kPairShapes), std::end(kPairShapes), [id](const PairShape& s) { return s.id == id; });
    return runTest(testName(id), [&](bool& found) {
        const CardArray sorted = rules::sortedByRank(hand);
        PairSearch p(shape.sizeA, shape.sizeB);
        found = p.run(sorted, std::span<const Trial>(shape.trials.data(), static_cast<size_t>(shape.trialCount)));
        if (!found) return;
        assignKeepValues33(state.cards.handComputer, keep, p.meldA, p.meldB);
        if (shape.ginRule == GinRule::AfterOffer541 && leftoverExtendsARun(p)) f.isGin = true;
        if (shape.groupMelds) group(state, keep, f, {&p.meldA, &p.meldB});
        fillDeadwoodList(state, p.restB, shape.listSlots, shape.listCopied);
        recordPair(state, keep, sorted, f, p, shape.counted, shape.ginRule, shape.order, false);
    });
}

}  // namespace

bool canKnock541(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return pairTest(KnockTest::canKnock541, state, hand, keep, f);
}

bool canKnock532(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return pairTest(KnockTest::canKnock532, state, hand, keep, f);
}

bool canKnock442(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return pairTest(KnockTest::canKnock442, state, hand, keep, f);
}

bool canKnock433(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return pairTest(KnockTest::canKnock433, state, hand, keep, f);
}

bool canKnock33(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return runTest("canKnock33", [&](bool& found) {
        const CardArray sorted = rules::sortedByRank(hand);
        CardArray m1(3), rest1(8), m2(3), rest2(5);
        CardArray r1(3), r2(3), recRest(5);
        int recordCount = -1;
        const Trial trials[] = {{R3, R3}, {R3, S3}, {S3, R3}, {S3, S3}};
        for (int16_t fromTop : {int16_t{1}, int16_t{0}}) {
            for (const Trial& trial : trials) {
                m1.clear(), rest1.clear(), m2.clear(), rest2.clear();
                if (!trial.first(sorted, m1, rest1, fromTop) || !trial.second(rest1, m2, rest2, fromTop)) continue;
                found = true;
                const int count = rules::GetAdjustedCount(rest2);
                if (recordCount < 0 || count < recordCount) {
                    recordCount = count;
                    r1 = m1, r2 = m2, recRest = rest2;
                }
            }
        }
        if (!found) return;
        if (state.isComputerTurn) assignKeepValues33(state.cards.handComputer, keep, r1, r2);
        group(state, keep, f, {&r1, &r2});
        fillDeadwoodList(state, recRest, 5, 5);
        f.leftovers = recRest;
        f.knockDiscard = recRest[4];
        f.k = countOf(recRest, 4);
        setMelds(f, r1, r2, CardArray(2));
        gate(state, f, GinRule::None, PanelOrder::HandOverFirst);
    });
}

namespace {
bool runOfFive(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f, bool& found) {
    const CardArray sorted = rules::sortedByRank(hand);
    CardArray meld(5), rest(6), recMeld(5), recRest(6), unusedA(0), unusedB(0);
    for (int16_t fromTop : {int16_t{1}, int16_t{0}}) {
        meld.clear(), rest.clear();
        if (!S5(sorted, meld, rest, fromTop)) continue;
        if (!rules::isLowerDeadWood(recRest, rest)) continue;
        swapValues(recRest, recMeld, unusedA, rest, meld, unusedB);
        found = true;
    }
    swapValuesReverse(recRest, recMeld, unusedA, rest, meld, unusedB);
    if (!found) return false;
    assignKeepValues3(state.cards.handComputer, keep, state.isComputerTurn, meld);
    fillDeadwoodList(state, rest, 6, 5);
    f.leftovers = rest;
    f.knockDiscard = rest[5];
    f.k = countOf(rest, 5);
    setMelds(f, meld, CardArray(2), CardArray(2));
    gate(state, f, GinRule::None, PanelOrder::PanelFirst);
    return true;
}
}  // namespace

bool canKnock551(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return runTest("canKnock551", [&](bool& found) { runOfFive(state, hand, keep, f, found); });
}

bool canKnock5(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return runTest("canKnock5", [&](bool& found) { runOfFive(state, hand, keep, f, found); });
}

bool canKnock4(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return runTest("canKnock4", [&](bool& found) {
        const CardArray sorted = rules::sortedByRank(hand);
        CardArray meld(4), rest(7);
        for (int16_t fromTop : {int16_t{1}, int16_t{0}}) {
            for (Search s : {S4, R4}) {
                meld.clear(), rest.clear();
                if (s(sorted, meld, rest, fromTop)) {
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        if (!found) return;
        assignKeepValues3(state.cards.handComputer, keep, state.isComputerTurn, meld);
        group(state, keep, f, {&meld});
        fillDeadwoodList(state, rest, 7, 7);
        f.leftovers = rest;
        f.knockDiscard = rest[6];
        f.k = countOf(rest, 7);
        setMelds(f, meld, CardArray(2), CardArray(2));
        gate(state, f, GinRule::None, PanelOrder::PanelFirst);
    });
}

bool canKnock3(HandState& state, Cards hand, KeepValues& keep, KnockFinding& f) {
    return runTest("canKnock3", [&](bool& found) {
        const CardArray sorted = rules::sortedByRank(hand);
        CardArray meld(3), rest(8);
        Search chosen = nullptr;
        int runCount = 0;
        bool runFound = false;
        for (int16_t fromTop : {int16_t{1}, int16_t{0}}) {
            meld.clear(), rest.clear();
            if (S3(sorted, meld, rest, fromTop)) {
                found = true;
                runFound = true;
                runCount = rules::GetAdjustedCount(rest);
                chosen = S3;
            }
            meld.clear(), rest.clear();
            if (R3(sorted, meld, rest, fromTop)) {
                found = true;
                if (!runFound || rules::GetAdjustedCount(rest) < runCount) chosen = R3;
            }
        }
        if (!found) {
            std::vector<Card>& list = state.isComputerTurn ? state.computerDeadwood : state.playerDeadwood;
            list.assign(sorted.begin(), sorted.end());
            return;
        }
        meld.clear(), rest.clear();
        chosen(sorted, meld, rest, 1);
        assignKeepValues3(state.cards.handComputer, keep, state.isComputerTurn, meld);
        group(state, keep, f, {&meld});
        fillDeadwoodList(state, rest, 8, 8);
        f.leftovers = rest;
        f.knockDiscard = rest[7];
        f.k = rules::GetAdjustedCount(rest);
        setMelds(f, meld, CardArray(2), CardArray(2));
    });
}

namespace {
// The melds the hand could hold at all. A test whose shape is missing would
// search in vain and return false without touching anything, so it is skipped.
// Hands with repeated or unknown cards (a hand-made debug deal) are searched in full.
rules::MeldShapes possibleShapes(Cards hand) {
    uint64_t mask = 0;
    for (const Card& card : hand) {
        if (card.rank == 0) continue;
        const uint64_t bit = card.cardvalue >= 0 && card.cardvalue < 52 ? uint64_t{1} << card.cardvalue : 0;
        if (bit == 0 || (mask & bit) || card.rank != card.cardvalue / 4 + 1) return {3, true, true};
        mask |= bit;
    }
    return rules::meldShapes(mask);
}
}  // namespace

namespace {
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
        const int discard = f.knockDiscard.cardvalue;
        const uint64_t bit = discard >= 0 && discard < 52 ? uint64_t{1} << discard : 0;
        exact = (mask & bit) ? rules::exactMinimumDeadwood(mask & ~bit, false) : state.MAXDEADWOOD + 1;
    }
    if (exact > state.MAXDEADWOOD) f.settlement = Settlement::None;
}
}  // namespace

KnockFinding evaluateHand(HandState& state, Cards hand, KeepValues& keep) {
    using Test = bool (*)(HandState&, Cards, KeepValues&, KnockFinding&);
    const rules::MeldShapes shapes = possibleShapes(hand);
    const bool fourMeld = shapes.meldOfFour;
    const bool fiveRun = shapes.runOfFive;
    const struct {
        KnockTest id;
        Test test;
        bool possible;
    } tests[] = {
        {KnockTest::CanKnock333, CanKnock333, shapes.disjointMelds >= 3},
        {KnockTest::canKnock541, canKnock541, fiveRun && shapes.disjointMelds >= 2},
        {KnockTest::canKnock532, canKnock532, fiveRun && shapes.disjointMelds >= 2},
        {KnockTest::canKnock442, canKnock442, fourMeld && shapes.disjointMelds >= 2},
        {KnockTest::canKnock433, canKnock433, fourMeld && shapes.disjointMelds >= 2},
        {KnockTest::canKnock33, canKnock33, shapes.disjointMelds >= 2},
        {KnockTest::canKnock551, canKnock551, fiveRun},
        {KnockTest::canKnock5, canKnock5, fiveRun},
        {KnockTest::canKnock4, canKnock4, fourMeld},
        {KnockTest::canKnock3, canKnock3, true},  // also lists the whole hand when nothing melds
    };
    KnockFinding finding;
    for (const auto& t : tests) {
        if (t.possible && t.test(state, hand, keep, finding)) {
            finding.test = t.id;
            break;
        }
    }
    // A test that fails leaves the finding as it was: nothing found.
    holdToTheExactCount(state, hand, finding);
    return finding;
}

}  // namespace opponent
