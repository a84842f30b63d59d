/*
 * Turns a Request's card lists into an opponent::Situation seen from the player's seat, or into a
 * text reason when the lists contradict each other, then prints opponent::advise's move as text or
 * one JSON object. advicePosition checks the masks for overlaps, replays each list into the
 * situation's memory, then derives the reject stack, the upcard and the Deck count. advise unwraps
 * advicePosition with std::get, so a request that yields a reason throws std::bad_variant_access
 * there. The remaining helpers only format cards, moves and numbers.
 */
#include "tools/gin_analyze/Advice.h"

#include <bit>
#include <cstdio>

#include "cards/CardText.h"
#include "opponent/MasterExplanation.h"
#include "rules/ExactSolver.h"

namespace gin_analyze {
namespace {

using opponent::bitOf;
using opponent::CardMask;

constexpr int kCards = 52;
constexpr int kOpponentCards = 10;
// A draw that would leave this many cards in the Deck or fewer ends the hand.
constexpr int kDeckLastCards = 2;
// The choices the advice lists beside the one it makes.
constexpr size_t kChoicesListed = 5;

CardMask maskOf(const std::vector<cards::Card>& list) { return rules::cardMask(list); }

std::string nameOf(int card) { return cards::cardValueText(card); }

// The first card of mask, as text.
std::string firstOf(CardMask mask) { return nameOf(std::countr_zero(mask)); }

const char* moveName(opponent::MasterMove move) {
    switch (move) {
        case opponent::MasterMove::TakeUpcard: return "take";
        case opponent::MasterMove::DrawFromDeck: return "draw";
        case opponent::MasterMove::Discard: return "discard";
        case opponent::MasterMove::Knock: return "knock";
        case opponent::MasterMove::Gin: return "gin";
    }
    // Reached only for a value outside the listed moves.
    return "?";
}

// Only quotes and backslashes are escaped.
std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Two decimals: 3.456 → "3.46".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A negative card, as advise uses for a draw from the Deck, prints as JSON null.
std::string jsonCard(int card) { return card < 0 ? "null" : jsonString(nameOf(card)); }

std::string jsonChoice(const opponent::ChoiceFigures& f) {
    std::string text = std::string("{\"move\": \"") + moveName(f.move) + "\", \"card\": " + jsonCard(f.card) +
                       ", \"expected_deadwood\": " + number(f.expectedDeadwood);
    // The points fields appear only when the choice carries expected points.
    if (f.expectedPoints) {
        text += ", \"expected_points\": " + number(*f.expectedPoints) + ", \"points_error\": " + number(f.pointsError);
    }
    return text + ", \"dead_card\": " + (f.deadCard ? "true" : "false") + "}";
}

}  // namespace

std::variant<opponent::Situation, std::string> advicePosition(const Request& r) {
    const CardMask hand = maskOf(r.hand);
    const CardMask mine = maskOf(r.mineThrown), theirs = maskOf(r.theirThrown);
    const CardMask taken = maskOf(r.theirTaken), passed = maskOf(r.theirPassed) | maskOf(r.minePassed);
    const bool eleven = r.hand.size() == 11;
    // With eleven cards, their last throw in your hand means you have just taken it; otherwise
    // justTaken is −1.
    const int justTaken = eleven && !r.theirThrown.empty() && (hand & bitOf(r.theirThrown.back().value))
                              ? r.theirThrown.back().value
                              : -1;
    // Each overlap check names only the lowest card it finds.
    if (const CardMask both = hand & mine) return firstOf(both) + " is in your hand and among your throws";
    if (const CardMask both = mine & theirs) return firstOf(both) + " is among the throws of both sides";
    if (const CardMask both = hand & taken) return firstOf(both) + " is in your hand and was taken by them";
    // A card passed that neither side threw can only be the opening upcard.
    const CardMask opening = passed & ~mine & ~theirs;
    // Two or more such cards cannot all be the opening upcard.
    if (std::popcount(opening) > 1) {
        // opening & (opening − 1) clears the lowest bit, so the second name is the next card: bits
        // {3, 17} name 3 and 17.
        return firstOf(opening) + " and " + firstOf(opening & (opening - 1)) +
               " were passed but never thrown: only the opening upcard can be";
    }

    opponent::Situation s;
    s.seat = opponent::Seat::Player;
    s.hand = hand;
    s.knockLimit = r.knockLimit;
    for (const cards::Card& c : r.theirPassed) s.memory.passed(opponent::Seat::Computer, c.value);
    for (const cards::Card& c : r.minePassed) s.memory.passed(opponent::Seat::Player, c.value);
    for (const cards::Card& c : r.mineThrown) s.memory.discarded(opponent::Seat::Player, c.value);
    for (const cards::Card& c : r.theirTaken) s.memory.took(opponent::Seat::Computer, c.value);
    // Their throws are recorded after their takes, so a card in both lists ends with its throw.
    for (const cards::Card& c : r.theirThrown) {
        s.memory.discarded(opponent::Seat::Computer, c.value);
        // Their throws in your hand are cards you took.
        if (hand & bitOf(c.value)) s.memory.took(opponent::Seat::Player, c.value);
    }
    // More than ten cards known to be theirs cannot fit a ten-card hand.
    const CardMask theirsHeld = s.opponent().known();
    if (std::popcount(theirsHeld) > kOpponentCards) return "they cannot hold more than 10 cards they took";
    // Every card thrown, plus the opening upcard, is in the stack unless a side is known to hold
    // it.
    s.rejectStack = (mine | theirs | opening) & ~hand & ~theirsHeld;
    s.tookFromReject = justTaken;
    // The list's last card when it is still in the stack, else −1.
    const auto onTop = [&](const std::vector<cards::Card>& list) {
        return !list.empty() && (s.rejectStack & bitOf(list.back().value)) ? list.back().value : -1;
    };
    // Their last throw lies on top, unless you just took it: then your last throw does.
    s.upcard = justTaken >= 0 ? onTop(r.mineThrown) : onTop(r.theirThrown);
    // Before their first throw, the opening upcard lies on top if nobody holds it.
    if (s.upcard < 0 && r.theirThrown.empty() && (s.rejectStack & opening)) s.upcard = std::countr_zero(opening);
    // 52 less your hand, their ten and the stack: 10 in hand and 5 in the stack leave 27.
    s.deckCount = kCards - std::popcount(hand) - kOpponentCards - std::popcount(s.rejectStack);
    if (s.deckCount <= kDeckLastCards) {
        return "the cards named leave " + std::to_string(s.deckCount) + " in the Deck: the hand would be over";
    }
    return s;
}

void advise(const Request& r, std::ostream& out) {
    const opponent::Situation s = std::get<opponent::Situation>(advicePosition(r));
    const opponent::MasterAdvice advice = opponent::advise(s);
    const opponent::MasterReasoning& reasoning = advice.reasoning;
    // A Deck draw has no known card, so it is shown as none.
    const bool deck = reasoning.move == opponent::MasterMove::DrawFromDeck;
    const int card = deck ? -1 : reasoning.card;
    // At most five choices, fewer when the reasoning lists fewer.
    const size_t listed = std::min(reasoning.choices.size(), kChoicesListed);
    if (r.json) {
        out << "{\"move\": \"" << moveName(reasoning.move) << "\", \"card\": " << jsonCard(card)
            << ", \"reason\": " << jsonString(advice.text)
            << ", \"close_call\": " << (reasoning.closeCall ? "true" : "false") << ", \"choices\": [";
        for (size_t i = 0; i < listed; ++i) out << (i ? ", " : "") << jsonChoice(reasoning.choices[i]);
        out << "]}\n";
        return;
    }
    out << "advice: " << moveName(reasoning.move) << (card >= 0 ? " " + nameOf(card) : std::string()) << '\n';
    out << "reason: " << advice.text << '\n';
    out << "deck " << s.deckCount << ", knock limit " << s.knockLimit << '\n';
    out << "choices (best first):\n";
    for (size_t i = 0; i < listed; ++i) out << "  " << opponent::choiceText(reasoning.choices[i]) << '\n';
}

}  // namespace gin_analyze
