// gin-analyze --advise through its argument reader and its output: the
// refusals, the position it reads, and advice that is the hint's own for
// the same position.
#include <gtest/gtest.h>

#include <bit>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "cards/CardText.h"
#include "opponent/MasterExplanation.h"
#include "play/MasterHint.h"
#include "rules/ExactSolver.h"
#include "tools/gin_analyze/Advice.h"
#include "tools/gin_analyze/Arguments.h"

namespace gin_analyze {
namespace {

// Eleven cards, so the tool is asked for a discard; the tests that throw KD, KH and QS on their
// side expect it to name the KS as a card that can never meld.
constexpr const char* kDeadKingHand = "AC AD 2S 4H 4C 2D 7H 8H 9H TH KS";

// The text must parse: the optional from parseCards is dereferenced unchecked.
opponent::CardMask maskOf(const char* text) {
    const std::vector<cards::Card> parsed = *cards::parseCards(text);
    return rules::cardMask(parsed);
}

// Returns the refusal text, or "accepted" when a Request came back, so a case that wrongly passes
// fails its find check and prints that word.
std::string refusalOf(const std::vector<std::string>& args) {
    const auto read = readArguments(args);
    const auto* reason = std::get_if<std::string>(&read);
    return reason ? *reason : "accepted";
}

// A refusal is returned with a "refused: " prefix instead of advice, so the tests can match on the
// whole output either way.
std::string output(const std::vector<std::string>& args) {
    const auto read = readArguments(args);
    const auto* request = std::get_if<Request>(&read);
    if (!request) return "refused: " + std::get<std::string>(read);
    std::ostringstream out;
    advise(*request, out);
    return out.str();
}

TEST(GinAnalyzeAdviseTest, RefusesWhatIsNoPositionWithOneReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // The last full case counts 52 − 11 in the hand − 29 thrown − 10 the other side holds = 2 left
    // in the Deck.
    for (const Case& c : std::vector<Case>{
             {{"--advise", "AC AD 2S 4H 4C 2D 7H 8H 9H"}, "--advise takes 10 or 11 cards, not 9"},
             {{"--advise", "AC AC 2S 4H 4C 2D 7H 8H 9H TH"}, "a card appears twice in --advise"},
             {{"--advise", "AC AD 2S 4H 4C 2D 7H 8H 9H ZZ"}, "not a card: 'ZZ'"},
             {{"--advise"}, "--advise needs a value"},
             {{"--advise", kDeadKingHand, "--their-thrown", "KD KD"}, "a card appears twice in --their-thrown"},
             {{"--advise", kDeadKingHand, "--mine-thrown", "KS"}, "KS is in your hand and among your throws"},
             {{"--advise", kDeadKingHand, "--mine-thrown", "QD", "--their-thrown", "QD"},
              "QD is among the throws of both sides"},
             {{"--advise", kDeadKingHand, "--their-taken", "AC"}, "AC is in your hand and was taken by them"},
             {{"--advise", kDeadKingHand, "--their-passed", "QD", "--mine-passed", "JD"},
              "only the opening upcard can be"},
             {{"--advise", kDeadKingHand, "--their-thrown",
               "AH AS 2H 3S 3H 3D 3C 4S 4D 5S 5H 5D 5C 6S 6H 6D 6C 7S 7D 7C 8S 8D 8C 9S 9D 9C TS TD TC"},
              "the cards named leave 2 in the Deck: the hand would be over"},
             {{"--their-thrown", "KD", "--selfplay", "5"}, "the cards shown go with --advise"},
             {{"--advise", kDeadKingHand, "--limit", "11"}, "--limit takes a whole number from 0 to 10"},
             {{"--advise", kDeadKingHand, "--settle", "AS", "2S"}, "one of --selfplay"},
         }) {
        SCOPED_TRACE(c.reason);
        // Only part of the reason is matched, so wording around it may change without breaking
        // these cases.
        EXPECT_NE(refusalOf(c.args).find(c.reason), std::string::npos) << refusalOf(c.args);
    }
}

TEST(GinAnalyzeAdviseTest, ReadsThePositionAsThePlayersSeatSeesIt) {
    const auto read =
        readArguments({"--advise", "AC AD 2S 4H 4C 2D 7H 8H 9H TH", "--mine-thrown", "QH 3C", "--their-thrown", "KD 9S",
                       "--their-taken", "QH", "--their-passed", "JC", "--limit", "7"});
    // The streamed message is evaluated only on failure, so std::get<std::string> runs only when
    // read holds the refusal.
    ASSERT_TRUE(std::holds_alternative<Request>(read)) << std::get<std::string>(read);
    const auto position = advicePosition(std::get<Request>(read));
    ASSERT_TRUE(std::holds_alternative<opponent::Situation>(position)) << std::get<std::string>(position);
    const opponent::Situation& s = std::get<opponent::Situation>(position);
    EXPECT_EQ(s.seat, opponent::Seat::Player);
    EXPECT_EQ(s.knockLimit, 7);
    // The queen they took is theirs; the jack they passed was the opening upcard.
    EXPECT_EQ(s.opponent().known(), maskOf("QH"));
    // The QH they took has left the stack; the JC they passed stays there as the opening upcard.
    EXPECT_EQ(s.rejectStack, maskOf("3C KD 9S JC"));
    // Their last throw, 9S, is the top of the stack.
    EXPECT_EQ(s.upcard, cards::parseCard("9S")->value);
    // 52 − 10 mine − 10 theirs − 4 in the stack = 28.
    EXPECT_EQ(s.deckCount, 52 - 10 - 10 - 4);
    // Ten cards means nothing was taken from the stack this turn, shown by −1.
    EXPECT_EQ(s.tookFromReject, -1);

    // Eleven cards holding their last throw: just taken, kept, and your last throw is on top.
    const auto took = advicePosition(std::get<Request>(readArguments(
        {"--advise", "AC AD 2S 4H 4C 2D 7H 8H 9H TH 9S", "--mine-thrown", "3C", "--their-thrown", "KD 9S"})));
    ASSERT_TRUE(std::holds_alternative<opponent::Situation>(took));
    // The eleventh card, 9S, matches their last throw, so it is read as just taken; the top then
    // falls back to my last throw, 3C.
    EXPECT_EQ(std::get<opponent::Situation>(took).tookFromReject, cards::parseCard("9S")->value);
    EXPECT_EQ(std::get<opponent::Situation>(took).upcard, cards::parseCard("3C")->value);
}

TEST(GinAnalyzeAdviseTest, PrintsTheMoveTheCardTheReasonAndTheFigures) {
    const std::string json = output({"--advise", kDeadKingHand, "--their-thrown", "KD KH QS", "--json"});
    // rfind from position 0 returning 0 checks that the output starts with this text.
    EXPECT_EQ(
        json.rfind("{\"move\": \"discard\", \"card\": \"KS\", \"reason\": \"Discard K\u2660: it can never meld", 0), 0u)
        << json;
    EXPECT_NE(json.find("\"choices\": [{\"move\": \"discard\", \"card\": \"KS\", \"expected_deadwood\": "),
              std::string::npos);
    EXPECT_EQ(json.back(), '\n');
    // The only newline is the final one, so the JSON is a single line.
    EXPECT_EQ(json.find('\n'), json.size() - 1);  // one object, one line

    const std::string text = output({"--advise", kDeadKingHand, "--their-thrown", "KD KH QS"});
    EXPECT_EQ(text.rfind("advice: discard KS\nreason: Discard K\u2660", 0), 0u) << text;
    EXPECT_NE(text.find("choices (best first):\n  discard K\u2660 (expected deadwood "), std::string::npos);

    // Ten cards: a draw, with the upcard named when it is taken.
    const std::string draw = output({"--advise", "AC AD 2S 4H 4C 2D 7H 8H 9H TH", "--their-thrown", "JH", "--json"});
    EXPECT_EQ(draw.rfind("{\"move\": \"take\", \"card\": \"JH\", \"reason\": \"Take J\u2665: it fits a meld.\"", 0), 0u)
        << draw;
}

// A position of a real hand, named to the tool the way a player would: the
// tool's advice is the hint's.
class ToolAndHintTest : public play::testing::EngineTest {
protected:
    ToolAndHintTest() : EngineTest("engine-tool-") {}
};

// Joins card names with single spaces; an empty list gives an empty string, still passed as the
// flag's value.
std::string namesOf(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : " ") + cards::cardValueText(v);
    return text;
}

// Plays an Expert-difficulty hand from the player's seat for up to 24 moves, naming each position
// to the tool as a player would and comparing its reason with the hint's.
TEST_F(ToolAndHintTest, TheToolGivesTheHintsAdviceForTheSamePosition) {
    game.options().difficulty = play::Difficulty::Expert;
    game.newHand();
    int compared = 0;
    for (int step = 0; step < 24 && game.phase() != play::Phase::HandOver; ++step) {
        answerQuestion();
        // The comparison needs the player to move; any other phase ends the loop.
        if (game.phase() != play::Phase::PlayerDraws && game.phase() != play::Phase::PlayerDiscards) break;
        const opponent::Situation s = game.situationOf(opponent::Seat::Player);
        std::vector<int> mine, theirs, taken, passed, minePassed, hand;
        // Throws and passes are split by seat, but only the other side's takes are named, since
        // the player's own cards are in the hand.
        for (const opponent::Shown& shown : game.memory().history()) {
            const bool player = shown.seat == opponent::Seat::Player;
            if (shown.kind == opponent::Shown::Kind::Threw) (player ? mine : theirs).push_back(shown.card);
            if (!player && shown.kind == opponent::Shown::Kind::Took) taken.push_back(shown.card);
            if (shown.kind == opponent::Shown::Kind::Passed) (player ? minePassed : passed).push_back(shown.card);
        }
        // Each set bit is a card value: countr_zero gives the lowest one and rest &= rest − 1
        // clears it, so mask 0b1010 yields 1, then 3.
        for (opponent::CardMask rest = s.hand; rest; rest &= rest - 1) hand.push_back(std::countr_zero(rest));
        const play::ExplainedHint hint = play::masterHint(game);
        // The opening upcard is the tool's to know only once a side passed it.
        if (!game.knockOffer() && !game.memory().history().empty()) {
            const std::string json =
                output({"--advise", namesOf(hand), "--mine-thrown", namesOf(mine), "--their-thrown", namesOf(theirs),
                        "--their-taken", namesOf(taken), "--their-passed", namesOf(passed), "--mine-passed",
                        namesOf(minePassed), "--json"});
            EXPECT_NE(json.find("\"reason\": \"" + hint.reason + "\""), std::string::npos)
                << json << "\nthe hint: " << hint.reason;
            ++compared;
        }
        if (game.phase() == play::Phase::PlayerDraws) {
            game.drawFromDeck();
        } else {
            // A negative hint slot means the drawn card is thrown.
            game.discard(hint.hint.slot >= 0 ? hint.hint.slot : cards::kDrawnSlot);
        }
    }
    // At least six positions must have been compared, so the test cannot pass on a hand that ended
    // early.
    EXPECT_GE(compared, 6);
}

}  // namespace
}  // namespace gin_analyze
