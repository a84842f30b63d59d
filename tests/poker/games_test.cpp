/*
 * Tests the catalogue of built-in games and the scoring that uses it: each game's id, key, pays
 * per coin and credits per coin count, then which pay line each hand falls on for every family of
 * hand rules. One test visits all 2,598,960 deals and checks the count per line; another checks
 * hands on the borders between lines. The hold tests play out every draw from the 47 unseen cards
 * by brute force and require holdValues and bestHoldMask to give the same values and the same best
 * hold, and to refuse anything that is not a deal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HandText.h"
#include "poker/Games.h"

namespace poker {
namespace {

using Cards = std::array<int, 5>;

// at() throws if the text holds fewer than five cards, and extra cards are ignored.
Cards cards(const std::string& text) {
    const std::vector<int> v = pokertest::cardsOf(text);
    return {v.at(0), v.at(1), v.at(2), v.at(3), v.at(4)};
}

// Nine games, each at the index of its id, found again by its key, with unique keys, as many lines
// as its rules have captions, and a strategy list only for jacks or better 9/6; key lookup refuses
// the empty string, other case, a trailing space and a family name.
TEST(GamesCatalogue, ListsEveryGameOnceInOrderWithItsKey) {
    const auto& games = allGames();
    ASSERT_EQ(games.size(), 9u);
    std::set<std::string_view> keys;
    for (size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(games[i].id), i);
        EXPECT_EQ(&gameInfo(games[i].id), &games[i]);
        EXPECT_EQ(gameFromKey(games[i].key), games[i].id);
        EXPECT_TRUE(keys.insert(games[i].key).second) << games[i].key;
        EXPECT_EQ(games[i].hasStrategyList, games[i].id == GameId::JacksOrBetter96);
        EXPECT_EQ(games[i].lines.size(), lineCaptions(handRulesOf(games[i].id)).size());
    }
    EXPECT_EQ(games.front().id, kDefaultGame);
    for (std::string_view unknown : {"", "job", "JOB-9-6", "job-9-6 ", "deuces-wild"})
        EXPECT_FALSE(gameFromKey(unknown)) << unknown;
}

// Per-coin pays, best line first; every game's royal lists 250 per coin, whatever its bonus at
// five coins.
TEST(GamesCatalogue, PaysPerCoinAsTheMachinesList) {
    const std::map<GameId, std::vector<int>> pays = {
        {GameId::JacksOrBetter96, {250, 50, 25, 9, 6, 4, 3, 2, 1}},
        {GameId::JacksOrBetter95, {250, 50, 25, 9, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter85, {250, 50, 25, 8, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter75, {250, 50, 25, 7, 5, 4, 3, 2, 1}},
        {GameId::JacksOrBetter65, {250, 50, 25, 6, 5, 4, 3, 2, 1}},
        {GameId::Bonus85, {250, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
        {GameId::DoubleBonus107, {250, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1}},
        {GameId::DoubleDoubleBonus96, {250, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1}},
        {GameId::DeucesWildFull, {250, 200, 25, 15, 9, 5, 3, 2, 2, 1}},
    };
    for (const GameInfo& game : allGames()) {
        std::vector<int> listed;
        for (const PayLine& line : game.lines) listed.push_back(line.perCoin);
        EXPECT_EQ(listed, pays.at(game.id)) << game.key;
    }
}

// The royal pays 250 per coin below kMaxCoins and 4000 at it; other lines pay perCoin x coins. A
// line outside the table pays 0, and any coin count outside the range is paid as kMaxCoins.
TEST(GamesCatalogue, CreditsGrowWithTheCoinsAndTheRoyalJumpsAtFive) {
    for (const GameInfo& game : allGames()) {
        for (int coins = kMinCoins; coins <= kMaxCoins; ++coins) {
            const int royal = coins == kMaxCoins ? 4000 : 250 * coins;
            EXPECT_EQ(creditsFor(game.id, kRoyalLine, coins), royal) << game.key;
            for (size_t line = 1; line < game.lines.size(); ++line)
                EXPECT_EQ(creditsFor(game.id, static_cast<int>(line), coins), game.lines[line].perCoin * coins);
        }
        const int lineCount = static_cast<int>(game.lines.size());
        for (int line : {-1, lineCount, 99}) EXPECT_EQ(creditsFor(game.id, line, 3), 0) << game.key;
        for (int coins : {0, -2, 6}) EXPECT_EQ(creditsFor(game.id, 1, coins), creditsFor(game.id, 1, kMaxCoins));
    }
}

// One pass over all 2,598,960 hands counts the lines of every family, against the
// totals counted by hand from the ranks and suits.
TEST(GameHands, EveryFamilyCountsTheKnownNumberOfHandsPerLine) {
    // One pass feeds each deal to all four families, so the enumeration runs once and not once per
    // game.
    constexpr HandRules kFamilies[] = {HandRules::JacksOrBetter, HandRules::Bonus, HandRules::DoubleDoubleBonus,
                                       HandRules::DeucesWild};
    // Indexed by line + 1, so a hand that pays nothing (line -1) lands in column 0; 16 columns
    // exceed the longest pay table, which has 13 lines.
    std::array<std::array<int64_t, 16>, 4> counts{};  // [family][line + 1]
    Cards h;
    // Each card is above the one before it, so every five-card set is visited once: C(52,5) =
    // 2,598,960 deals.
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                    for (h[4] = h[3] + 1; h[4] < 52; ++h[4])
                        for (size_t f = 0; f < 4; ++f)
                            ++counts[f][static_cast<size_t>(lineOfHand(kFamilies[f], h) + 1)];

    // Nothing first, then the lines best first.
    const std::vector<std::vector<int64_t>> expected = {
        {2'062'860, 4, 36, 624, 3'744, 5'108, 10'200, 54'912, 123'552, 337'920},
        {2'062'860, 4, 36, 48, 144, 432, 3'744, 5'108, 10'200, 54'912, 123'552, 337'920},
        // Four aces with a 2, 3 or 4: 12 fifth cards; four 2s-4s with an ace-4: 3 ranks x 12 fifth cards.
        {2'062'860, 4, 36, 12, 36, 36, 108, 432, 3'744, 5'108, 10'200, 54'912, 123'552, 337'920},
        {2'119'728, 4, 48, 480, 624, 2'068, 31'552, 12'672, 14'472, 62'232, 355'080},
    };
    // The first columns must equal the expected counts, for jacks or better 2,062,860 losers and 4
    // royals up to 337,920 high pairs, summing to 2,598,960, and every column past them must be
    // zero.
    for (size_t f = 0; f < 4; ++f) {
        const std::vector<int64_t> got(counts[f].begin(), counts[f].begin() + static_cast<long>(expected[f].size()));
        EXPECT_EQ(got, expected[f]) << "family " << f;
        EXPECT_EQ(std::count(counts[f].begin() + static_cast<long>(expected[f].size()), counts[f].end(), 0),
                  static_cast<long>(counts[f].size() - expected[f].size()));
    }
}

// Each case names the caption of the line the hand must fall on; the empty caption stands for
// payLineOf returning -1.
TEST(GameHands, BorderHandsFallOnTheirLines) {
    struct Case {
        GameId game;
        const char* hand;
        const char* line;  // caption, or "" for nothing
    };
    const Case cases[] = {
        {GameId::JacksOrBetter96, "AS 2H 3D 4C 5S", "Straight"},
        {GameId::JacksOrBetter96, "JS JH 4D 7C 9S", "Jacks or Better"},
        {GameId::JacksOrBetter96, "TS TH 4D 7C 9S", ""},
        {GameId::JacksOrBetter65, "AS AH AD AC 3S", "Four of a Kind"},
        {GameId::Bonus85, "AS AH AD AC KS", "Four Aces"},
        {GameId::Bonus85, "4S 4H 4D 4C KS", "Four 2s, 3s, 4s"},
        {GameId::Bonus85, "5S 5H 5D 5C KS", "Four 5s thru Kings"},
        {GameId::DoubleBonus107, "2S 2H 2D 2C AS", "Four 2s, 3s, 4s"},
        {GameId::DoubleDoubleBonus96, "AS AH AD AC 4S", "Four Aces with 2, 3 or 4"},
        {GameId::DoubleDoubleBonus96, "AS AH AD AC 5S", "Four Aces"},
        {GameId::DoubleDoubleBonus96, "3S 3H 3D 3C AS", "Four 2s, 3s, 4s with A, 2, 3 or 4"},
        {GameId::DoubleDoubleBonus96, "3S 3H 3D 3C 4S", "Four 2s, 3s, 4s with A, 2, 3 or 4"},
        {GameId::DoubleDoubleBonus96, "3S 3H 3D 3C 5S", "Four 2s, 3s, 4s"},
        {GameId::DoubleDoubleBonus96, "KS KH KD KC AS", "Four 5s thru Kings"},
        {GameId::DeucesWildFull, "AS KS QS JS TS", "Natural Royal Flush"},
        {GameId::DeucesWildFull, "2S 2H 2D 2C KS", "Four Deuces"},
        {GameId::DeucesWildFull, "AS KS 2H JS TS", "Wild Royal Flush"},
        {GameId::DeucesWildFull, "AS 2S 3S 4S 5S", "Straight Flush"},  // the deuce stands for itself
        {GameId::DeucesWildFull, "AH 2S 3H 4H 5H", "Straight Flush"},
        {GameId::DeucesWildFull, "2S 2H 9D 9C 9S", "Five of a Kind"},
        {GameId::DeucesWildFull, "2S 2H 2D 5S 9S", "Straight Flush"},  // the deuces stand for the 6, 7 and 8
        {GameId::DeucesWildFull, "2S 2H 2D 5C 9S", "Four of a Kind"},
        {GameId::DeucesWildFull, "2S 2H 2D 5S KS", "Four of a Kind"},
        {GameId::DeucesWildFull, "2S 9H 9D KC KS", "Full House"},
        {GameId::DeucesWildFull, "2S 9H 9D KC QS", "Three of a Kind"},
        {GameId::DeucesWildFull, "2S 3H 4D 6C 7S", "Straight"},
        {GameId::DeucesWildFull, "2H 3H 9H 6H KH", "Flush"},
        {GameId::DeucesWildFull, "AS AH KD KC 9S", ""},
        {GameId::DeucesWildFull, "2S 3H 4D 8C 9S", ""},
    };
    for (const Case& c : cases) {
        const int line = payLineOf(c.game, cards(c.hand));
        const std::string_view caption = line < 0 ? "" : gameInfo(c.game).lines.at(static_cast<size_t>(line)).caption;
        EXPECT_EQ(caption, c.line) << gameInfo(c.game).key << ": " << c.hand;
    }
    // A card value outside 0-51 makes the hand pay nothing rather than fall on a line.
    EXPECT_EQ(payLineOf(GameId::JacksOrBetter96, {0, 1, 2, 3, 52}), -1);
    EXPECT_EQ(payLineOf(GameId::JacksOrBetter96, {-1, 1, 2, 3, 4}), -1);
}

// How the draws of every hold end, line by line (index line + 1; 0 pays
// nothing), found by playing out every draw from the 47 unseen cards.
struct PlayedOut {
    // lines[mask][line + 1] counts the finished hands of each hold per line, and draws[mask]
    // counts all of them: C(47, 5 - k) for k cards held, so 1,533,939 for holding none and 1 for
    // holding all five.
    std::array<std::array<int64_t, 16>, 32> lines{};
    std::array<int64_t, 32> draws{};
};

// The held cards are packed at the front in slot order, and the recursive fill puts rising unseen
// cards into the rest, so each draw is one combination counted once.
PlayedOut playOutEveryDraw(HandRules rules, const Cards& dealt) {
    std::vector<int> unseen;
    for (int v = 0; v < 52; ++v)
        if (std::find(dealt.begin(), dealt.end(), v) == dealt.end()) unseen.push_back(v);
    PlayedOut played;
    for (unsigned mask = 0; mask < 32; ++mask) {
        Cards hand{};
        int held = 0;
        for (int slot = 0; slot < 5; ++slot)
            if (mask & (1u << slot)) hand[static_cast<size_t>(held++)] = dealt[static_cast<size_t>(slot)];
        // Fills slots held..4 with ascending unseen cards.
        auto fill = [&](auto&& self, int slot, size_t from) -> void {
            if (slot == 5) {
                ++played.lines[mask][static_cast<size_t>(lineOfHand(rules, hand) + 1)];
                ++played.draws[mask];
                return;
            }
            for (size_t i = from; i < unseen.size(); ++i) {
                hand[static_cast<size_t>(slot)] = unseen[i];
                self(self, slot + 1, i + 1);
            }
        };
        // Filling starts at the first free slot, so a hold of all five scores the dealt hand once,
        // untouched.
        fill(fill, held, 0);
    }
    return played;
}

// Expected credits per credit bet of every hold, paid as the game pays at `coins`.
std::array<double, 32> valuesOf(const PlayedOut& played, GameId game, int coins) {
    // Credits summed over the paying lines, divided by the number of draws to give the mean, then
    // by the coins bet: keeping a royal at five coins gives 4000 / 1 / 5 = 800.
    std::array<double, 32> values{};
    for (size_t mask = 0; mask < 32; ++mask) {
        int64_t credits = 0;
        for (size_t line = 1; line < played.lines[mask].size(); ++line)
            credits += played.lines[mask][line] * creditsFor(game, static_cast<int>(line) - 1, coins);
        values[mask] = static_cast<double>(credits) / static_cast<double>(played.draws[mask]) / coins;
    }
    return values;
}

// Each family's hands are played out once and checked in every game of the family.
TEST(GameHoldValues, MatchPlayingOutEveryDraw) {
    struct Case {
        HandRules rules;
        const char* dealt;
    };
    const Case cases[] = {
        {HandRules::JacksOrBetter, "AS KS QS JS 4H"},
        {HandRules::JacksOrBetter, "TS TH 4D 7C JS"},
        {HandRules::JacksOrBetter, "9C TD JH QS 2C"},
        {HandRules::Bonus, "AS AH 3D 7C 9S"},
        {HandRules::Bonus, "4S 4H 4D KC 9S"},
        {HandRules::DoubleDoubleBonus, "AS AH AD 3C 9S"},
        {HandRules::DoubleDoubleBonus, "2S 7H 9D JC KS"},
        {HandRules::DoubleDoubleBonus, "3S 3H 3D 3C KS"},
        {HandRules::DeucesWild, "2S KS QS 7H 4D"},
        {HandRules::DeucesWild, "AS 9H 6D 5C 3S"},
        {HandRules::DeucesWild, "2S 2H 5D 5C JS"},
    };
    // Each hand is played out once and compared with every game using the same rules, at one coin
    // and at five, within 1e-9 per hold.
    for (const Case& c : cases) {
        const Cards dealt = cards(c.dealt);
        const PlayedOut played = playOutEveryDraw(c.rules, dealt);
        for (const GameInfo& game : allGames()) {
            if (handRulesOf(game.id) != c.rules) continue;
            for (int coins : {1, 5}) {
                const std::array<double, 32> exact = holdValues(game.id, dealt, coins);
                const std::array<double, 32> expected = valuesOf(played, game.id, coins);
                for (size_t mask = 0; mask < 32; ++mask)
                    EXPECT_NEAR(exact[mask], expected[mask], 1e-9)
                        << game.key << " " << c.dealt << " at " << coins << " hold " << mask;

                // The best hold: highest value, and among equals the one keeping more cards.
                unsigned best = 0;
                // Among holds within 1e-12 of each other the one keeping more cards wins; if they
                // also keep the same number, the lower mask stays, since masks are tried in rising
                // order.
                for (unsigned mask = 1; mask < 32; ++mask) {
                    const double gain = expected[mask] - expected[best];
                    if (gain > 1e-12 || (gain > -1e-12 && std::popcount(mask) > std::popcount(best))) best = mask;
                }
                EXPECT_EQ(bestHoldMask(game.id, dealt, coins), best) << game.key << " " << c.dealt << " at " << coins;
            }
        }
    }
}

// Keeping the royal is worth 4000 / 5 = 800 per credit at five coins but 1000 / 4 = 250 at four;
// four to the royal gains more than 10 per credit at five coins over one, and nine coins score as
// five.
TEST(GameHoldValues, TheRoyalPaysItsBonusOnlyAtFiveCoins) {
    const Cards royal = cards("AS KS QS JS TS");
    const unsigned keepAll = 0b11111;
    EXPECT_DOUBLE_EQ(holdValues(GameId::JacksOrBetter96, royal, 5)[keepAll], 800.0);
    EXPECT_DOUBLE_EQ(holdValues(GameId::JacksOrBetter96, royal, 4)[keepAll], 250.0);
    // Four to the royal: worth far less per credit when the royal pays only 250 a coin.
    EXPECT_GT(holdValues(GameId::JacksOrBetter96, cards("AS KS QS JS 4H"), 5)[0b01111],
              holdValues(GameId::JacksOrBetter96, cards("AS KS QS JS 4H"), 1)[0b01111] + 10.0);
    // Coins outside 1-5 count as five.
    EXPECT_EQ(holdValues(GameId::Bonus85, royal, 9), holdValues(GameId::Bonus85, royal, 5));
}

// A repeated card, the value 52 or the value -1 each yields all-zero hold values and a best hold
// of 0, keeping nothing.
TEST(GameHoldValues, RefuseWhatIsNotADeal) {
    const std::array<double, 32> kNothingKnown{};
    for (const Cards& bad : {Cards{0, 1, 2, 3, 3}, Cards{0, 1, 2, 3, 52}, Cards{-1, 1, 2, 3, 4}}) {
        EXPECT_EQ(holdValues(GameId::DeucesWildFull, bad, 5), kNothingKnown);
        EXPECT_EQ(bestHoldMask(GameId::DeucesWildFull, bad, 5), 0u);
    }
}

}  // namespace
}  // namespace poker
