// Hands judged and scored by their best arrangement, through the engine and
// its fake table.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "EngineTest.h"
#include "FakeTable.h"
#include "table/ScoreSheetText.h"

namespace play {
namespace {

using testing::FakeTable;
using testing::panel;
using testing::useDebugDeal;
using testing::value;

// The computer: three melds and the 5C; it draws the AC and knocks with 1.
// The player's 8S and 9S extend the computer's 5-6-7 of spades, the 3S joins its threes.
constexpr const char* kLayOffDeal = "5S 6S 7S 3H 3D 3C KH KS KD 5C  8S 9S 3S 4H 6C 7D 9D TH JC QH  2C AH AC";
// The player: 2-3-4 of spades with the 3H and 3D (a run or a group, 6 either
// way), the clubs J-Q-K and two aces; the 9H comes from the Deck.
constexpr const char* kChoiceDeal = "3C 5S 6S KH QD 9C 8D 7H 2D 4C  2S 3S 4S 3H 3D JC QC KC AH AD  TD 9H";

class ExactCountTest : public testing::EngineTest {
protected:
    ExactCountTest() : EngineTest("exact-count-") {}
    const rules::HandResult& result() const { return *game.lastResult(); }
    // The computer knocks after the player draws and lets the drawn card go.
    void letTheComputerKnock() { playerDrawsAndThrowsIt(); }
};

// The player's ten cards and the card drawn; the limit message names the
// deadwood of the best arrangement after the best discard.
struct LimitCase {
    const char* ten;
    const char* drawn;
    int deadwood;
};

class KnockLimit : public ExactCountTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(KnockLimit, TheMessageCountsTheBestArrangement) {
    const LimitCase& c = GetParam();
    deal(std::string("KC KD QC 2H 3C 4D 6C 9C AH 5S  ") + c.ten + "  TC " + c.drawn);
    game.drawFromDeck();
    EXPECT_FALSE(game.knockOffer().has_value());
    EXPECT_EQ(table.status.find("here to knock"), std::string::npos);
    game.knock();
    ASSERT_EQ(table.messages.size(), 1u);
    EXPECT_EQ(table.messages[0],
              "Your current preference setting for Gin Rummy is (standard).\r\nYou can knock with 10 deadwood or "
              "less.\r\n Your current deadwood count is " +
                  std::to_string(c.deadwood));
    EXPECT_FALSE((game.phase() == Phase::HandOver));
}

INSTANTIATE_TEST_SUITE_P(
    Hands, KnockLimit,
    ::testing::Values(
        // The same cards in two orders: A-2-3 of spades and the three 8s leave 11 once the queen goes.
        LimitCase{"AC AD 2S 3S 4H 5C 8C 8S AS 8D", "QS", 11}, LimitCase{"AS 2S 3S 8C 8S 8D AC AD 4H 5C", "QS", 11},
        // The run 8 to Q of spades leaves 40; the shapes the computer looks for leave 48.
        LimitCase{"5D 9S TD 8C 8S 7D JH QS TH TS", "JS", 40}));

// Dealt hands without deadwood are gin at once, whatever the shape.
class DealtGin : public ExactCountTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DealtGin, SettlesAtTheDeal) {
    // The computer's 6-7-8 of diamonds melds; the rest counts 39.
    deal(std::string("KC QC 9C 8D 7D 4C 3D 2C AC 6D  ") + GetParam() + "  JD QH");
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(result().end, rules::HandEnd::Gin);
    EXPECT_EQ(result().knocker, rules::Side::Player);
    EXPECT_EQ(result().defenderDeadwood, 39);
    EXPECT_TRUE(result().laidOff.empty());
    EXPECT_EQ(panel(game).knock, "You Knock Gin");
    EXPECT_EQ(panel(game).total, "64 ");
    EXPECT_EQ(game.playerBank, 64);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DealtGin,
                         ::testing::Values("AS 2S 3S 4S 5S 6H 7H 8H 9H TH",    // runs of five and five
                                           "AS 2S 3S 4S 5S 6S 7H 8H 9H TH"));  // runs of six and four

TEST_F(ExactCountTest, TheDefenderLaysOffChainedOntoARunAndOntoAGroup) {
    deal(kLayOffDeal);
    letTheComputerKnock();
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(result().end, rules::HandEnd::Knock);
    EXPECT_EQ(result().knocker, rules::Side::Computer);
    EXPECT_EQ(result().knockerDeadwood, 1);
    EXPECT_EQ(result().defenderDeadwood, 56);
    EXPECT_EQ(cards::cardsText(result().laidOff), "3S 8S 9S");
    EXPECT_EQ(result().points, 55);
    EXPECT_EQ(result().computerBankChange, 55);
    const table::ScoreSheetText shown = panel(game);
    EXPECT_EQ(shown.yourDeadwood, "56 ");
    EXPECT_EQ(shown.computerDeadwood, "1 ");
    EXPECT_EQ(shown.total, "55 ");
    EXPECT_EQ(game.computerBank, 55);
    // The table inverts what still counts; the laid-off cards are kept apart.
    std::vector<int> counted;
    int laidOff = 0;
    for (const cards::Card& c : state().playerDeadwood) {
        if (c.rank > 0) counted.push_back(c.value);
        if (c.value == -1) ++laidOff;
    }
    std::sort(counted.begin(), counted.end());
    std::vector<int> expected;
    for (const char* card : {"4H", "6C", "7D", "9D", "TH", "JC", "QH"}) expected.push_back(value(card));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(laidOff, 3);
    ASSERT_EQ(state().computerDeadwood.size(), 1u);
    EXPECT_EQ(state().computerDeadwood[0].value, value("AC"));
}

TEST_F(ExactCountTest, TheKnockerKeepsTheArrangementThatLeavesTheDefenderMost) {
    // The group of threes lets only the 3C lay off (61 left); the run would take the 5S and 6S (53).
    deal(kChoiceDeal);
    game.drawFromDeck();
    EXPECT_EQ(table.status, "Click here to knock (deadwood 8)");
    ASSERT_TRUE(game.knockOffer().has_value());
    const rules::HandResult offered = *game.knockOffer();
    EXPECT_EQ(offered.defenderDeadwood, 61);
    EXPECT_EQ(cards::cardsText(offered.laidOff), "3C");

    game.acceptKnockOffer();
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_FALSE(game.knockOffer().has_value());
    EXPECT_EQ(result().end, rules::HandEnd::Knock);
    EXPECT_EQ(result().points, 53);
    EXPECT_EQ(result().laidOff.size(), 1u);
    EXPECT_EQ(result().playerBankChange, 53);
    EXPECT_EQ(cards::cardsText(result().knockerUnmelded), "AH AD 2S 4S");
    EXPECT_EQ(panel(game).computerDeadwood, "61 ");
    EXPECT_EQ(panel(game).yourDeadwood, "8 ");
    EXPECT_EQ(panel(game).total, "53 ");
    EXPECT_EQ(game.playerBank, 53);
    EXPECT_EQ(state().cards.rejectStack.back().value, value("9H"));
}

TEST_F(ExactCountTest, TheOfferEndsWithTheDiscardAndTheStatusLineIsNotAskedAgain) {
    deal(kChoiceDeal);
    game.drawFromDeck();
    ASSERT_TRUE(game.knockOffer().has_value());
    game.discard(cards::kDrawnSlot);
    EXPECT_FALSE(game.knockOffer().has_value());
    ASSERT_FALSE((game.phase() == Phase::HandOver));
    // The offer's words on the status line knock no more once the offer is gone.
    table.status = "Click here to knock (deadwood 8)";
    game.acceptKnockOffer();
    EXPECT_FALSE((game.phase() == Phase::HandOver));
    EXPECT_TRUE(table.messages.empty());
}

// A bank that would pass the 32-bit limit stays as it was and an overflow is logged.
struct BankCase {
    const char* name;
    bool playerKnocks;  // else the computer knocks on kLayOffDeal
    int32_t start;
    bool fits;
};

class BankLimit : public ExactCountTest, public ::testing::WithParamInterface<BankCase> {};

TEST_P(BankLimit, StaysWithinThirtyTwoBits) {
    const BankCase& c = GetParam();
    int32_t& bank = c.playerKnocks ? game.playerBank : game.computerBank;
    bank = c.start;
    failureExpected = !c.fits;
    if (c.playerKnocks) {
        deal(kChoiceDeal);
        game.drawFromDeck();
        game.knock();
    } else {
        deal(kLayOffDeal);
        letTheComputerKnock();
    }
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    const int points = c.playerKnocks ? 53 : 55;
    const int32_t change = c.playerKnocks ? result().playerBankChange : result().computerBankChange;
    if (c.fits) {
        EXPECT_EQ(bank, std::numeric_limits<int32_t>::max());
        EXPECT_EQ(change, points);
        EXPECT_EQ(log_.logged(), "");
    } else {
        EXPECT_EQ(bank, c.start);
        EXPECT_EQ(change, 0);
        EXPECT_NE(log_.logged().find("theErrNum-6]"), std::string::npos) << log_.logged();
    }
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Banks, BankLimit,
                         ::testing::Values(BankCase{"PlayerReachesTheLimit", true, kMax - 53, true},
                                           BankCase{"PlayerWouldPassIt", true, kMax - 52, false},
                                           BankCase{"ComputerReachesTheLimit", false, kMax - 55, true},
                                           BankCase{"ComputerWouldPassIt", false, kMax - 2, false}),
                         [](const ::testing::TestParamInfo<BankCase>& info) { return std::string(info.param.name); });

TEST_F(ExactCountTest, TheManualCorrectionStopsAtTheLimitToo) {
    failureExpected = true;
    // The correction is made on the panel of a settled hand: a dealt gin.
    deal("AS 3D 5C 6H 8S TC JH KS 4H 9H  2H 2S 2D 7H 7S 7D QH QS QD QC  3H 9C");
    ASSERT_EQ(game.phase(), Phase::HandOver);
    game.computerBank = std::numeric_limits<int32_t>::min();
    game.adjustDeadwood(-1);
    EXPECT_EQ(game.computerBank, std::numeric_limits<int32_t>::min());
    EXPECT_NE(log_.logged().find("theErrNum-6]"), std::string::npos);
}

// --- The panel's texts from a result ---

struct PanelCase {
    const char* name;
    rules::HandEnd end;
    rules::Side knocker;
    int knockerDeadwood;
    int defenderDeadwood;
    int points;
    const char* knockerUnmelded;
    table::ScoreSheetText expected;  // the six settlement labels
};

class PanelTexts : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelTexts, AreWrittenFromTheResult) {
    const PanelCase& c = GetParam();
    rules::HandResult r;
    r.end = c.end;
    r.knocker = c.knocker;
    r.knockerDeadwood = c.knockerDeadwood;
    r.defenderDeadwood = c.defenderDeadwood;
    r.points = c.points;
    if (*c.knockerUnmelded) r.knockerUnmelded = *cards::parseCards(c.knockerUnmelded);
    ScoreSheet sheet;
    sheet.settlement = r;
    const table::ScoreSheetText shown = table::scoreSheetText(sheet);
    EXPECT_EQ(shown.knock, c.expected.knock);
    EXPECT_EQ(shown.gin, c.expected.gin);
    EXPECT_EQ(shown.undercut, c.expected.undercut);
    EXPECT_EQ(shown.yourDeadwood, c.expected.yourDeadwood);
    EXPECT_EQ(shown.computerDeadwood, c.expected.computerDeadwood);
    EXPECT_EQ(shown.total, c.expected.total);
}

table::ScoreSheetText labels(const char* knock, const char* gin, const char* undercut, const char* yours,
                             const char* computers, const char* total) {
    table::ScoreSheetText p;
    p.knock = knock;
    p.gin = gin;
    p.undercut = undercut;
    p.yourDeadwood = yours;
    p.computerDeadwood = computers;
    p.total = total;
    return p;
}

using rules::HandEnd;
using rules::Side;

INSTANTIATE_TEST_SUITE_P(Results, PanelTexts,
                         ::testing::Values(PanelCase{"ComputerKnocks", HandEnd::Knock, Side::Computer, 4, 15, 11, "4H",
                                                     labels("Computer Knocks", " 0", " 0", "15 ", "4 ", "11 ")},
                                           PanelCase{"ComputerUndercut", HandEnd::Undercut, Side::Computer, 6, 6, 25,
                                                     "6C", labels("Computer Knocks", " 0", " 25", "6 ", "6 ", "-25")},
                                           PanelCase{"ComputerGin", HandEnd::Gin, Side::Computer, 0, 30, 55, "",
                                                     labels("Computer Knocks Gin", " 25", " 0", "30 ", " 0", "55 ")},
                                           PanelCase{"PlayerGin", HandEnd::Gin, Side::Player, 0, 12, 37, "",
                                                     labels("You Knock Gin", " 25", " 0", " 0", "12 ", "37 ")},
                                           PanelCase{"PlayerKnocksWithOneCourtCard", HandEnd::Knock, Side::Player, 10,
                                                     20, 10, "KH",
                                                     labels("You Knock", " 0", " 0", " 10", "20 ", "10 ")},
                                           PanelCase{"PlayerUndercutByMore", HandEnd::Undercut, Side::Player, 9, 5, 29,
                                                     "4H 5C", labels("You Knock", " 0", " 25", "9 ", "5 ", "-29")}),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play
