#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"
#include "tests/common/TestCards.h"

namespace rules {
namespace {

using testcards::hand;

uint64_t maskOf(const std::string& text) { return cardMask(hand(text)); }

std::string textOf(uint64_t mask) { return mask == 0 ? "-" : cards::cardsText(cardsOfMask(mask)); }

// --- Worked hands ---

struct SettleCase {
    const char* name;
    const char* knocker;
    const char* defender;
    HandEnd end;
    int knockerDeadwood;
    int defenderDeadwood;
    const char* laidOff;  // "-" for none
    int points;
};

class SettleCases : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleCases, CountsBothSidesByTheirBestArrangement) {
    const SettleCase& c = GetParam();
    const SettledHand s = settleHand(maskOf(c.knocker), maskOf(c.defender));
    EXPECT_EQ(s.end, c.end);
    EXPECT_EQ(s.knockerDeadwood, c.knockerDeadwood);
    EXPECT_EQ(s.defenderDeadwood, c.defenderDeadwood);
    EXPECT_EQ(textOf(s.laidOff), c.laidOff);
    EXPECT_EQ(s.points, c.points);
}

INSTANTIATE_TEST_SUITE_P(Hands, SettleCases,
                         ::testing::Values(
                             // A-2-3 of spades and the three 8s leave 11, whatever the order of the cards.
                             SettleCase{"BestArrangementNotFirstFound", "AC AD 2S 3S 4H 5C 8C 8S AS 8D",
                                        "KH KD QC JS 9H 9D 7C 6H 4D 2C", HandEnd::Knock, 11, 77, "-", 66},
                             // The 8 and then the 9 extend 5-6-7; the fourth 3 joins the group.
                             SettleCase{"ChainedLayOffAndFourthOfAGroup", "5S 6S 7S 3H 3D 3C KH KS KD AC",
                                        "8S 9S 3S 4H 6C 7D 9D TH JC QH", HandEnd::Knock, 1, 56, "3S 8S 9S", 55},
                             // The 9 joins the defender's own group of nines; the 8 alone goes on the run.
                             SettleCase{"DefenderMeldsBeforeLayingOff", "5S 6S 7S 8C 8H 8D AC AD 2H 3C",
                                        "8S 9S 9H 9D KC QC JH 4D 5D 6C", HandEnd::Knock, 7, 45, "8S", 38},
                             // A card two away from a run goes only with the card between.
                             SettleCase{"NoGapInALayOff", "5S 6S 7S 3H 3D 3C KH KS KD AC",
                                        "9S 4H 6C 7D 9D TH JC QH 2D AH", HandEnd::Knock, 1, 68, "-", 67},
                             // Nothing lays off on gin, though the 8S would fit.
                             SettleCase{"NothingLaysOffOnGin", "4S 5S 6S 7S 3H 3D 3C KH KS KD",
                                        "8S 9H 4H 6C 7D 9D TH JC QH 2D", HandEnd::Gin, 0, 75, "-", 100},
                             // Runs of five and five are gin.
                             SettleCase{"RunsOfFiveAndFive", "AS 2S 3S 4S 5S 6H 7H 8H 9H TH",
                                        "KC QC 9C 8D 7D 4C 3D 2C AC 6D", HandEnd::Gin, 0, 39, "-", 64},
                             // Equal counts undercut.
                             SettleCase{"EqualCountsUndercut", "5S 6S 7S 3H 3D 3C KH KS KD 6D",
                                        "AS 2S 3S 4D 4C 4H 8C 8H 8D 6C", HandEnd::Undercut, 6, 6, "-", 25},
                             // Eleven cards: the knocker lets go the card that leaves the least.
                             SettleCase{"ElevenCardsDiscardTheBest", "2S 3S 4S 3H 3D JC QC KC AH AD 9H",
                                        "3C 5S 6S KH QD 9C 8D 7H 2D 4C", HandEnd::Knock, 8, 61, "3C", 53}),
                         [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

TEST(SettleHand, KnockerKeepsTheEqualArrangementThatLeavesTheDefenderMost) {
    // 2-3-4 of spades with the 3H and 3D: the run or the group of threes
    // leaves 6 either way. The group lets only the 3C lay off; the run would
    // take the 5S and 6S.
    const SettledHand s = settleHand(maskOf("2S 3S 4S 3H 3D JC QC KC AH AD"), maskOf("3C 5S 6S KH QD 9C 8D 7H 2D 4C"));
    EXPECT_EQ(s.knockerDeadwood, 8);
    EXPECT_EQ(textOf(s.knockerUnmelded), "AH AD 2S 4S");
    EXPECT_EQ(s.defenderDeadwood, 61);
    EXPECT_EQ(textOf(s.laidOff), "3C");
    // Against the 3C and the AS the run lets less go (the ace, not the 3).
    const SettledHand other =
        settleHand(maskOf("2S 3S 4S 3H 3D JC QC KC AH AD"), maskOf("3C AS TH KH QD 9H 8D 7H 2D 4C"));
    EXPECT_EQ(textOf(other.knockerUnmelded), "AH AD 3H 3D");
    EXPECT_EQ(textOf(other.laidOff), "AS");
    EXPECT_EQ(other.defenderDeadwood, 63);
}

TEST(SettleHand, EachLaidOffCardGoesToTheMeldItJoins) {
    // The 8S and 9S chain onto 5-6-7S, the 3S completes the threes, the KC
    // the kings; the knocker's melds travel with the result.
    const SettledHand s = settleHand(maskOf("5S 6S 7S 3H 3D 3C KH KS KD AC"), maskOf("8S 9S 3S KC 6C 7D 9D TH JC QH"));
    ASSERT_EQ(textOf(s.laidOff), "3S 8S 9S KC");
    const std::vector<uint64_t> byMeld = layOffsByMeld(s.knockerMelds, s.laidOff);
    ASSERT_EQ(byMeld.size(), s.knockerMelds.size());
    std::map<std::string, std::string> taken;
    for (size_t i = 0; i < byMeld.size(); ++i) taken[textOf(s.knockerMelds[i])] = textOf(byMeld[i]);
    EXPECT_EQ(taken[textOf(maskOf("5S 6S 7S"))], "8S 9S");
    EXPECT_EQ(taken[textOf(maskOf("3H 3D 3C"))], "3S");
    EXPECT_EQ(taken[textOf(maskOf("KH KS KD"))], "KC");
    EXPECT_EQ(std::accumulate(byMeld.begin(), byMeld.end(), uint64_t{0}, std::bit_or<>()), s.laidOff);
    EXPECT_EQ(resultOf(s, Side::Player).knockerMelds, s.knockerMelds);
    // Nothing laid off, nothing taken.
    EXPECT_EQ(layOffsByMeld(s.knockerMelds, 0), std::vector<uint64_t>(s.knockerMelds.size(), 0));
}

TEST(SettleHand, ResultCarriesTheSidesAndTheCards) {
    const SettledHand s = settleHand(maskOf("5S 6S 7S 3H 3D 3C KH KS KD AC"), maskOf("8S 9S 3S 4H 6C 7D 9D TH JC QH"));
    const HandResult r = resultOf(s, Side::Computer);
    EXPECT_EQ(r.end, HandEnd::Knock);
    EXPECT_EQ(r.knocker, Side::Computer);
    EXPECT_EQ(r.winner, Side::Computer);
    EXPECT_EQ(cards::cardsText(r.laidOff), "3S 8S 9S");
    EXPECT_EQ(cards::cardsText(r.knockerUnmelded), "AC");
    EXPECT_EQ(r.points, 55);
    const HandResult undercut = resultOf(
        settleHand(maskOf("5S 6S 7S 3H 3D 3C KH KS KD 6D"), maskOf("AS 2S 3S 4D 4C 4H 8C 8H 8D 6C")), Side::Player);
    EXPECT_EQ(undercut.winner, Side::Computer);
    EXPECT_EQ(undercut.points, 25);
}

// --- An independent count by brute force, simple on purpose ---

struct Plain {
    int rank;
    int suit;
};

int value(const Plain& c) { return std::min(c.rank, 10); }

std::vector<Plain> plain(uint64_t mask) {
    std::vector<Plain> out;
    for (int v = 0; v < 52; ++v) {
        if (mask >> v & 1) out.push_back({v / 4 + 1, v % 4});
    }
    return out;
}

bool sameRank(const std::vector<Plain>& cs) {
    return std::all_of(cs.begin(), cs.end(), [&](const Plain& c) { return c.rank == cs[0].rank; });
}

bool isMeld(std::vector<Plain> cs) {
    if (cs.size() < 3) return false;
    if (sameRank(cs)) return cs.size() <= 4;
    if (!std::all_of(cs.begin(), cs.end(), [&](const Plain& c) { return c.suit == cs[0].suit; })) return false;
    std::sort(cs.begin(), cs.end(), [](const Plain& a, const Plain& b) { return a.rank < b.rank; });
    for (size_t i = 1; i < cs.size(); ++i) {
        if (cs[i].rank != cs[i - 1].rank + 1) return false;
    }
    return true;
}

using Meld = std::vector<Plain>;

// Every set of disjoint melds of the cards, given as lists of card indexes.
void arrangements(const std::vector<Plain>& cards,
                  const std::function<void(const std::vector<Meld>&, const std::vector<Plain>&)>& visit) {
    const int n = static_cast<int>(cards.size());
    std::vector<unsigned> melds;
    for (unsigned subset = 1; subset < (1u << n); ++subset) {
        if (std::popcount(subset) < 3) continue;
        Meld m;
        for (int i = 0; i < n; ++i) {
            if (subset >> i & 1) m.push_back(cards[i]);
        }
        if (isMeld(m)) melds.push_back(subset);
    }
    std::function<void(size_t, unsigned, std::vector<Meld>&)> walk = [&](size_t from, unsigned used,
                                                                         std::vector<Meld>& chosen) {
        std::vector<Plain> left;
        for (int i = 0; i < n; ++i) {
            if (!(used >> i & 1)) left.push_back(cards[i]);
        }
        visit(chosen, left);
        for (size_t k = from; k < melds.size(); ++k) {
            if (melds[k] & used) continue;
            Meld m;
            for (int i = 0; i < n; ++i) {
                if (melds[k] >> i & 1) m.push_back(cards[i]);
            }
            chosen.push_back(m);
            walk(k + 1, used | melds[k], chosen);
            chosen.pop_back();
        }
    };
    std::vector<Meld> chosen;
    walk(0, 0, chosen);
}

int sum(const std::vector<Plain>& cs) {
    int total = 0;
    for (const Plain& c : cs) total += value(c);
    return total;
}

// What the defender's leftovers still count after laying off: each knocker's
// run grows card by card at its ends, each group of three takes its fourth.
// Laying a card off never hurts, so every card that fits goes; a card that
// fits in two places is tried in each.
struct Run {
    int suit, low, high;
};

int layOff(std::vector<Plain> left, std::vector<Run> runs, const std::vector<int>& openGroups) {
    for (size_t i = 0; i < left.size(); ++i) {
        const Plain c = left[i];
        std::vector<int> places;  // -1 a group, else the run's index
        if (std::find(openGroups.begin(), openGroups.end(), c.rank) != openGroups.end()) places.push_back(-1);
        for (size_t r = 0; r < runs.size(); ++r) {
            if (runs[r].suit == c.suit && (c.rank == runs[r].low - 1 || c.rank == runs[r].high + 1)) {
                places.push_back(static_cast<int>(r));
            }
        }
        if (places.empty()) continue;
        std::vector<Plain> rest = left;
        rest.erase(rest.begin() + static_cast<long>(i));
        int best = 1000;
        for (int place : places) {
            std::vector<Run> grown = runs;
            if (place >= 0) {
                Run& run = grown[static_cast<size_t>(place)];
                run.low = std::min(run.low, c.rank);
                run.high = std::max(run.high, c.rank);
            }
            best = std::min(best, layOff(rest, grown, openGroups));
        }
        return best;
    }
    return sum(left);
}

int afterLayOffs(const std::vector<Meld>& knockerMelds, const std::vector<Plain>& left) {
    std::vector<Run> runs;
    std::vector<int> openGroups;
    for (const Meld& m : knockerMelds) {
        if (sameRank(m)) {
            if (m.size() == 3) openGroups.push_back(m[0].rank);
            continue;
        }
        int low = 14, high = 0;
        for (const Plain& c : m) low = std::min(low, c.rank), high = std::max(high, c.rank);
        runs.push_back({m[0].suit, low, high});
    }
    return layOff(left, runs, openGroups);
}

struct Brute {
    int knocker = 0;
    int defender = 0;
};

Brute bruteTen(uint64_t knocker, uint64_t defender) {
    const std::vector<Plain> k = plain(knocker), d = plain(defender);
    int least = 1000;
    arrangements(k,
                 [&](const std::vector<Meld>&, const std::vector<Plain>& left) { least = std::min(least, sum(left)); });
    Brute best{least, -1};
    arrangements(k, [&](const std::vector<Meld>& melds, const std::vector<Plain>& left) {
        if (sum(left) != least) return;
        int defenderLeast = 1000;
        arrangements(d, [&](const std::vector<Meld>&, const std::vector<Plain>& dl) {
            defenderLeast = std::min(defenderLeast, least == 0 ? sum(dl) : afterLayOffs(melds, dl));
        });
        best.defender = std::max(best.defender, defenderLeast);
    });
    return best;
}

Brute brute(uint64_t knocker, uint64_t defender) {
    if (std::popcount(knocker) != 11) return bruteTen(knocker, defender);
    Brute best{1000, -1};
    for (int v = 0; v < 52; ++v) {
        if (!(knocker >> v & 1)) continue;
        const Brute b = bruteTen(knocker & ~(uint64_t{1} << v), defender);
        if (b.knocker < best.knocker || (b.knocker == best.knocker && b.defender > best.defender)) best = b;
    }
    return best;
}

// Two hands from the deck, or from its low ranks only, where melds crowd.
std::pair<uint64_t, uint64_t> randomPair(std::mt19937_64& random, int ranks, int knockerCards) {
    std::vector<int> deck(ranks * 4);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    uint64_t knocker = 0, defender = 0;
    for (int i = 0; i < knockerCards; ++i) knocker |= uint64_t{1} << deck[i];
    for (int i = knockerCards; i < knockerCards + 10; ++i) defender |= uint64_t{1} << deck[i];
    return {knocker, defender};
}

void expectConsistent(const SettledHand& s, uint64_t knocker, uint64_t defender) {
    // Every card in exactly one place, every meld a meld.
    uint64_t knockerCards = s.knockerUnmelded | (s.knockDiscard >= 0 ? uint64_t{1} << s.knockDiscard : 0);
    for (uint64_t m : s.knockerMelds) {
        EXPECT_TRUE(isMeld(plain(m)));
        EXPECT_EQ(knockerCards & m, 0u);
        knockerCards |= m;
    }
    EXPECT_EQ(knockerCards, knocker);
    uint64_t defenderCards = s.defenderUnmelded | s.laidOff;
    for (uint64_t m : s.defenderMelds) {
        EXPECT_TRUE(isMeld(plain(m)));
        EXPECT_EQ(defenderCards & m, 0u);
        defenderCards |= m;
    }
    EXPECT_EQ(defenderCards, defender);
    EXPECT_EQ(sum(plain(s.knockerUnmelded)), s.knockerDeadwood);
    EXPECT_EQ(sum(plain(s.defenderUnmelded)), s.defenderDeadwood);
    if (s.end == HandEnd::Gin) {
        EXPECT_EQ(s.laidOff, 0u);
    }
}

TEST(SettleHand, AgreesWithBruteForceOnRandomAndMeldHeavyPairs) {
    std::mt19937_64 random(20261213);
    struct Kind {
        int ranks;
        int knockerCards;
        int pairs;
    };
    // The whole deck; ranks up to 6 and up to 8, where most cards meld; eleven-card knockers.
    for (const Kind kind : {Kind{13, 10, 1000}, Kind{6, 10, 700}, Kind{8, 10, 700}, Kind{6, 11, 200}}) {
        for (int i = 0; i < kind.pairs; ++i) {
            const auto [knocker, defender] = randomPair(random, kind.ranks, kind.knockerCards);
            const SettledHand s = settleHand(knocker, defender);
            const Brute b = brute(knocker, defender);
            ASSERT_EQ(s.knockerDeadwood, b.knocker) << textOf(knocker) << " | " << textOf(defender);
            ASSERT_EQ(s.defenderDeadwood, b.defender) << textOf(knocker) << " | " << textOf(defender);
            const HandEnd end = b.knocker == 0           ? HandEnd::Gin
                                : b.knocker < b.defender ? HandEnd::Knock
                                                         : HandEnd::Undercut;
            ASSERT_EQ(s.end, end);
            expectConsistent(s, knocker, defender);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace rules
