// The Master computer through the real engine: two deals that differ only in
// cards its seat cannot see must draw the same moves from the same stream.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTest.h"
#include "FakeTable.h"
#include "opponent/Master.h"

namespace play {
namespace {

using opponent::Situation;
using opponent::TurnChoice;

// Passes every question on to the Master and keeps what it was shown and
// what it answered.
class RecordingMaster : public opponent::Strategy {
public:
    struct Decision {
        Situation shown;
        bool took = false;
        TurnChoice choice;
    };

    explicit RecordingMaster(uint64_t seed) : master_(seed) {}
    bool takesUpcard(const Situation& s) override {
        decisions.push_back({s, master_.takesUpcard(s), {}});
        return decisions.back().took;
    }
    TurnChoice finishTurn(const Situation& s) override {
        decisions.push_back({s, false, master_.finishTurn(s)});
        return decisions.back().choice;
    }

    std::vector<Decision> decisions;

private:
    opponent::MasterStrategy master_;
};

// The computer's ten, then the player's ten, then the upcard and the nine
// cards drawn after it, the same in both deals; the player's hands differ,
// and so does the Deck beyond those nine, where each deal keeps the other's
// player hand.
constexpr const char* kComputer = "AH 2H 4S 5S 7D 7C 9H JS QD KS ";
constexpr const char* kShared = " KD 2S 3S 6D 8S TD AC 4D 9C JC";
constexpr size_t kDeckAfterSharedCards = 22;
// The player draws only while its draw and the computer's next one are shared cards.
constexpr size_t kDrawsPerRound = 2;
constexpr const char* kPlayerHands[] = {"9S 9D JH JD QS QH 3C 5C 8D TC", "AS 2C 3H 4C 5D 6S 7H 8C TS KH"};

// Plays the first hand of a new game with the player drawing from the Deck and
// throwing the drawn card, for as long as the cards drawn are the shared ones.
std::vector<RecordingMaster::Decision> masterDecisionsOn(const char* playerHand) {
    testing::FakeTable table;
    GinGame game;
    game.attachEvents(&table);
    game.setVariant(Variant::Standard);
    RecordingMaster master(2718);
    game.setComputerStrategy(&master);
    testing::useDebugDeal(game, std::string(kComputer) + playerHand + kShared);
    game.newHand();
    while (game.phase() == Phase::PlayerDraws &&
           game.state().cards.dealDeck.size() >= kDeckAfterSharedCards + kDrawsPerRound) {
        game.drawFromDeck();
        game.discard(cards::kDrawnSlot);
    }
    return master.decisions;
}

class MasterPlayTest : public testing::EngineTest {
protected:
    MasterPlayTest() : EngineTest("engine-master-") {}
};

TEST_F(MasterPlayTest, DealsThatDifferOnlyInHiddenCardsGetTheSameMoves) {
    const auto first = masterDecisionsOn(kPlayerHands[0]);
    const auto second = masterDecisionsOn(kPlayerHands[1]);
    ASSERT_GE(first.size(), 4u);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE("decision " + std::to_string(i));
        const Situation& a = first[i].shown;
        const Situation& b = second[i].shown;
        // What the engine shows the Master holds nothing of the player's hand...
        EXPECT_EQ(a.hand, b.hand);
        EXPECT_EQ(a.upcard, b.upcard);
        EXPECT_EQ(a.rejectStack, b.rejectStack);
        EXPECT_EQ(a.deckCount, b.deckCount);
        for (opponent::Seat seat : {opponent::Seat::Player, opponent::Seat::Computer}) {
            EXPECT_EQ(a.memory.of(seat).taken, b.memory.of(seat).taken);
            EXPECT_EQ(a.memory.of(seat).passed, b.memory.of(seat).passed);
            EXPECT_EQ(a.memory.of(seat).discarded, b.memory.of(seat).discarded);
        }
        // ...so its answers, drawn from the same stream, are the same.
        EXPECT_EQ(first[i].took, second[i].took);
        EXPECT_EQ(first[i].choice.discard, second[i].choice.discard);
        EXPECT_EQ(first[i].choice.knock, second[i].choice.knock);
    }
}

}  // namespace
}  // namespace play
