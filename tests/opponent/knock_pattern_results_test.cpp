// Every knock-pattern test, run on its own over thousands of seeded hands,
// must keep giving exactly the results recorded here: whether it finds its
// shape, the finding, the deadwood lists, the arrangement of the computer's
// hand and its keep values. Any change to a search's order, comparison or
// bookkeeping shows up as a different fingerprint.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "opponent/KnockPatterns.h"
#include "tests/common/Fingerprint.h"

namespace opponent {
namespace {

using testcards::Fingerprint;

// The hands are drawn from the whole deck or from a narrow band of ranks or
// suits, so that every shape, down to three melds of three, turns up often.
std::vector<int> poolFor(int round, std::mt19937_64& random) {
    std::vector<int> pool;
    switch (round % 3) {
        case 0:
            for (int v = 0; v < 52; ++v) pool.push_back(v);
            break;
        case 1: {
            const int low = static_cast<int>(random() % 9);  // five ranks, all suits
            for (int r = low; r < low + 5; ++r)
                for (int s = 0; s < 4; ++s) pool.push_back(r * 4 + s);
            break;
        }
        default: {
            const int a = static_cast<int>(random() % 4);
            const int b = (a + 1 + static_cast<int>(random() % 3)) % 4;
            const int low = static_cast<int>(random() % 7);  // seven ranks of two suits
            for (int r = low; r < low + 7; ++r) pool.push_back(r * 4 + a), pool.push_back(r * 4 + b);
            break;
        }
    }
    std::shuffle(pool.begin(), pool.end(), random);
    return pool;
}

struct Setting {
    rules::HandState state;
    KeepValues keep{};                     // the computer's, parallel to state.cards.computerHand
    std::vector<cards::Card> playersHand;  // evaluated on the player's turn
    int size = 11;
};

Setting settingFor(int round, std::mt19937_64& random) {
    Setting s;
    const std::vector<int> pool = poolFor(round, random);
    const int shape = static_cast<int>(random() % 3);  // ten cards, eleven, or ten with slot 10 empty
    s.size = shape == 0 ? 10 : 11;
    const int dealt = shape == 1 ? 11 : 10;
    rules::HandState& st = s.state;
    st.isComputerTurn = random() % 2 == 0;
    st.mayComputerKnock = random() % 2 == 0;
    st.hasDrawn = random() % 2 == 0;
    st.knockLimit = random() % 3 == 0 ? 0 : 10;
    st.cards.rejectStack.assign(1 + random() % 25, cards::Card::fromValue(0));
    // Keep values left from before: a test that records none must leave them.
    std::vector<cards::Card> dealtCards;
    for (int i = 0; i < dealt; ++i) dealtCards.push_back(cards::Card::fromValue(pool[i]));
    if (st.isComputerTurn) {
        for (int i = 0; i < dealt; ++i) st.cards.computerHand[i] = dealtCards[i];
    } else {
        s.playersHand = dealtCards;
        if (s.size == 11 && dealt == 10) s.playersHand.push_back(cards::Card{});
        std::vector<int> other;
        for (int v = 0; v < 52; ++v) other.push_back(v);
        std::shuffle(other.begin(), other.end(), random);
        for (int i = 0; i < 11; ++i) st.cards.computerHand[i] = cards::Card::fromValue(other[i]);
    }
    for (int16_t& value : s.keep) value = static_cast<int16_t>(random() % 11);
    return s;
}

rules::Cards handOf(Setting& s) {
    if (s.state.isComputerTurn) return {s.state.cards.computerHand.data(), static_cast<size_t>(s.size)};
    return s.playersHand;
}

void addResult(Fingerprint& fp, bool found, const KnockFinding& f, const rules::HandState& st, const KeepValues& keep) {
    fp.add(found);
    fp.add(static_cast<int>(f.test));
    fp.add(f.isGin);
    fp.add(f.k);
    fp.add(static_cast<int>(f.settlement));
    fp.add(f.panelBeforeDiscard);
    fp.addAll(f.meld1);
    fp.addAll(f.meld2);
    fp.addAll(f.meld3);
    fp.addAll(f.leftovers);
    fp.add(f.knockDiscard);
    fp.addAll(f.grouped);
    fp.add(st.mayComputerKnock);
    fp.addAll(st.computerDeadwood);
    fp.addAll(st.playerDeadwood);
    fp.addAll(st.cards.computerHand);
    for (int16_t value : keep) fp.add(value);
}

struct Recorded {
    const char* name;
    KnockTest test;  // None: the whole evaluation
    int found;       // hands on which the test found its shape
    uint64_t fingerprint;
};

TEST(KnockPatternResultsTest, EveryTestKeepsItsRecordedResults) {
    const Recorded recorded[] = {
        {"CanKnock333", KnockTest::CanKnock333, 1197, 0x9b51c2ac161d6ed0ull},
        {"canKnock541", KnockTest::canKnock541, 501, 0x31c8dc364117dc2dull},
        {"canKnock532", KnockTest::canKnock532, 1245, 0x366bfb86aef0da1aull},
        {"canKnock442", KnockTest::canKnock442, 776, 0x6b6e725f1dacf393ull},
        {"canKnock433", KnockTest::canKnock433, 3185, 0x4e0476d18e8f8092ull},
        {"canKnock33", KnockTest::canKnock33, 5384, 0x6495e5cd8db4e79full},
        {"canKnock551", KnockTest::canKnock551, 1476, 0x55fec695a92c6ab9ull},
        {"canKnock5", KnockTest::canKnock5, 1476, 0x55fec695a92c6ab9ull},
        {"canKnock4", KnockTest::canKnock4, 4650, 0x18af4e9248754a08ull},
        {"canKnock3", KnockTest::canKnock3, 7996, 0x8d224bbbeae8b757ull},
        {"evaluateHand", KnockTest::None, 7996, 0x5c493722b539c28full},
    };
    constexpr int kRounds = 10000;
    for (const Recorded& r : recorded) {
        std::mt19937_64 random(20261213);
        Fingerprint fp;
        int found = 0;
        for (int round = 0; round < kRounds; ++round) {
            Setting s = settingFor(round, random);
            KnockFinding f;
            bool ok = false;
            if (r.test != KnockTest::None) {
                ok = runKnockTest(r.test, s.state, handOf(s), s.keep, f);
            } else {
                f = evaluateHand(s.state, handOf(s), s.keep);
                ok = f.test != KnockTest::None;
            }
            found += ok;
            addResult(fp, ok, f, s.state, s.keep);
        }
        EXPECT_EQ(found, r.found) << r.name;
        EXPECT_EQ(fp.value, r.fingerprint) << r.name;
    }
}

}  // namespace
}  // namespace opponent
