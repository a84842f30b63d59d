// The Master: its inference of the opponent's hand measured against the true
// hands of self-play, its fairness (only what its seat sees, one random
// stream), its knocks, and the lines that explain its moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "CardMasks.h"
#include "cards/CardText.h"
#include "cards/Random.h"
#include "opponent/Expert.h"
#include "opponent/HandInference.h"
#include "opponent/Master.h"
#include "opponent/MasterExplanation.h"
#include "play/StrategyHand.h"
#include "rules/ExactSolver.h"

namespace opponent {
namespace {

using test::card;
using test::cardsOf;

// One hand on the game's referee, the computer's seat opening as the non-dealer did.
void playHand(std::array<Strategy*, 2> strategies, int knockLimit, std::mt19937_64& deal,
              const play::DecisionObserver& observer = {}) {
    play::GinState state = play::GinState::deal(deal, knockLimit, Seat::Computer);
    play::playStrategyHand(state, strategies, observer);
}

// Predicted chances against what the opponent truly held, in bins of 10%.
struct CalibrationBin {
    double predicted = 0;
    long held = 0;
    long count = 0;
};

TEST(HandInferenceTest, ChancesMatchTheTrueHandsOfSelfPlayInEveryBin) {
    std::array<CalibrationBin, 10> bins{};
    ExpertStrategy a, b;
    std::mt19937_64 deal(2024);
    for (int hand = 0; hand < 400; ++hand) {
        const int limit = hand % 3 == 0 ? 0 : 10;
        playHand({&a, &b}, limit, deal, [&](const Situation& s, CardMask opponentHand) {
            const HandInference inference = inferOpponentHand(s);
            double total = 0;
            for (CardMask rest = inference.unseen; rest; rest &= rest - 1) {
                const int v = std::countr_zero(rest);
                const double p = inference.held[v];
                total += p;
                CalibrationBin& bin = bins[std::min(9, static_cast<int>(p * 10))];
                bin.predicted += p;
                bin.held += (opponentHand & bitOf(v)) ? 1 : 0;
                ++bin.count;
            }
            // The chances add up to the cards it holds that we cannot name.
            EXPECT_NEAR(total, std::popcount(opponentHand & ~inference.known), 1e-6);
        });
    }
    int binsChecked = 0;
    for (size_t i = 0; i < bins.size(); ++i) {
        const CalibrationBin& bin = bins[i];
        if (bin.count < 500) continue;
        ++binsChecked;
        const double predicted = bin.predicted / bin.count;
        const double observed = static_cast<double>(bin.held) / bin.count;
        SCOPED_TRACE(testing::Message() << "bin " << i * 10 << "%: " << bin.count << " cards");
        EXPECT_NEAR(observed, predicted, 0.04);
    }
    EXPECT_GE(binsChecked, 3);  // the evidence spreads the chances beyond one bin
}

TEST(HandInferenceTest, TakesRaiseAndThrowsLowerTheChancesOfRelatedCards) {
    Situation s;
    s.hand = cardsOf("AH 2H 3H 4S 5S 6S 7D 7C 7H JS");
    s.memory.took(Seat::Player, card("9C"));
    s.memory.discarded(Seat::Player, card("KD"));
    s.rejectStack = bitOf(card("KD"));
    const HandInference inference = inferOpponentHand(s);
    EXPECT_DOUBLE_EQ(inference.held[card("9C")], 1.0);
    EXPECT_DOUBLE_EQ(inference.held[card("AH")], 0.0);
    EXPECT_GT(inference.held[card("8C")], inference.held[card("4D")]);
    EXPECT_LT(inference.held[card("QD")], inference.held[card("4D")]);
    EXPECT_LT(inference.held[card("KS")], inference.held[card("4D")]);
    const HandInference uniform = inferOpponentHand(s, false);
    EXPECT_DOUBLE_EQ(uniform.held[card("8C")], uniform.held[card("4D")]);
}

// Master's decisions in self-play, asked again by a fresh Master with the
// same stream while the program's generator runs elsewhere: the same moves.
// The hidden cards reach it by no path: the observer's true hand is unused.
TEST(MasterTest, SeesOnlyItsSeatAndRepeatsItsMovesFromTheSameStream) {
    struct Decision {
        Situation situation;
        bool eleven;
        bool take;
        TurnChoice choice;
    };
    std::vector<Decision> decisions;
    MasterStrategy master(11);
    ExpertStrategy expert;
    std::mt19937_64 deal(5);
    // Record Master's situations; each is asked of a Master with stream 99.
    for (int hand = 0; hand < 6; ++hand) {
        playHand({&expert, &master}, 10, deal, [&](const Situation& s, CardMask) {
            if (s.seat != Seat::Computer) return;
            MasterStrategy probe(99);
            Decision d{s, std::popcount(s.hand) == 11, false, {}};
            if (d.eleven) {
                d.choice = probe.finishTurn(s);
            } else {
                d.take = probe.takesUpcard(s);
            }
            decisions.push_back(d);
        });
    }
    ASSERT_GT(decisions.size(), 20u);
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(777));
    for (const Decision& d : decisions) {
        MasterStrategy probe(99);
        if (d.eleven) {
            const TurnChoice again = probe.finishTurn(d.situation);
            EXPECT_EQ(again.discard, d.choice.discard);
            EXPECT_EQ(again.knock, d.choice.knock);
        } else {
            EXPECT_EQ(probe.takesUpcard(d.situation), d.take);
        }
    }
    cards::setProgramRandom(nullptr);
}

TEST(MasterTest, DiscardChoiceDoesNotDependOnWhereTheHiddenCardsLie) {
    // Two tables that look the same from the Master's seat: the opponent's
    // ten hidden cards and the Deck swapped. The Situation is all it gets.
    Situation seen;
    seen.seat = Seat::Computer;
    seen.hand = cardsOf("AS 2C 4S 5S 5C 6S 7S 8S TS JS JC");
    seen.rejectStack = cardsOf("9H KD 3D");
    seen.upcard = card("3D");
    seen.deckCount = 26;
    seen.knockLimit = 10;
    seen.memory.took(Seat::Player, card("JH"));
    seen.memory.discarded(Seat::Player, card("KD"));
    std::vector<TurnChoice> choices;
    for (uint64_t table : {1u, 2u, 3u}) {
        cards::setProgramRandom(std::make_shared<cards::EngineRandom>(table));
        MasterStrategy master(42);
        choices.push_back(master.finishTurn(seen));
    }
    cards::setProgramRandom(nullptr);
    for (const TurnChoice& c : choices) {
        EXPECT_EQ(c.discard, choices.front().discard);
        EXPECT_EQ(c.knock, choices.front().knock);
    }
}

TEST(MasterTest, NeverKnocksAboveTheLimitAndWithGinOnlyNeverShortOfGin) {
    // Watches every throw the Master makes in self-play.
    class Watched : public Strategy {
    public:
        explicit Watched(Strategy& inner) : inner_(inner) {}
        bool takesUpcard(const Situation& s) override { return inner_.takesUpcard(s); }
        TurnChoice finishTurn(const Situation& s) override {
            const TurnChoice c = inner_.finishTurn(s);
            if (c.knock) {
                const int left = rules::exactMinimumDeadwood(s.hand & ~bitOf(c.discard), false);
                EXPECT_LE(left, s.knockLimit);
                ++knocks;
            }
            EXPECT_NE(c.discard, s.tookFromReject);
            EXPECT_TRUE(s.hand & bitOf(c.discard));
            return c;
        }
        int knocks = 0;

    private:
        Strategy& inner_;
    };
    for (int limit : {0, 10, 5}) {
        SCOPED_TRACE(limit);
        MasterStrategy master(3);
        Watched watched(master);
        ExpertStrategy expert;
        std::mt19937_64 deal(17 + limit);
        for (int hand = 0; hand < 12; ++hand) playHand({&expert, &watched}, limit, deal);
        EXPECT_GT(watched.knocks, 0);
    }
}

TEST(MasterTest, FeedsNoKnownMeldWithGinOnly) {
    // The Expert's gin-only fault hand: the opponent holds two jacks.
    Situation s;
    s.seat = Seat::Computer;
    s.hand = cardsOf("AS 2C 4S 5S 5C 6S 7S 8S TS JS JC");
    s.tookFromReject = card("5S");
    s.rejectStack = cardsOf("9H KD 3D");
    s.deckCount = 24;
    s.knockLimit = 0;
    s.memory.took(Seat::Player, card("JH"));
    s.memory.took(Seat::Player, card("JD"));
    for (MasterParts parts : {MasterParts{}, MasterParts{false, true}, MasterParts{true, false}}) {
        MasterStrategy master(1, parts);
        const TurnChoice choice = master.finishTurn(s);
        EXPECT_NE(choice.discard, card("JC"));
        EXPECT_FALSE(choice.knock);
    }
}

TEST(MasterExplanationTest, NamesTheMoveAndTheFiguresBehindIt) {
    struct Case {
        MasterReasoning reasoning;
        const char* text;
    };
    MasterReasoning safe;
    safe.move = MasterMove::Discard;
    safe.card = card("JC");
    safe.feedChance = 0.02;
    safe.shownByOpponent = card("JD");
    safe.keptForRun = cardsOf("7S 8S");
    MasterReasoning knock;
    knock.move = MasterMove::Knock;
    knock.card = card("KH");
    knock.couldKnock = true;
    knock.opponentDeadwood = 14.6;
    MasterReasoning playOn;
    playOn.move = MasterMove::Discard;
    playOn.card = card("2C");
    playOn.couldKnock = true;
    playOn.undercutChance = 0.6;
    MasterReasoning deny;
    deny.move = MasterMove::TakeUpcard;
    deny.card = card("TH");
    deny.upcardDenied = true;
    MasterReasoning meld;
    meld.move = MasterMove::TakeUpcard;
    meld.card = card("8S");
    meld.upcardMelds = true;
    MasterReasoning knockAtOnce = meld;
    knockAtOnce.upcardMelds = false;
    // The computer drew from the Deck over the player's own throw: it passed on it.
    MasterReasoning passed = safe;
    passed.card = card("7H");
    passed.shownByOpponent = card("6H");
    passed.shownKind = ShownKind::Passed;
    passed.keptForRun = 0;
    MasterReasoning dead = safe;
    dead.card = card("KS");
    dead.thrownIsDead = true;
    dead.shownByOpponent = -1;
    dead.keptForRun = 0;
    dead.closeCall = true;
    dead.closeTo = card("4H");
    // The throw keeps a dead king: the figures say what keeping it gains.
    MasterReasoning keptDead;
    keptDead.move = MasterMove::Discard;
    keptDead.card = card("4H");
    keptDead.feedChance = 0.3;
    keptDead.deadKept = card("KS");
    keptDead.choices = {{MasterMove::Discard, card("4H"), 11.0, 2.5, 0, false},
                        {MasterMove::Discard, card("KS"), 10.0, 0.5, 0.4, true}};
    // Nothing else to say: "the least deadwood" only when no throw leaves less.
    MasterReasoning plain;
    plain.move = MasterMove::Discard;
    plain.card = card("9D");
    plain.feedChance = 0.3;
    plain.choices = {{MasterMove::Discard, card("9D"), 12.0, 1.0, 0, false},
                     {MasterMove::Discard, card("5S"), 14.2, 0.2, 0.3, false}};
    MasterReasoning notLeast = plain;
    notLeast.choices[1].expectedDeadwood = 11.0;
    for (const Case& c : std::vector<Case>{
             {safe, "Discard J\u2663: the computer threw J\u2666, so it is safe; it keeps 7\u2660 8\u2660 for a run."},
             {knock, "Knock now and discard K\u2665: the computer's deadwood is likely above 14."},
             {playOn, "Play on: an undercut is likely. Discard 2\u2663."},
             {deny, "Take 10\u2665: the computer would likely use it."},
             {meld, "Take 8\u2660: it fits a meld."},
             {knockAtOnce, "Take 8\u2660: it lets you knock at once."},
             {passed, "Discard 7\u2665: the computer passed on 6\u2665, so it is safe."},
             {dead,
              "Discard K\u2660: it can never meld; the computer is unlikely to use it. A close call: discarding "
              "4\u2665 is worth as much within the look-ahead's error."},
             {keptDead,
              "Discard 4\u2665: it keeps K\u2660, which can never meld, because throwing K\u2660 is expected "
              "to score 2.0 points less (\u00b10.8)."},
             {plain, "Discard 9\u2666: it leaves the least deadwood you can expect."},
             {notLeast, "Discard 9\u2666: it is expected to score the most points."},
         }) {
        EXPECT_EQ(explainMasterMove(c.reasoning), c.text);
    }
}

// The player's eleven cards after a draw from the Deck, the QD thrown before, in Standard.
Situation playerAfterDraw(const char* eleven) {
    Situation s;
    s.seat = Seat::Player;
    s.hand = cardsOf(eleven);
    s.rejectStack = cardsOf("QD");
    s.deckCount = 25;
    s.knockLimit = 10;
    return s;
}

TEST(MasterExplanationTest, AdviceFollowsTheMastersOwnChoice) {
    const Situation s = playerAfterDraw("AH 2H 3H 4S 5S 6S 7D 7C 7H 9S KS");
    const MasterAdvice advice = masterAdvice(s, 8);
    MasterStrategy same(8);
    const TurnChoice choice = same.finishTurn(s);
    EXPECT_EQ(advice.choice.discard, choice.discard);
    EXPECT_EQ(advice.choice.knock, choice.knock);
    EXPECT_EQ(advice.text, explainMasterMove(same.reasoning()));
    EXPECT_FALSE(advice.text.empty());
}

// The player's knock at the table throws the card the exact count lets go:
// asked with that restriction, the Master knocks with that card or not at
// all, and with no knock on offer it plays on.
TEST(MasterExplanationTest, AdvisesAKnockOnlyAsTheTableMakesIt) {
    const Situation s = playerAfterDraw("AH 2H 3H 4S 5S 6S 7D 7C 7H AS KS");
    const MasterAdvice free = masterAdvice(s, 8);
    ASSERT_TRUE(free.choice.knock);
    EXPECT_EQ(free.choice.discard, card("KS"));
    const MasterAdvice offered = masterAdvice(s, 8, card("KS"));
    EXPECT_TRUE(offered.choice.knock);
    EXPECT_EQ(offered.choice.discard, card("KS"));
    EXPECT_EQ(offered.reasoning.move, MasterMove::Knock);
    const MasterAdvice none = masterAdvice(s, 8, -1);
    EXPECT_FALSE(none.choice.knock);
    EXPECT_EQ(none.reasoning.move, MasterMove::Discard);
    EXPECT_EQ(none.text.rfind("Discard ", 0), 0u);
}

TEST(DeadCardsTest, ACardIsDeadOnlyWhenNoMeldWithItCanStillBeMade) {
    struct Case {
        const char* hand;
        const char* gone;  // thrown, or held by the opponent
        const char* dead;
    };
    for (const Case& c : std::vector<Case>{
             {"KS 2H", "KD KH QS", "KS"},                 // one king left, the queen of spades gone
             {"KS 2H", "KD KH", ""},                      // the jack and queen of spades can still come
             {"KS QS 2H", "KD KH JS", "KS"},              // the queen still has its rank
             {"AS 2S 3S KD", "KC KS QD", "KD"},           // a meld in hand is alive
             {"9S KD", "KC KS QD 8S TS 9H 9D", "9S KD"},  // every run through the nine needs a gone card
             {"9S KD", "KC KS QD 8S 9H 9D", "KD"},        // 9-10-J of spades can still come
         }) {
        SCOPED_TRACE(std::string(c.hand) + " with " + c.gone + " gone");
        const CardMask available = kAllCards & ~cardsOf(c.hand) & ~cardsOf(c.gone);
        EXPECT_EQ(deadCards(cardsOf(c.hand), available), cardsOf(c.dead));
    }
}

// The hands of the fault report: a dead card worth more than the card the
// advice throws stays only when the figures show the gain beyond their error.
TEST(MasterTest, ThrowsADeadCardUnlessItsFiguresShowWhyNot) {
    struct Case {
        const char* eleven;
        const char* thrownByComputer;
        const char* takenByComputer;
        const char* deadCard;
        int deckCount;
    };
    for (const Case& c : std::vector<Case>{
             {"AC AD 2S 4H 4C 2D 7H 8H 9H TH KS", "KD KH QS", "", "KS", 25},
             {"AC AD 2S 4H 4C 2D 7H 8H 9H TH KS", "KD KH QS", "", "KS", 7},
             {"2S 3S 4S 5D 5H 5C 9D TD 8C KH 6S", "KS KD QH", "", "KH", 20},
             {"3H 4H 5H 6C 6D 6S 9S TC JC QC KD", "KC KS", "QD", "KD", 18},
         }) {
        SCOPED_TRACE(c.eleven);
        Situation s;
        s.seat = Seat::Player;
        s.hand = cardsOf(c.eleven);
        s.knockLimit = 10;
        s.deckCount = c.deckCount;
        for (CardMask rest = cardsOf(c.takenByComputer); rest; rest &= rest - 1) {
            s.memory.took(Seat::Computer, std::countr_zero(rest));
        }
        for (CardMask rest = cardsOf(c.thrownByComputer); rest; rest &= rest - 1) {
            s.memory.discarded(Seat::Computer, std::countr_zero(rest));
            s.rejectStack |= rest & -rest;
            s.upcard = std::countr_zero(rest);
        }
        ASSERT_TRUE(deadCards(s.hand, s.unseen()) & bitOf(card(c.deadCard)));
        const MasterAdvice advice = advise(s);
        SCOPED_TRACE(advice.text);
        const int thrown = advice.choice.discard;
        if (thrown == card(c.deadCard)) {
            EXPECT_TRUE(advice.reasoning.thrownIsDead);
            EXPECT_NE(advice.text.find("can never meld"), std::string::npos);
            continue;
        }
        // Kept: the reason names it and its figures show the gain.
        ASSERT_EQ(advice.reasoning.deadKept, card(c.deadCard));
        const ChoiceFigures& made = advice.reasoning.choices.front();
        const auto dead = std::find_if(
            advice.reasoning.choices.begin(), advice.reasoning.choices.end(),
            [&](const ChoiceFigures& f) { return f.move == MasterMove::Discard && f.card == card(c.deadCard); });
        ASSERT_NE(dead, advice.reasoning.choices.end());
        EXPECT_GT(*made.expectedPoints - *dead->expectedPoints, 2 * dead->pointsError);
    }
}

// Noise does not decide: asked with many streams, a position whose best
// throws the look-ahead cannot tell apart gets one answer from the ranking,
// said to be close.
TEST(MasterTest, ChoicesWithinTheLookaheadsErrorAreDecidedByTheRanking) {
    Situation s;
    s.seat = Seat::Player;
    s.hand = cardsOf("AC AD 2S 4H 4C 2D 7H 8H 9H TH KS");
    s.rejectStack = cardsOf("KD KH QS");
    s.upcard = card("QS");
    s.deckCount = 7;
    s.knockLimit = 10;
    for (const char* thrown : {"KD", "KH", "QS"}) s.memory.discarded(Seat::Computer, card(thrown));
    std::vector<int> throws;
    for (uint64_t seed = 1; seed <= 12; ++seed) throws.push_back(masterAdvice(s, seed).choice.discard);
    for (int t : throws) EXPECT_EQ(t, throws.front());
}

TEST(MasterExplanationTest, HintsAtThreeDepths) {
    const Situation s = playerAfterDraw("AH 2H 3H 4S 5S 6S 7D 7C JH 9S KS");
    const MasterAdvice advice = advise(s);
    ASSERT_GE(advice.reasoning.choices.size(), 3u);
    const ChoiceFigures& made = advice.reasoning.choices.front();
    EXPECT_EQ(made.card, advice.choice.discard);
    const std::string move = adviceText(advice, HintDepth::Move);
    EXPECT_EQ(move, "Discard " + cardName(advice.choice.discard) + ".");
    EXPECT_EQ(adviceText(advice, HintDepth::Reason), advice.text);
    const std::string figures = adviceText(advice, HintDepth::Figures);
    EXPECT_EQ(figures.rfind(advice.text, 0), 0u);
    for (size_t i = 1; i < 3; ++i) {
        const ChoiceFigures& next = advice.reasoning.choices[i];
        EXPECT_NE(figures.find(choiceText(next)), std::string::npos) << figures;
        // The next best are weighed by the look-ahead, each no better than the move advised.
        ASSERT_TRUE(next.expectedPoints.has_value());
        EXPECT_LE(*next.expectedPoints, *made.expectedPoints + 2 * next.pointsError + 1e-9);
    }
    EXPECT_EQ(choiceText({MasterMove::Discard, card("5S"), 14.25, -1.3, 0.2, false}),
              "discard 5\u2660 (expected deadwood 14.2, -1.3 points)");
    EXPECT_EQ(choiceText({MasterMove::Knock, card("KS"), 4, 12.0, 0.5, false}),
              "knock, discarding K\u2660 (deadwood 4.0, +12.0 points)");
    // The same position gives the same advice, whoever asks.
    EXPECT_EQ(advise(s).text, advice.text);
    EXPECT_EQ(positionSeed(s), positionSeed(playerAfterDraw("AH 2H 3H 4S 5S 6S 7D 7C JH 9S KS")));
    Situation later = s;
    later.deckCount -= 2;
    EXPECT_NE(positionSeed(later), positionSeed(s));
}

}  // namespace
}  // namespace opponent
