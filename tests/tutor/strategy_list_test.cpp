#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <set>
#include <string>

#include "cards/CardText.h"
#include "poker/Games.h"
#include "poker/PayTableFile.h"
#include "poker/PokerHand.h"
#include "poker/analysis/GameTables.h"
#include "tutor/HoldClass.h"
#include "tutor/HoldJudgement.h"
#include "tutor/StrategyGenerator.h"
#include "tutor/StrategyList.h"

namespace tutor {
namespace {

Hand handOf(const std::string& text) {
    Hand hand{};
    size_t slot = 0, start = 0;
    while (slot < hand.size()) {
        const size_t end = text.find(' ', start);
        hand[slot++] = cards::parseCardValue(text.substr(start, end - start)).value();
        start = end + 1;
    }
    return hand;
}

// Every line plays some of the 2,598,960 deals: a list has no line nobody reaches.
void expectEveryLinePlayed(const StrategyList& list) {
    const std::vector<int64_t> deals = dealsPerLine(list);
    for (size_t i = 0; i < deals.size(); ++i)
        EXPECT_GT(deals[i], 0) << poker::gameInfo(list.game).key << ": " << list.lines[i].text;
}

// The words of the widest class a hold belongs to that still names what the case is about.
TEST(HoldClass, DescribesHoldsInTheWordsOfStrategyLists) {
    struct Case {
        poker::HandRules rules;
        const char* dealt;
        unsigned held;
        const char* words;  // the hold's class without penalty cards
    };
    using R = poker::HandRules;
    const Case cases[] = {
        {R::JacksOrBetter, "AS KS QS JS 3D", 0b01111, "4 to a royal flush (A-K-Q-J)"},
        {R::JacksOrBetter, "JS TS 3D 4C 9H", 0b00011, "Suited J-10"},
        {R::JacksOrBetter, "KH QD JC 3D 8S", 0b00111, "K-Q-J unsuited"},
        {R::JacksOrBetter, "5H 6H 7H KD 2C", 0b00111, "3 to a straight flush, fits 3 straights, no high card"},
        {R::JacksOrBetter, "5H 6D 7C 8S KD", 0b01111, "4 to an open straight, no high card"},
        {R::JacksOrBetter, "9H JD QC KS 2D", 0b01111, "4 to an inside straight, 3 high cards"},
        {R::Bonus, "AH AD 3C 7S 9D", 0b00011, "Pair of aces"},
        {R::JacksOrBetter, "4H 4D 3C 7S 9D", 0b00011, "Low pair (2-4)"},
        {R::DeucesWild, "2H 2D 7C 8C 9D", 0b01111, "2 deuces: 4 to an open straight flush"},
        {R::DeucesWild, "2H 2D 2C 8C 9D", 0b00111, "Three deuces"},
        {R::DeucesWild, "2H 5H 5D KS 9D", 0b00111, "1 deuce: Three of a kind"},
        {R::JacksOrBetter, "3H 8D TC KS 6D", 0b00000, "Nothing: draw five new cards"},
        {R::JacksOrBetter, "AS KD QC TC 4H", 0b01111, "4 to a straight, 10 to ace"},
        {R::JacksOrBetter, "8H 8D 8C KS 4D", 0b00111, "Three of a kind"},
        {R::JacksOrBetter, "8H 8D 8C KS 4D", 0b11111, "Three of a kind"},
        {R::DoubleDoubleBonus, "3C 3D 3H 3S 2D", 0b11111, "Four 2s, 3s, 4s with A, 2, 3 or 4"},
        {R::DoubleDoubleBonus, "5H 6H 7H 8H 9H", 0b11111, "Straight flush"},
        {R::DeucesWild, "2S 2H 2D TC TS", 0b11111, "3 deuces: Five of a kind, tens to aces"},
        {R::DeucesWild, "2S 2H 2D 2C TS", 0b01111, "Four deuces"},
    };
    for (const Case& c : cases) {
        const HoldKey key = holdKeyOf(c.rules, handOf(c.dealt), c.held);
        const std::vector<HoldPattern> patterns = patternsOfHold(c.rules, key);
        ASSERT_FALSE(patterns.empty()) << c.dealt;
        std::set<std::string> words;
        for (const HoldPattern& p : patterns) {
            EXPECT_TRUE(p.matchesKey(key)) << c.dealt;
            words.insert(patternText(c.rules, p));
        }
        EXPECT_TRUE(words.count(c.words)) << c.dealt << " has no line '" << c.words << "'";
    }
}

// A finished hand's classes name it, never a line above or beside it.
TEST(HoldClass, FinishedHandsAreNamedForWhatTheyAre) {
    struct Case {
        poker::HandRules rules;
        const char* dealt;
        unsigned held;
        const char* wrong;
    };
    using R = poker::HandRules;
    const Case cases[] = {
        {R::JacksOrBetter, "8H 8D 8C KS 4D", 0b00111, "Straight or better"},
        {R::DoubleDoubleBonus, "5H 6H 7H 8H 9H", 0b11111, "Four aces or better"},
        {R::DoubleDoubleBonus, "3C 3D 3H 3S 2D", 0b11111, "Four aces or better"},
        {R::JacksOrBetter, "AS KD QC TC 4H", 0b01111, "4 cards unsuited"},
    };
    for (const Case& c : cases) {
        const HoldKey key = holdKeyOf(c.rules, handOf(c.dealt), c.held);
        for (const HoldPattern& p : patternsOfHold(c.rules, key)) {
            const std::string words = patternText(c.rules, p);
            EXPECT_EQ(words.find(c.wrong), std::string::npos) << c.dealt << ": " << words;
        }
    }
}

TEST(HoldClass, KeptPairAndKickerBelongsToNoLine) {
    const HoldKey key = holdKeyOf(poker::HandRules::JacksOrBetter, handOf("KH KD AC 7S 9D"), 0b00111);
    EXPECT_TRUE(patternsOfHold(poker::HandRules::JacksOrBetter, key).empty());
}

// Every built-in game's short list meets its bound, scored afresh over every deal.
TEST(StrategyLists, EveryGamesShortListIsWithinItsBound) {
    for (int i = 0; i < poker::kBuiltInGameCount; ++i) {
        const auto game = static_cast<poker::GameId>(i);
        const StrategyList& list = strategyListFor(game, ListKind::Short);
        const std::string key(poker::gameInfo(game).key);
        const bool wild = poker::handRulesOf(game) == poker::HandRules::DeucesWild;
        EXPECT_LE(list.lines.size(), static_cast<size_t>(wild ? kLongestGroupedShortList : kLongestShortList)) << key;
        EXPECT_NEAR(list.optimalReturn, optimalReturnOf(game), 1e-9) << key;
        const double scored = scoreStrategyList(list, 2);
        EXPECT_NEAR(scored, list.listReturn, 1e-9) << key;
        EXPECT_GE(scored, list.optimalReturn - 0.002) << key;
        std::set<std::string> words;
        for (const StrategyLine& line : list.lines)
            EXPECT_TRUE(words.insert(line.text).second) << key << ": " << line.text;
        EXPECT_EQ(list.lines.back().text, "Nothing: draw five new cards") << key;
        expectEveryLinePlayed(list);
    }
}

// The list's plays of finished hands are listed under their own name or a
// "<line> or better" that truly holds them, never a line they do not reach.
TEST(StrategyLists, FinishedHandsPlayUnderLinesThatHoldThem) {
    struct Case {
        poker::GameId game;
        const char* dealt;
        const char* name;
        const char* wrong;
    };
    using G = poker::GameId;
    const Case cases[] = {
        {G::JacksOrBetter96, "8H 8D 8C KS 4D", "Three of a kind", "Straight or better"},
        {G::DoubleDoubleBonus96, "5H 6H 7H 8H 9H", "Straight flush", "Four aces or better"},
        {G::DoubleDoubleBonus96, "3C 3D 3H 3S 2D", "Four 2s, 3s, 4s with A, 2, 3 or 4", "Four aces or better"},
    };
    const std::set<std::string> holding = {"Three of a kind or better", "Two pair or better", "High pair or better",
                                           "Full house or better",      "Flush or better",    "Straight or better"};
    for (const Case& c : cases)
        for (ListKind kind : {ListKind::Generated, ListKind::Short}) {
            const StrategyList& list = strategyListFor(c.game, kind);
            const ListPlay play = list.playFor(handOf(c.dealt));
            ASSERT_GE(play.line, 0) << c.dealt;
            const std::string& text = list.lines[static_cast<size_t>(play.line)].text;
            EXPECT_TRUE(text == c.name || holding.count(text)) << c.dealt << ": " << text;
            EXPECT_NE(text, c.wrong) << c.dealt;
        }
}

// Both Deuces Wild lists go by the deuces kept, four first; no list breaks
// a pat five of a kind of tens to aces.
TEST(StrategyLists, DeucesWildListIsGroupedByDeuces) {
    for (ListKind kind : {ListKind::Generated, ListKind::Short}) {
        const StrategyList& list = strategyListFor(poker::GameId::DeucesWildFull, kind);
        int deuces = 4;
        for (const StrategyLine& line : list.lines) {
            const int kept = deucesOfClass(line.pattern);
            ASSERT_GE(kept, 0) << line.text;
            EXPECT_LE(kept, deuces) << line.text;
            deuces = kept;
        }
        EXPECT_EQ(list.lines.front().text, "Four deuces");
        EXPECT_EQ(list.playFor(handOf("2S 2H 2D TC TS")).heldMask, 0b11111u);
        EXPECT_EQ(list.playFor(handOf("2S 2H 2D AC AS")).heldMask, 0b11111u);
    }
}

// Double Bonus 10/7 takes tens of seconds to rank; a stop asked at any stage
// (before the start, while the deals are valued, while the classes are ranked)
// ends it long before that, and nothing half-made is kept.
TEST(StrategyLists, AStopEndsAGenerationSoonAndKeepsNothing) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kPromptly = std::chrono::seconds(5);  // generous on a loaded machine
    poker::PayTableDefinition table = poker::payTableOf(poker::GameId::DoubleBonus107);
    table.name = "Double Bonus stopped early";  // its own game: never made by another test
    const auto game = poker::registerCustomGame(table);
    ASSERT_TRUE(game);
    poker::analysis::drawTablesFor(*game);  // shared tables, built before and without a stop
    for (int afterMs : {0, 400, 3000}) {
        std::stop_source stop;
        if (afterMs == 0) stop.request_stop();
        auto making = std::async(std::launch::async,
                                 [&] { return &strategyListFor(*game, ListKind::Generated, stop.get_token()); });
        if (afterMs > 0) {
            ASSERT_EQ(making.wait_for(std::chrono::milliseconds(afterMs)), std::future_status::timeout)
                << "made too soon to stop";
            stop.request_stop();
        }
        const auto asked = Clock::now();
        EXPECT_EQ(making.wait_for(kPromptly), std::future_status::ready) << "stopped after " << afterMs << " ms";
        EXPECT_THROW(making.get(), ListCancelled) << afterMs;
        EXPECT_LT(Clock::now() - asked, kPromptly) << afterMs;
        EXPECT_EQ(keptStrategyList(*game, ListKind::Generated), nullptr) << afterMs;
        EXPECT_EQ(keptStrategyList(*game, ListKind::Short), nullptr) << afterMs;
    }
}

TEST(StrategyLists, ThePlayIsTheFirstLineAnyHoldMatches) {
    const StrategyList& list = strategyListFor(poker::GameId::JacksOrBetter96, ListKind::Generated);
    const Hand royalDraw = handOf("AS KS QS JS 3D");
    const ListPlay play = list.playFor(royalDraw);
    EXPECT_EQ(play.heldMask, 0b01111u);
    EXPECT_EQ(list.lineOfHold(royalDraw, play.heldMask), play.line);
    EXPECT_TRUE(list.holdsOfLine(royalDraw, play.line) & (1u << play.heldMask));
    for (unsigned mask = 0; mask < 32; ++mask) {
        const int line = list.lineOfHold(royalDraw, mask);
        EXPECT_TRUE(line < 0 || line >= play.line) << mask;
    }
    // Trash draws five: the last line.
    const ListPlay trash = list.playFor(handOf("3H 8D TC 5S 6D"));
    EXPECT_EQ(trash.heldMask, 0u);
    EXPECT_EQ(trash.line, static_cast<int>(list.lines.size()) - 1);
}

// Where one wide line would hold the worse of two draws, the full list splits
// it: the suited pair to a royal comes between the unsuited high cards with
// and without an ace.
TEST(StrategyLists, FullListPlaysTheBetterOfTwoDrawsAWideLineWouldMerge) {
    struct Case {
        poker::GameId game;
        const char* dealt;
        unsigned best;  // the hold worth most
    };
    const Case cases[] = {
        {poker::GameId::JacksOrBetter96, "AH QD TD 5C 7S", 0b00110},  // suited Q-10, not unsuited A-Q
        {poker::GameId::JacksOrBetter96, "KH QD JC 5C 7S", 0b00111},  // K-Q-J unsuited
    };
    for (const Case& c : cases) {
        const Hand dealt = handOf(c.dealt);
        const std::array<double, 32> values = poker::holdValues(c.game, dealt, poker::kMaxCoins);
        ASSERT_EQ(std::ranges::max_element(values) - values.begin(), c.best) << c.dealt;
        const StrategyList& list = strategyListFor(c.game, ListKind::Generated);
        const ListPlay play = list.playFor(dealt);
        EXPECT_EQ(play.heldMask, c.best) << c.dealt << ": " << list.lines[static_cast<size_t>(play.line)].text;
    }
}

TEST(StrategyLists, WrittenListKeepsItsLinesAndScoresAsBefore) {
    EXPECT_EQ(listKindsOf(poker::GameId::JacksOrBetter96).front(), ListKind::Written);
    EXPECT_EQ(listKindsOf(poker::GameId::DeucesWildFull).front(), ListKind::Generated);
    const StrategyList& written = strategyListFor(poker::GameId::JacksOrBetter96, ListKind::Written);
    EXPECT_EQ(keptStrategyList(poker::GameId::JacksOrBetter96, ListKind::Written), &written);
    ASSERT_EQ(written.lines.size(), 21u);
    EXPECT_EQ(written.lines[4].text, "4 To a Royal ");
    // The return of the list played by its best accepted hold, as vp-analyze --game reports it.
    EXPECT_NEAR(written.listReturn, 0.993315, 5e-7);
    const ListPlay pair = written.playFor(handOf("JH JD 3C 7S 9D"));
    EXPECT_EQ(pair.heldMask, 0b00011u);
    EXPECT_EQ(written.lines[static_cast<size_t>(pair.line)].text, "High Pair");
}

// Keeping a paying pair with its three odd cards matches the pair's line but
// is worth less than the pair alone: the list refuses it.
TEST(JudgeByList, RefusesAWorseHoldOfTheWinningLine) {
    const poker::GameId game = poker::GameId::DoubleDoubleBonus96;
    const StrategyList& list = strategyListFor(game, ListKind::Generated);
    const Hand cards = handOf("JH JS 4D 7C 9S");
    const poker::PokerHand dealt = poker::handFromValues(cards);
    EXPECT_TRUE(judgeByList(list, dealt, 0b00011, game, 5).accepted);
    const HoldJudgement allFive = judgeByList(list, dealt, 0b11111, game, 5);
    EXPECT_FALSE(allFive.accepted);
    EXPECT_EQ(allFive.bestMask, 0b00011u);
}

}  // namespace
}  // namespace tutor
