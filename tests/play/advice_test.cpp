// The Master's advice through the real engine: the hint and the review of a
// hand name the same move for the same reason in every position, a reason
// credits to the computer only what the computer showed, a review line never
// contradicts its own figures, and no hint keeps a card that can never meld
// over a cheaper one unless its figures show the gain.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "opponent/Master.h"
#include "opponent/MasterExplanation.h"
#include "play/HandReview.h"
#include "play/MasterHint.h"

namespace play {
namespace {

using opponent::bitOf;
using opponent::CardMask;
using opponent::cardName;
using Kind = MoveRecord::Kind;

int pointsOf(int card) { return std::min(card / 4 + 1, 10); }

// What the hint said before a move of the player, in the order of the moves.
struct AskedHint {
    ExplainedHint hint;
    opponent::Situation situation;
};

// Each card the reason says the computer threw or passed on, and whether it did.
void expectCreditsOnlyTheComputersOwnCards(const AskedHint& asked) {
    const opponent::SeatRecord& computer = asked.situation.memory.of(opponent::Seat::Computer);
    for (int card = 0; card < 52; ++card) {
        const std::string& reason = asked.hint.reason;
        if (reason.find("the computer threw " + cardName(card) + ",") != std::string::npos) {
            EXPECT_TRUE(computer.discarded & bitOf(card)) << reason;
        }
        if (reason.find("the computer passed on " + cardName(card) + ",") != std::string::npos) {
            EXPECT_TRUE(computer.passed & bitOf(card)) << reason;
        }
    }
}

// A discard that keeps a dead card worth more than the card thrown names
// that card and shows, in its figures, a gain beyond their error.
void expectNoCostlyDeadCardKeptWithoutItsFigures(const AskedHint& asked) {
    const opponent::MasterAdvice& advice = asked.hint.advice;
    if (advice.drawing || advice.choice.knock) return;
    const opponent::Situation& s = asked.situation;
    const int thrown = advice.choice.discard;
    const CardMask dead = opponent::deadCards(s.hand, s.unseen()) & ~bitOf(thrown);
    int costliest = -1;
    for (CardMask rest = dead; rest; rest &= rest - 1) {
        const int card = std::countr_zero(rest);
        if (pointsOf(card) > pointsOf(thrown) && (costliest < 0 || pointsOf(card) > pointsOf(costliest))) {
            costliest = card;
        }
    }
    if (costliest < 0 || costliest == s.tookFromReject) return;
    SCOPED_TRACE(asked.hint.reason);
    const opponent::MasterReasoning& r = advice.reasoning;
    ASSERT_GE(r.deadKept, 0);
    EXPECT_NE(asked.hint.reason.find("can never meld"), std::string::npos);
    const opponent::ChoiceFigures* made = nullptr;
    const opponent::ChoiceFigures* deadThrow = nullptr;
    for (const opponent::ChoiceFigures& f : r.choices) {
        if (f.move == opponent::MasterMove::Discard && f.card == thrown) made = &f;
        if (f.move == opponent::MasterMove::Discard && f.card == r.deadKept) deadThrow = &f;
    }
    ASSERT_TRUE(made && deadThrow && made->expectedPoints && deadThrow->expectedPoints);
    EXPECT_GT(*made->expectedPoints - *deadThrow->expectedPoints, 2 * deadThrow->pointsError);
}

// Plays hands against the Expert, the player following the hint most of the
// time and straying at random, and keeps the hint of every player move.
class AdviceTest : public testing::EngineTest {
protected:
    AdviceTest() : EngineTest("engine-advice-") {}

    std::vector<AskedHint> playHand(std::mt19937_64& stray) {
        std::vector<AskedHint> asked;
        game.newHand();
        const uint64_t hand = game.handSerial();
        for (int step = 0; step < 80 && game.handSerial() == hand; ++step) {
            answerQuestion();
            if (game.phase() != Phase::PlayerDraws && game.phase() != Phase::PlayerDiscards) break;
            const opponent::Situation situation = game.situationOf(opponent::Seat::Player);
            const ExplainedHint hint = masterHint(game);
            asked.push_back({hint, situation});
            const bool follow = stray() % 4 != 0;
            switch (hint.hint.action) {
                case Hint::Action::TakeUpcard: follow ? game.takeUpcard() : game.drawFromDeck(); break;
                case Hint::Action::DrawFromDeck:
                    (follow || situation.upcard < 0) ? game.drawFromDeck() : game.takeUpcard();
                    break;
                case Hint::Action::Knock:
                    if (follow) {
                        game.acceptKnockOffer();
                        break;
                    }
                    [[fallthrough]];
                case Hint::Action::Discard:
                    game.discard(follow ? hint.hint.slot : static_cast<int>(stray() % cards::kHandSlots));
                    break;
                case Hint::Action::None: ADD_FAILURE() << "no hint on the player's move"; return asked;
            }
        }
        return asked;
    }
};

TEST_F(AdviceTest, HintAndReviewAgreeAndNeitherMisreadsTheTable) {
    game.options().difficulty = Difficulty::Expert;
    std::mt19937_64 stray(2026);
    int reviewed = 0, throwsReviewed = 0, mistakes = 0;
    double pointsLost = 0;
    std::vector<ReviewEntry> all;
    for (Variant variant : {Variant::Standard, Variant::Simple, Variant::Oklahoma, Variant::Standard}) {
        game.setVariant(variant);
        const std::vector<AskedHint> asked = playHand(stray);
        if (game.phase() != Phase::HandOver) continue;  // a tie dealt a new hand: its log is gone
        const std::vector<ReviewEntry> review = reviewHand(game.moves());
        ASSERT_EQ(review.size(), asked.size());
        all.insert(all.end(), review.begin(), review.end());
        for (size_t i = 0; i < review.size(); ++i) {
            const ReviewEntry& entry = review[i];
            const AskedHint& hint = asked[i];
            SCOPED_TRACE(hint.hint.reason);
            ++reviewed;
            // The same decision with the same reason.
            EXPECT_EQ(entry.masterReason, hint.hint.reason);
            const bool drawing = hint.hint.advice.drawing;
            if (drawing) {
                EXPECT_EQ(entry.master.kind == Kind::TakeUpcard, hint.hint.hint.action == Hint::Action::TakeUpcard);
            } else {
                ++throwsReviewed;
                EXPECT_EQ(entry.master.card, hint.hint.hint.value);
                EXPECT_EQ(entry.master.kind == Kind::Knock, hint.hint.hint.action == Hint::Action::Knock);
            }
            expectCreditsOnlyTheComputersOwnCards(hint);
            expectNoCostlyDeadCardKeptWithoutItsFigures(hint);
            // A line never says "the least deadwood" of a move its figures show leaving more.
            if (entry.masterReason.find("least deadwood") != std::string::npos && !drawing &&
                entry.played.kind == Kind::Discard) {
                EXPECT_LE(entry.expectedMaster, entry.expectedPlayed + 0.05);
            }
            // A mistake is one by the figures, and costs what they show.
            if (entry.mistake) {
                ++mistakes;
                pointsLost += entry.pointsCost;
                EXPECT_FALSE(entry.masterAgrees);
                EXPECT_NE(entry.mistakeKind, MistakeKind::None);
                if (entry.pointsPlayed && entry.pointsMaster) {
                    EXPECT_GT(*entry.pointsMaster - *entry.pointsPlayed, 2 * entry.pointsError);
                    EXPECT_DOUBLE_EQ(entry.pointsCost, *entry.pointsMaster - *entry.pointsPlayed);
                }
            }
            EXPECT_FALSE(entry.masterAgrees && entry.mistake);
        }
    }
    EXPECT_GT(reviewed, 20);
    EXPECT_GT(throwsReviewed, 10);
    EXPECT_GT(mistakes, 0);  // the strays are caught
    // The mistakes by kind, as a match summary reads them: each counted once, with its cost.
    int tallied = 0;
    double talliedPoints = 0;
    for (const MistakeTally& t : tallyMistakes(all)) {
        EXPECT_NE(t.kind, MistakeKind::None);
        tallied += t.count;
        talliedPoints += t.points;
    }
    EXPECT_EQ(tallied, mistakes);
    EXPECT_NEAR(talliedPoints, pointsLost, 1e-9);
}

}  // namespace
}  // namespace play
