#include <gtest/gtest.h>

#include "EngineTest.h"
#include "FakeTable.h"

namespace play {
namespace {

using testing::cardsInPlay;
using testing::FakeTable;
using testing::fullDeck;
using testing::panel;
using testing::useDebugDeal;
using testing::value;

// The computer holds nothing that melds; the player three groups and a 4;
// the upcard is the 3H and the 9C lies on top of the Deck.
constexpr const char* kPlayerKnockDeal = "AS 3D 5C 6H 8S TC JH KS 4H 9H  2H 2S 2D 7H 7S 7D QH QS QD 4C  3H 9C";
// The computer holds three groups and the 5C; the player nothing that melds.
// The player draws the AH, the computer the AC.
constexpr const char* kComputerKnockDeal = "3H 3S 3D 8H 8S 8D KH KS KD 5C  AS 2D 4H 6C 7S 9D TH JC QS 5H  2C AH AC";

class HandFlowTest : public testing::EngineTest {
protected:
    HandFlowTest() : EngineTest("engine-flow-") {}
};

TEST_F(HandFlowTest, PlayerDrawsKnocksAndScores) {
    deal(kPlayerKnockDeal);
    EXPECT_EQ(table.status, table::texts::kPlayerStarts);
    EXPECT_EQ(table.caption, "Welcome  Guest");
    EXPECT_EQ(state().cards.dealDeck.size(), 31u);
    EXPECT_TRUE(game.isHandInProgress());

    game.drawFromDeck();
    EXPECT_TRUE((game.phase() == Phase::PlayerDiscards));
    EXPECT_EQ(table.status, "Click here to knock (deadwood 4)");
    EXPECT_FALSE(table.panelVisible);

    game.acceptKnockOffer();
    const table::ScoreSheetText shown = panel(game);
    EXPECT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_FALSE(game.isHandInProgress());
    EXPECT_TRUE(table.panelVisible);
    EXPECT_EQ(shown.knock, "You Knock");
    EXPECT_EQ(shown.gin, " 0");
    EXPECT_EQ(shown.undercut, " 0");
    EXPECT_EQ(shown.yourDeadwood, "4 ");
    EXPECT_EQ(shown.computerDeadwood, "66 ");
    EXPECT_EQ(shown.total, "62 ");
    EXPECT_EQ(table.status, "You Knock");  // the offer is gone once taken
    EXPECT_EQ(game.playerBank, 62);
    EXPECT_EQ(game.computerBank, 0);
    EXPECT_EQ(shown.statsWon, "62 ");
    EXPECT_EQ(shown.statsLost, "0 ");
    EXPECT_EQ(shown.statsWonPercent, "100.0%");
    EXPECT_FALSE(shown.statsBehind);
    EXPECT_EQ(state().cards.rejectStack.back().value, value("9C"));
    EXPECT_EQ(table.sounds.back(), "wavs/pokerwin1.wav");
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(HandFlowTest, ComputerKnocksAfterThePlayersDiscard) {
    deal(kComputerKnockDeal);
    game.drawFromDeck();
    game.discard(cards::kDrawnSlot);

    const table::ScoreSheetText shown = panel(game);
    EXPECT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(table.status, "Computer Knocks");
    EXPECT_EQ(shown.knock, "Computer Knocks");
    EXPECT_EQ(shown.yourDeadwood, "64 ");
    EXPECT_EQ(shown.computerDeadwood, "1 ");
    EXPECT_EQ(shown.total, "63 ");
    EXPECT_EQ(game.computerBank, 63);
    EXPECT_EQ(game.playerBank, 0);
    EXPECT_TRUE(shown.statsBehind);
    // The knock discards the 5C; the computer keeps its groups and the ace.
    EXPECT_EQ(state().cards.rejectStack.back().value, value("5C"));
    EXPECT_EQ(cardsInPlay(game), fullDeck());
    const std::vector<std::string> losing = {"wavs/wrong.wav", "wavs/lost1.wav", "wavs/lost2.wav"};
    EXPECT_NE(std::find_first_of(table.sounds.begin(), table.sounds.end(), losing.begin(), losing.end()),
              table.sounds.end());
    EXPECT_FALSE(table.sounder.undercutFile.empty());
}

TEST_F(HandFlowTest, AComputerGinPaysTheComputer25AndThePlayersDeadwood) {
    // The computer draws the KC to its three groups and goes gin, discarding the QC.
    deal("3H 3S 3D 8H 8S 8D KH KS KD QC  AS 2D 4H 6C 7S 9D TH JC QS 5H  2C AH KC");
    game.drawFromDeck();
    game.discard(cards::kDrawnSlot);

    const table::ScoreSheetText shown = panel(game);
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(shown.knock, table::texts::kComputerKnocksGin);
    EXPECT_EQ(shown.gin, " 25");
    EXPECT_EQ(shown.yourDeadwood, "64 ");
    EXPECT_EQ(shown.computerDeadwood, " 0");
    EXPECT_EQ(shown.total, "89 ");
    EXPECT_EQ(game.computerBank, 89);
    EXPECT_EQ(game.playerBank, 0);
    EXPECT_EQ(shown.statsLost, "89 ");
    // Ten cards meld: the QC is thrown as with any knock, the KC joins the kings.
    EXPECT_EQ(state().cards.rejectStack.back().value, value("QC"));
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(HandFlowTest, ASingleCourtCardOfDeadwoodShowsAsTen) {
    // Three groups and the QC; the computer draws the JC and knocks with 10, discarding the queen.
    deal("3H 3S 3D 8H 8S 8D KH KS KD QC  AS 2D 4H 6C 7S 9D TH JD QS 5H  2C AH JC");
    game.drawFromDeck();
    game.discard(cards::kDrawnSlot);
    EXPECT_EQ(panel(game).knock, "Computer Knocks");
    EXPECT_EQ(panel(game).computerDeadwood, " 10");
    EXPECT_EQ(panel(game).total, "54 ");
    EXPECT_EQ(state().cards.rejectStack.back().value, value("QC"));
}

TEST_F(HandFlowTest, AComputerKnockThatIsUndercutCostsTheComputer25) {
    // The computer knocks with the 6C (discarding the QC it drew) against the
    // player's 6D: equal counts undercut the knocker.
    deal("3H 3S 3D 8H 8S 8D KH KS KD 6C  AS AD AC 4H 5H 6H 9S TS JS 6D  2C 9C QC");
    table.sounder.undercutFile = "wavs/doh.wav";
    game.drawFromDeck();
    game.discard(cards::kDrawnSlot);

    const table::ScoreSheetText shown = panel(game);
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(shown.knock, "Computer Knocks");
    EXPECT_EQ(shown.yourDeadwood, "6 ");
    EXPECT_EQ(shown.computerDeadwood, "6 ");
    EXPECT_EQ(shown.undercut, " 25");
    EXPECT_EQ(shown.total, "-25");
    EXPECT_EQ(game.computerBank, -25);
    EXPECT_EQ(game.playerBank, 0);
    EXPECT_NE(std::find(table.sounds.begin(), table.sounds.end(), "wavs/doh.wav"), table.sounds.end());
    EXPECT_EQ(state().cards.rejectStack.back().value, value("QC"));
}

TEST_F(HandFlowTest, APlayerKnockThatIsUndercutScoresNothing) {
    // The player knocks with 9 against the computer's 9.
    deal("3H 3S 3D 8H 8S 8D KH KS KD 9H  2H 2S 2D 7H 7S 7D QH QS QD 9C  AC KC");
    game.drawFromDeck();
    EXPECT_EQ(table.status, "Click here to knock (deadwood 9)");
    game.knock();
    EXPECT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(panel(game).undercut, " 25");
    EXPECT_EQ(panel(game).total, "-25");
    EXPECT_EQ(game.playerBank, 0);
    EXPECT_EQ(game.computerBank, 0);
    EXPECT_EQ(panel(game).statsWonPercent, "\u2013");  // no points yet on either side: no share
    EXPECT_FALSE(game.isHandInProgress());
}

TEST_F(HandFlowTest, TheOpenerAlternatesWhateverTheOutcome) {
    game.newHand();
    EXPECT_EQ(table.statuses.back(), table::texts::kPlayerStarts);
    EXPECT_FALSE((game.phase() == Phase::ComputerTurn));
    game.newHand();
    EXPECT_NE(std::find(table.statuses.begin(), table.statuses.end(), table::texts::kComputerStarts),
              table.statuses.end());
    if (!(game.phase() == Phase::HandOver)) {
        // The computer's opening turn has been played: it drew and discarded.
        EXPECT_FALSE((game.phase() == Phase::ComputerTurn));
        EXPECT_EQ(state().cards.dealDeck.size() + state().cards.rejectStack.size(), 33u);
        EXPECT_EQ(cardsInPlay(game), fullDeck());
        // Once the computer has opened, the status line asks the player to draw.
        EXPECT_EQ(table.statuses.back(), table::texts::kPlayerStarts);
    }
    table.statuses.clear();
    game.newHand();
    EXPECT_EQ(table.statuses.back(), table::texts::kPlayerStarts);
}

TEST_F(HandFlowTest, RefusedDrawsChangeNothing) {
    deal(kComputerKnockDeal);
    game.drawFromDeck();
    const rules::HandState before = state();
    const table::ScoreSheetText panelBefore = panel(game);

    game.drawFromDeck();  // a second draw
    game.takeUpcard();
    EXPECT_EQ(state().cards.dealDeck.size(), before.cards.dealDeck.size());
    EXPECT_EQ(state().cards.rejectStack.size(), before.cards.rejectStack.size());
    EXPECT_EQ(state().cards.playerHand[10].value, before.cards.playerHand[10].value);

    EXPECT_EQ(panel(game).total, panelBefore.total);

    // During the computer's turn a click must not evaluate the player's cards
    // as the computer's: the engine is busy with the turn and refuses it.
    int refusals = 0;
    table.onPause = [&] {
        if (game.phase() != Phase::ComputerTurn) return;
        const std::vector<cards::Card> deadwood = state().computerDeadwood;
        const size_t deck = state().cards.dealDeck.size();
        EXPECT_EQ(game.takeUpcard().refusal, Refusal::Busy);
        EXPECT_EQ(game.drawFromDeck().refusal, Refusal::Busy);
        EXPECT_EQ(state().computerDeadwood.size(), deadwood.size());
        for (size_t i = 0; i < deadwood.size(); ++i) {
            EXPECT_EQ(state().computerDeadwood[i].value, deadwood[i].value);
        }
        EXPECT_EQ(state().cards.dealDeck.size(), deck);
        ++refusals;
    };
    game.discard(cards::kDrawnSlot);
    EXPECT_GT(refusals, 0);
}

TEST_F(HandFlowTest, ASettledHandIsNeverScoredAgain) {
    deal(kPlayerKnockDeal);
    game.drawFromDeck();
    game.knock();
    ASSERT_EQ(game.playerBank, 62);
    game.drawFromDeck();
    game.takeUpcard();
    game.knock();
    game.knock();
    game.knock();
    EXPECT_EQ(game.playerBank, 62);
    EXPECT_EQ(game.computerBank, 0);
}

struct KnockRefusal {
    const char* name;
    Variant variant;
    const char* deal;
    bool draw;
    const char* message;
};

TEST_F(HandFlowTest, KnockCommandsOutsideTheLimitExplainWhy) {
    const KnockRefusal cases[] = {
        {"before_drawing", Variant::Standard, kPlayerKnockDeal, false, "Knock before you discard"},
        {"simple", Variant::Simple, "AS 3D 5C 6H 8S TC JH KS 4H 9H  2H 2S 2D 7H 7S 7D QH QS QD 3C  3H 9C", true,
         "Your current preference setting for Gin Rummy is (simple).\r\nYou can only Knock Gin."},
        {"standard", Variant::Standard, "AS 3D 4C 6H 8S TC JH KS 4H 9H  2H 2S 2D 7H 7S 7D 5C 9C JD QC  3H KH", true,
         "Your current preference setting for Gin Rummy is (standard).\r\nYou can knock with 10 deadwood or "
         "less.\r\n Your current deadwood count is 34"},
        {"oklahoma", Variant::Oklahoma, "AS 3D 4C 6H 8S TC JH KS 4H 9H  2H 2S 2D 7H 7S 7D 5C 9C JD QC  3H KH", true,
         "Your current preference setting for Gin Rummy is (Oklahoma).\r\nYou can knock with 3 deadwood or "
         "less.\r\n Your current deadwood count is 34"},
    };
    for (const KnockRefusal& c : cases) {
        table.messages.clear();
        game.setVariant(c.variant);
        deal(c.deal);
        if (c.draw) game.drawFromDeck();
        game.knock();
        ASSERT_EQ(table.messages.size(), 1u) << c.name;
        EXPECT_EQ(table.messages[0], c.message) << c.name;
        EXPECT_FALSE((game.phase() == Phase::HandOver)) << c.name;
    }
}

TEST_F(HandFlowTest, OklahomaUpcardSetsTheKnockLimit) {
    game.setVariant(Variant::Oklahoma);
    const std::pair<const char*, int> cases[] = {{"KD", 10}, {"AD", 1}, {"7C", 7}};
    for (const auto& [upcard, limit] : cases) {
        deal((std::string("2H 4S 6D 8C TH QS KH 3C 5S 9D  AS 3D 5C 6H 8S TC JH KS 4H 9H  ") + upcard).c_str());
        EXPECT_EQ(state().knockLimit, limit) << upcard;
    }
    // After the discard the status names the variant and its limit once.
    deal("2H 4S 6D 8C TH QS KH 3C 5S 9D  AS 3D 5C 6H 8S TC JH KS 4H 9H  7C");
    game.drawFromDeck();
    game.discard(cards::kDrawnSlot);
    EXPECT_NE(std::find(table.statuses.begin(), table.statuses.end(), "Playing Oklahoma Gin Rummy..7 or less to knock"),
              table.statuses.end());
}

TEST_F(HandFlowTest, TheDiscardHintComesOnceAfterADeckDrawAndEachDiscardNamesTheVariant) {
    const auto count = [&](const std::string& text) {
        return std::count(table.statuses.begin(), table.statuses.end(), text);
    };
    game.computerStartsNext = false;
    deal("2H 4S 6D 8C TH QS KH 3C 5S 9D  AS 3D 5C 6H 8S TC JH KS 4H 9H  7C");
    game.takeUpcard();  // the upcard: no hint
    EXPECT_EQ(count(table::texts::kDiscardHint), 0);
    game.discard(cards::kDrawnSlot);
    EXPECT_EQ(count("Playing Standard Gin Rummy."), 1);
    ASSERT_FALSE((game.phase() == Phase::HandOver));

    game.drawFromDeck();
    EXPECT_EQ(table.status, table::texts::kDiscardHint);
    game.discard(cards::kDrawnSlot);
    EXPECT_EQ(count("Playing Standard Gin Rummy."), 2);  // shown again once the hint replaced it
    ASSERT_FALSE((game.phase() == Phase::HandOver));
    game.drawFromDeck();
    EXPECT_EQ(count(table::texts::kDiscardHint), 1);  // once in a run

    game.setVariant(Variant::Simple);
    game.computerStartsNext = false;
    deal("2H 4S 6D 8C TH QS KH 3C 5S 9D  AS 3D 5C 6H 8S TC JH KS 4H 9H  7C");
    game.drawFromDeck();
    game.discard(cards::kDrawnSlot);
    EXPECT_EQ(table.statuses.back(), "Playing Simple Gin Rummy.");
}

TEST_F(HandFlowTest, TheDeckRunningOutOffersATieAndTheComputerEndsIt) {
    deal(kComputerKnockDeal);
    // Leave three cards in the Deck, the AH still on top.
    auto& deck = game.positionForSetUp().cards.dealDeck;
    deck.erase(deck.begin(), deck.end() - 3);
    answers = {false, false, false};
    game.drawFromDeck();
    answerQuestion();
    ASSERT_EQ(table.questions.size(), 1u);
    EXPECT_EQ(table.questions[0],
              "Start a new game...?|The Deck is down to 2 cards.\r\nThe game is a tie\r\nStart a new game?");
    EXPECT_TRUE(game.isDeckOut());
    EXPECT_FALSE((game.phase() == Phase::HandOver));
    EXPECT_EQ(deck.size(), 2u);

    // Further clicks on either pile draw nothing but ask again.
    const size_t reject = state().cards.rejectStack.size();
    game.drawFromDeck();
    answerQuestion();
    game.takeUpcard();
    answerQuestion();
    ASSERT_EQ(table.questions.size(), 3u);
    EXPECT_EQ(table.questions[1], table.questions[0]);
    EXPECT_EQ(table.questions[2], "Start a new game...?|The game is a tie..");
    EXPECT_EQ(deck.size(), 2u);
    EXPECT_EQ(state().cards.rejectStack.size(), reject);

    // The computer will not draw from the last cards: the hand is a tie, nobody scores.
    game.discard(cards::kDrawnSlot);
    EXPECT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(table.messages, std::vector<std::string>{"The game is a tie"});
    EXPECT_EQ(game.computerBank, 0);
    EXPECT_EQ(game.playerBank, 0);
}

TEST_F(HandFlowTest, TheComputerNeverDrawsOneOfTheLastThreeCards) {
    deal(kComputerKnockDeal);
    auto& deck = game.positionForSetUp().cards.dealDeck;
    deck.erase(deck.begin(), deck.end() - 4);
    game.drawFromDeck();  // four cards: the player may still draw, three stay
    EXPECT_TRUE(table.questions.empty());
    EXPECT_FALSE(game.isDeckOut());
    game.discard(cards::kDrawnSlot);
    EXPECT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(table.messages, std::vector<std::string>{"The game is a tie"});
    EXPECT_EQ(deck.size(), 3u);
    EXPECT_EQ(game.computerBank, 0);
}

TEST_F(HandFlowTest, AcceptingTheTieDealsANewHand) {
    deal(kComputerKnockDeal);
    auto& deck = game.positionForSetUp().cards.dealDeck;
    deck.erase(deck.begin(), deck.end() - 3);
    const uint64_t serial = game.handSerial();
    answers = {true};
    game.drawFromDeck();
    answerQuestion();
    EXPECT_EQ(game.handSerial(), serial + 1);
    EXPECT_FALSE(game.isDeckOut());
    EXPECT_GE(state().cards.dealDeck.size(), 29u);
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(HandFlowTest, PlayersDealtGinSettlesAtOnce) {
    deal("AS 3D 5C 6H 8S TC JH KS 4H 9H  2H 2S 2D 7H 7S 7D QH QS QD QC  3H 9C");
    EXPECT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_FALSE(game.isHandInProgress());
    EXPECT_EQ(panel(game).knock, "You Knock Gin");
    EXPECT_EQ(panel(game).gin, " 25");
    EXPECT_EQ(panel(game).yourDeadwood, " 0");
    EXPECT_EQ(panel(game).total, "91 ");  // 25 + the computer's 66
    EXPECT_EQ(game.playerBank, 91);
    EXPECT_EQ(std::count(table.statuses.begin(), table.statuses.end(), table::texts::kPlayerStarts), 0);

    // The hand still counts for the turn order: the computer opens the next one.
    game.options().debugDeal = false;
    game.newHand();
    EXPECT_NE(std::find(table.statuses.begin(), table.statuses.end(), table::texts::kComputerStarts),
              table.statuses.end());
}

TEST_F(HandFlowTest, GinAfterTheDrawIsMadeByThrowingTheEleventhCard) {
    deal("AH 2D 4H 6C 8D TH JC QH KC 5D  3S 4S 5S 6S 7S 9H 9S 9D 9C KD  2C 8S");
    game.drawFromDeck();
    // Ten cards meld with the 8S: the knock is offered, the hand goes on until the KD is thrown.
    ASSERT_TRUE((game.phase() == Phase::PlayerDiscards));
    EXPECT_EQ(table.status, "Click here to knock (deadwood 0)");
    EXPECT_EQ(game.playerBank, 0);
    EXPECT_FALSE(table.panelVisible);

    game.discardCard(value("KD"));
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(panel(game).knock, "You Knock Gin");
    EXPECT_EQ(game.playerBank, 25 + 66);  // the computer's cards count in full after gin
    EXPECT_EQ(state().cards.rejectStack.back().value, value("KD"));
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(HandFlowTest, ElevenCardsThatAllMeldAreGinWithoutAThrow) {
    deal("AH 2D 4H 6C 8D TH 7C QH 5D 2H  3S 4S 5S 6S 7S 9H 9S 9D JC QC  2C KC");
    game.drawFromDeck();
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    EXPECT_EQ(panel(game).knock, "You Knock Gin");
    const int32_t bank = game.playerBank;

    // The player keeps the eleven cards: no discard, no second settlement.
    const size_t reject = state().cards.rejectStack.size();
    game.discard(cards::kDrawnSlot);
    game.knock();
    EXPECT_EQ(state().cards.rejectStack.size(), reject);
    EXPECT_EQ(game.playerBank, bank);
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(HandFlowTest, TheComputerWeighsTheUpcardAndDiscardsItsWeakestHighestCard) {
    // The computer holds no meld; 4S-5S are neighbours. The player draws the
    // first Deck card and throws it straight back, so it becomes the upcard the
    // computer weighs; the second Deck card is the computer's if it declines.
    struct Case {
        const char* name;
        const char* deckCards;
        bool takesUpcard;
        const char* drawn;
        const char* discard;
    };
    const Case cases[] = {
        // The KS partners the KH and the QS: worth more than an isolated card.
        // All partners then hold 4, so the highest isolated card, the TH, goes.
        {"partnered_upcard", "KS 7C", true, "KS", "TH"},
        // The AD is isolated: worth 0 like the weakest cards held, so the Deck.
        // The JC drawn is isolated too; the KH is the highest of the zeros.
        {"isolated_upcard", "AD JC", false, "JC", "KH"},
    };
    for (const Case& c : cases) {
        game.computerStartsNext = false;  // the player opens each of these hands
        deal((std::string("2H 4S 6D 8C TH QS KH 3C 5S 9D  AS 3D 5C 6H 8S TC JH 7S 4H 9H  2C ") + c.deckCards).c_str());
        game.drawFromDeck();
        const int discardSlot = [&] {
            for (int i = 0; i < 10; ++i) {
                if (state().cards.computerHand[i].value == value(c.discard)) return i;
            }
            return -1;
        }();
        ASSERT_GE(discardSlot, 0) << c.name;
        game.discard(cards::kDrawnSlot);

        EXPECT_FALSE((game.phase() == Phase::HandOver)) << c.name;
        EXPECT_FALSE((game.phase() == Phase::ComputerTurn)) << c.name;
        EXPECT_EQ(state().cards.dealDeck.size(), c.takesUpcard ? 30u : 29u) << c.name;
        EXPECT_EQ(state().cards.rejectStack.back().value, value(c.discard)) << c.name;
        // The drawn card fills the gap; slot 10 keeps a copy of it.
        EXPECT_EQ(state().cards.computerHand[discardSlot].value, value(c.drawn)) << c.name;
        EXPECT_EQ(state().cards.computerHand[cards::kDrawnSlot].value, value(c.drawn)) << c.name;
        EXPECT_EQ(cardsInPlay(game), fullDeck()) << c.name;
    }
}

TEST_F(HandFlowTest, GinAfterAKnockOfferCountsTheCardsTheOfferLaidOff) {
    // Two runs of five after drawing the 8H: the knock on offer is gin. The computer's 7H and
    // KH would lay off on the hearts at a knock; against gin they count in full (63).
    deal("AC 2D 4C 6C 8D TD JC KH 7H 5D  3S 4S 5S 6S 7S 9H TH JH QH KD  2C 8H");
    game.drawFromDeck();
    EXPECT_EQ(table.status, "Click here to knock (deadwood 0)");
    game.acceptKnockOffer();
    ASSERT_TRUE((game.phase() == Phase::HandOver));
    const table::ScoreSheetText shown = panel(game);
    EXPECT_EQ(shown.knock, "You Knock Gin");
    EXPECT_EQ(shown.computerDeadwood, "63 ");
    EXPECT_EQ(shown.total, "88 ");
    EXPECT_EQ(game.playerBank, 88);
    // Nothing of the computer's is shown as laid off.
    for (const char* card : {"7H", "KH"}) {
        EXPECT_TRUE(std::any_of(state().computerDeadwood.begin(), state().computerDeadwood.end(),
                                [&](const cards::Card& c) { return c.value == value(card) && c.rank > 0; }))
            << card;
    }
}

TEST_F(HandFlowTest, ManualCorrectionMovesOnePointAtATime) {
    deal(kPlayerKnockDeal);
    game.drawFromDeck();
    game.knock();
    game.adjustDeadwood(-1);
    EXPECT_EQ(panel(game).yourDeadwood, "3 ");
    EXPECT_EQ(panel(game).total, "61 ");
    EXPECT_EQ(game.computerBank, -1);
    game.adjustDeadwood(+1);
    game.adjustDeadwood(+1);
    EXPECT_EQ(panel(game).yourDeadwood, "5 ");
    EXPECT_EQ(game.computerBank, 1);
}

TEST_F(HandFlowTest, ShowingTheComputersHandStopsScoringUntilTheNextHand) {
    deal(kPlayerKnockDeal);
    game.toggleComputerHand();
    EXPECT_EQ(table.messages.back(), "Scoring will be disabled for this hand");
    EXPECT_FALSE(game.isScoring);
    EXPECT_STREQ(table::showHandCaption(game.options().computerHandHidden), "Hide Hand");
    game.drawFromDeck();
    game.knock();
    EXPECT_EQ(panel(game).total, "62 ");
    EXPECT_EQ(game.playerBank, 0);

    game.toggleComputerHand();
    EXPECT_EQ(table.messages.back(), "To enable scoring, please start a new hand");
    EXPECT_FALSE(game.isScoring);
    deal(kPlayerKnockDeal);
    EXPECT_TRUE(game.isScoring);
}

TEST_F(HandFlowTest, TwoPeeksPerHand) {
    deal(kPlayerKnockDeal);
    game.peek();
    game.peek();
    EXPECT_TRUE(table.messages.empty());
    game.peek();
    EXPECT_EQ(table.messages, std::vector<std::string>{"Only 2 peeks per game.."});
    EXPECT_EQ(game.peekCount, 2);
    deal(kPlayerKnockDeal);
    EXPECT_EQ(game.peekCount, 0);
}

TEST_F(HandFlowTest, SortsBySuitAndByRank) {
    game.options().sortAfterDeal = false;
    deal("AS 3H 5D 6H 8S TC JH KS 4H 9H  7D AH 3D 9S 2C KC 4S 5C 6S 8C  8H");
    const auto text = [&] {
        std::vector<cards::Card> hand(state().cards.playerHand.begin(), state().cards.playerHand.begin() + 10);
        return cards::cardsText(hand);
    };
    game.sortBySuit();
    EXPECT_EQ(text(), "AH 4S 6S 9S 3D 7D 2C 5C 8C KC");  // suits 0-3, each upward by rank
    game.sortByRank();
    EXPECT_EQ(text(), "AH 2C 3D 4S 5C 6S 7D 8C 9S KC");
}

// Which sound plays is drawn apart from the shuffle: peeking (which may
// play a sound) leaves the next deal as it would have been.
TEST(PresentationStreamTest, PeeksLeaveTheNextDealAlone) {
    std::vector<int> nextDeal[2];
    for (int peeks = 0; peeks < 2; ++peeks) {
        cards::setProgramRandom(std::make_shared<cards::EngineRandom>(8));
        GinGame game;
        game.options().computerHandHidden = true;
        game.newHand();
        for (int i = 0; i < peeks * 2; ++i) EXPECT_TRUE(game.peek());
        game.newHand();
        for (const cards::Card& c : game.cards().playerHand) nextDeal[peeks].push_back(c.value);
        for (const cards::Card& c : game.cards().computerHand) nextDeal[peeks].push_back(c.value);
    }
    cards::setProgramRandom(nullptr);
    EXPECT_EQ(nextDeal[0], nextDeal[1]);
}

}  // namespace
}  // namespace play
