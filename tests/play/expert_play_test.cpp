// The Expert computer, the hint and match play, through the real engine and
// the fake table.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "FakeTable.h"
#include "opponent/Classic.h"
#include "opponent/Expert.h"
#include "play/HeadToHead.h"
#include "play/Hint.h"
#include "play/SelfPlay.h"

namespace play {
namespace {

using opponent::bitOf;
using opponent::Seat;
using testing::cardsInPlay;
using testing::FakeTable;
using testing::fullDeck;
using testing::panel;
using testing::useDebugDeal;
using testing::value;

// The computer holds A-2-3 of hearts, 4-5-6 of spades, three sevens and the
// KS; the player nothing that melds. The player draws card 21 from the Deck
// and throws it; the computer then sees it as the upcard and may draw card 22.
std::string expertDeal(const char* playersThrow, const char* computersDraw) {
    return std::string("AH 2H 3H 4S 5S 6S 7D 7C 7H KS  9S 9D JH JD QS QH 3C 5C 8D TC  KC ") + playersThrow + " " +
           computersDraw;
}

class ExpertPlayTest : public testing::EngineTest {
protected:
    ExpertPlayTest() : EngineTest("engine-expert-") {}
    void SetUp() override {
        EngineTest::SetUp();
        game.options().difficulty = Difficulty::Expert;
    }
};

TEST_F(ExpertPlayTest, PassesAnUpcardThatOnlyPairsAHighCardAndKnocksWithTheExactCount) {
    deal(expertDeal("KD", "2S"));
    playerDrawsAndThrowsIt();
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_TRUE(game.memory().of(Seat::Computer).passed & bitOf(value("KD")));
    EXPECT_FALSE(game.memory().of(Seat::Computer).taken & bitOf(value("KD")));
    EXPECT_EQ(panel(game).knock, table::texts::kComputerKnocks);
    EXPECT_EQ(state().cards.rejectStack.back().value, value("KS"));  // the knock's throw
    ASSERT_TRUE(game.lastResult());
    const rules::HandResult& r = *game.lastResult();
    EXPECT_EQ(r.knocker, rules::Side::Computer);
    EXPECT_EQ(r.knockerDeadwood, 2);
    EXPECT_EQ(r.end, rules::HandEnd::Knock);
    EXPECT_EQ(r.points, r.defenderDeadwood - 2);
    EXPECT_EQ(game.computerBank, r.points);
    // The unmelded card shows as the computer's deadwood.
    ASSERT_EQ(state().computerDeadwood.size(), 1u);
    EXPECT_EQ(state().computerDeadwood[0].value, value("2S"));
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(ExpertPlayTest, TakesTheUpcardThatCompletesAMeldAndGoesGinWithTheBonus) {
    deal(expertDeal("4H", "2S"));
    playerDrawsAndThrowsIt();
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_TRUE(game.memory().of(Seat::Computer).taken & bitOf(value("4H")));
    EXPECT_EQ(panel(game).knock, table::texts::kComputerKnocksGin);
    EXPECT_EQ(panel(game).gin, " 25");
    EXPECT_EQ(state().cards.rejectStack.back().value, value("KS"));
    ASSERT_TRUE(game.lastResult());
    EXPECT_EQ(game.lastResult()->end, rules::HandEnd::Gin);
    EXPECT_EQ(game.lastResult()->points, 25 + game.lastResult()->defenderDeadwood);
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(ExpertPlayTest, TheClassicComputerStaysTheDefault) {
    GinGame fresh;
    EXPECT_EQ(fresh.options().difficulty, Difficulty::Classic);
    EXPECT_NE(dynamic_cast<opponent::ClassicStrategy*>(fresh.computerStrategy()), nullptr);
    game.options().difficulty = Difficulty::Classic;
    EXPECT_NE(dynamic_cast<opponent::ClassicStrategy*>(game.computerStrategy()), nullptr);
    game.options().difficulty = Difficulty::Expert;
    EXPECT_NE(dynamic_cast<opponent::ExpertStrategy*>(game.computerStrategy()), nullptr);
}

TEST_F(ExpertPlayTest, MemoryRecordsWhatEachSideTookPassedAndThrew) {
    deal(expertDeal("KD", "QD"));
    const int upcard = value("KC");
    game.takeUpcard();  // the player takes the KC
    const int thrown = state().cards.playerHand[0].value;
    game.discard(0);
    const opponent::SeatRecord& player = game.memory().of(Seat::Player);
    EXPECT_EQ(player.taken, bitOf(upcard));
    EXPECT_EQ(player.discarded, bitOf(thrown));
    EXPECT_EQ(player.known(), bitOf(upcard));
    // The computer's turn followed: it passed on the player's throw or took it.
    const opponent::SeatRecord& computer = game.memory().of(Seat::Computer);
    EXPECT_TRUE((computer.passed | computer.taken) & bitOf(thrown));
    EXPECT_NE(computer.discarded, 0u);
    // A new hand forgets.
    game.newHand();
    EXPECT_EQ(game.memory().of(Seat::Player).taken, 0u);
}

// The hint in the player's seat: the same table of deals, what it advises,
// and that asking changes nothing.
TEST_F(ExpertPlayTest, HintAdvisesWithoutChangingTheGame) {
    struct Case {
        const char* deal;
        bool drawFirst;
        Hint::Action expected;
        const char* card;  // the card meant, or "" for none
    };
    // The player holds A-2-3 of hearts, 4-5-6 of spades, two sevens and two
    // kings; the cases give the upcard and the top of the Deck.
    const char* playerMelds = "9S 9D JH JD QS QH 3C 5C 8D TC  AH 2H 3H 4S 5S 6S 7D 7C KH KS  ";
    const std::vector<Case> cases = {
        {"7H 8C", false, Hint::Action::TakeUpcard, "7H"},
        {"QD 8C", false, Hint::Action::DrawFromDeck, ""},
        {"QD 8C", true, Hint::Action::Discard, ""},
        {"QD 7H", true, Hint::Action::Knock, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deal) + (c.drawFirst ? " after the draw" : ""));
        deal(std::string(playerMelds) + c.deal);
        if (c.drawFirst) game.drawFromDeck();
        const rules::HandState before = state();
        const std::string status = table.status;
        const Hint hint = expertHint(game);
        EXPECT_EQ(hint.action, c.expected);
        if (*c.card) {
            EXPECT_EQ(hint.value, value(c.card));
        }
        if (c.drawFirst) {
            ASSERT_GE(hint.slot, 0);
            EXPECT_EQ(state().cards.playerHand[hint.slot].value, hint.value);
        }
        EXPECT_EQ((game.phase() == Phase::PlayerDiscards), before.hasDrawn);
        EXPECT_EQ(state().cards.rejectStack.size(), before.cards.rejectStack.size());
        EXPECT_EQ(state().cards.dealDeck.size(), before.cards.dealDeck.size());
        EXPECT_EQ(table.status, status);
        for (int i = 0; i < cards::kHandSlots; ++i) {
            EXPECT_EQ(state().cards.playerHand[i].value, before.cards.playerHand[i].value);
        }
    }
}

TEST_F(ExpertPlayTest, NoHintWhileItIsNotThePlayersMove) {
    EXPECT_EQ(expertHint(game).action, Hint::Action::None);  // nothing dealt yet
    deal(expertDeal("4H", "2S"));
    playerDrawsAndThrowsIt();  // the computer went gin
    EXPECT_EQ(expertHint(game).action, Hint::Action::None);
}

// Whole hands against the Expert in every variant: every card in one place,
// the banks move once per hand, nothing gets stuck.
TEST(ExpertSelfPlayTest, InvariantsHoldThroughoutManyHands) {
    for (Variant variant : {Variant::Simple, Variant::Standard, Variant::Oklahoma}) {
        SCOPED_TRACE(static_cast<int>(variant));
        SelfPlay play(77 + static_cast<int>(variant), variant);
        play.game().options().difficulty = Difficulty::Expert;
        long steps = 0;
        uint64_t serial = 0;
        int settlements = 0;
        play.game().setResultListener([&](const rules::HandResult&) { ++settlements; });
        const auto check = [&](const GinGame& g) {
            ++steps;
            if (g.handSerial() != serial) {
                serial = g.handSerial();
                settlements = 0;
            }
            // The computer's drawn slot holds a stale copy once it has thrown;
            // a gin on eleven cards keeps it as the eleventh.
            const bool computerGin = g.phase() == Phase::HandOver && panel(g).knock == table::texts::kComputerKnocksGin;
            const bool accounted = cardsInPlay(g) == fullDeck() || (computerGin && cardsInPlay(g, true) == fullDeck());
            ASSERT_TRUE(accounted) << "step " << steps;
            ASSERT_LE(settlements, 1) << "step " << steps;
        };
        const SelfPlayStats stats = play.run(150, check);
        EXPECT_EQ(stats.hands, 150);
        EXPECT_EQ(stats.stuck, 0);
        if (variant == Variant::Simple) {
            EXPECT_EQ(stats.computerKnocks + stats.computerUndercut, 0);
        }
    }
}

// Every pairing plays on the referee; the sides' counts add up.
TEST(MatchTest, EveryPairingPlaysAndItsCountsAddUp) {
    const Contender all[] = {Contender::Classic, Contender::Expert, Contender::Greedy};
    for (Contender a : all) {
        for (Contender b : all) {
            SCOPED_TRACE(std::string(contenderName(a)) + " against " + contenderName(b));
            const MatchResult m = playMatch(a, b, 30, 5);
            EXPECT_EQ(m.hands, 30);
            EXPECT_EQ(m.a.handsWon + m.b.handsWon + m.ties, 30);
            for (const MatchSide* side : {&m.a, &m.b}) {
                EXPECT_EQ(side->gins + side->knocks + side->undercuts, side->handsWon);
            }
            EXPECT_LE(m.shareLow, m.shareA);
            EXPECT_LE(m.shareA, m.shareHigh);
            if (m.a.points + m.b.points > 0) {
                EXPECT_DOUBLE_EQ(m.shareA, double(m.a.points) / double(m.a.points + m.b.points));
            }
        }
    }
}

TEST(MatchTest, TheSameSeedPlaysTheSameMatchAndSidesSwapCleanly) {
    const MatchResult first = playMatch(Contender::Expert, Contender::Classic, 60, 11);
    const MatchResult again = playMatch(Contender::Expert, Contender::Classic, 60, 11);
    EXPECT_EQ(first.a.points, again.a.points);
    EXPECT_EQ(first.b.points, again.b.points);
    // The contenders take the same seats whichever is named first, so naming
    // the Classic first only swaps the columns.
    const MatchResult swapped = playMatch(Contender::Classic, Contender::Expert, 60, 11);
    EXPECT_EQ(swapped.a.points, first.b.points);
    EXPECT_EQ(swapped.b.points, first.a.points);
}

TEST(MatchTest, ExpertOutscoresClassicAndGreedy) {
    for (Contender other : {Contender::Classic, Contender::Greedy}) {
        SCOPED_TRACE(contenderName(other));
        const MatchResult m = playMatch(Contender::Expert, other, 600, 21);
        EXPECT_GT(m.shareA, 0.5);
    }
}

TEST(MatchTest, ContenderNames) {
    EXPECT_EQ(contenderNamed("expert"), Contender::Expert);
    EXPECT_EQ(contenderNamed("classic"), Contender::Classic);
    EXPECT_EQ(contenderNamed("greedy"), Contender::Greedy);
    EXPECT_EQ(contenderNamed("Expert"), std::nullopt);
    EXPECT_EQ(contenderNamed(""), std::nullopt);
}

}  // namespace
}  // namespace play
