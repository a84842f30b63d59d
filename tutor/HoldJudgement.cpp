/*
 * Decides whether a player's hold passes, by the list rule, by exact value or by a strategy list,
 * and writes held cards as text. Hands become card numbers 0-51 for the value tables, whose 32
 * entries are indexed by the 5-bit hold mask, so every entry point trims the mask first. In the
 * list-based paths a hold the list rejects still passes, flagged bestByExactValue, when its value
 * ties the best one within kSameValue.
 */
#include "tutor/HoldJudgement.h"

#include <array>
#include <bit>

#include "poker/BestPlay.h"
#include "poker/EvaluatePokerHand.h"

namespace tutor {
namespace {

// Values closer than this are the same value reached by different sums.
constexpr double kSameValue = 1e-12;

std::array<int, poker::kHandSize> cardNumbers(const poker::PokerHand& hand) {
    std::array<int, poker::kHandSize> numbers{};
    // Rank runs 1 to 13 with the ace 1, so an ace of suit 0 is 0 and a king of suit 3 is 51.
    for (int i = 0; i < poker::kHandSize; ++i) numbers[i] = (hand[i].rank - 1) * 4 + hand[i].suit;
    return numbers;
}

// The list's rule: the held cards form the best play's category by themselves.
bool listAccepts(const poker::PokerHand& dealt, unsigned heldMask, int16_t listCategory) {
    // The held cards are judged alone: the card count CardsToHand gives for their category must
    // equal the number held, and that category must be the list's.
    const int heldCount = std::popcount(heldMask & 0x1Fu);
    const int16_t heldCategory = poker::EvaluatePokerHand(poker::heldSet(dealt, heldMask), false);
    return poker::CardsToHand(heldCategory) == heldCount && heldCategory == listCategory;
}

}  // namespace

HoldJudgement judgeHold(const poker::PokerHand& dealt, unsigned heldMask, int16_t listCategory, TutorMode mode,
                        double tolerance, poker::GameId game, int coins) {
    heldMask &= 0x1Fu;
    // ListOnly reads no value tables: playerValue and bestValue stay as HoldJudgement leaves them.
    if (mode == TutorMode::ListOnly) {
        HoldJudgement j;
        j.playerMask = heldMask;
        j.listCategory = listCategory;
        j.bestMask = poker::bestPlayOf(dealt).heldMask;
        j.accepted = listAccepts(dealt, heldMask, listCategory);
        return j;
    }
    const auto cards = cardNumbers(dealt);
    const std::array<double, 32> values = poker::holdValues(game, cards, coins);
    const unsigned bestMask = poker::bestHoldMask(game, cards, coins);

    HoldJudgement j;
    j.playerMask = heldMask;
    j.playerValue = values[heldMask];
    j.bestValue = values[bestMask];
    // Exact passes any hold within `tolerance` of the best value.
    if (mode == TutorMode::Exact) {
        j.bestMask = bestMask;
        j.accepted = j.bestValue - j.playerValue <= tolerance;
        return j;
    }
    j.listCategory = listCategory;
    // The best play shown is the list's, not the mask with the highest value.
    j.bestMask = poker::bestPlayOf(dealt).heldMask;
    j.accepted = listAccepts(dealt, heldMask, listCategory);
    if (!j.accepted && j.bestValue - j.playerValue <= kSameValue) {
        j.accepted = true;
        j.bestByExactValue = true;
    }
    return j;
}

HoldJudgement judgeByList(const StrategyList& list, const poker::PokerHand& dealt, unsigned heldMask,
                          poker::GameId game, int coins) {
    heldMask &= 0x1Fu;
    const auto cards = cardNumbers(dealt);
    const std::array<double, 32> values = poker::holdValues(game, cards, coins);
    const ListPlay play = list.playFor(cards);
    HoldJudgement j;
    j.playerMask = heldMask;
    j.playerValue = values[heldMask];
    j.bestValue = values[poker::bestHoldMask(game, cards, coins)];
    j.listLine = play.line;
    if (play.line < 0) {  // a list that says nothing of the hand lets every hold through
        j.bestMask = heldMask;
        return j;
    }
    j.listLineText = list.lines[static_cast<size_t>(play.line)].text;
    j.bestMask = play.heldMask;
    // A hold of the winning line passes only when it is worth what the list's
    // own play is: keeping a paying pair with its three odd cards is of the
    // same line as the pair alone, but worth less.
    const bool ofTheLine = (list.holdsOfLine(cards, play.line) >> heldMask) & 1u;
    // Passes when the hold is the list's own play, or when it is of the line and worth at least
    // that play's value less kSameValue.
    j.accepted = heldMask == play.heldMask || (ofTheLine && values[play.heldMask] - j.playerValue <= kSameValue);
    if (!j.accepted && j.bestValue - j.playerValue <= kSameValue) {
        j.accepted = true;
        j.bestByExactValue = true;
    }
    return j;
}

std::string cardText(int cardNumber) {
    static constexpr std::array<const char*, 13> kRanks = {"A", "2", "3",  "4", "5", "6", "7",
                                                           "8", "9", "10", "J", "Q", "K"};
    static constexpr std::array<const char*, 4> kSuits = {"\u2665", "\u2660", "\u2666", "\u2663"};
    // Numbers outside 0 to 51 give an empty string; the rank is number / 4 and the suit symbol
    // number % 4.
    if (cardNumber < 0 || cardNumber > 51) return {};
    return std::string(kRanks[cardNumber / 4]) + kSuits[cardNumber % 4];
}

std::string heldCardsText(const poker::PokerHand& hand, unsigned heldMask) {
    std::string text;
    for (int i = 0; i < poker::kHandSize; ++i) {
        if ((heldMask & (1u << i)) == 0) continue;
        const cards::Card& c = hand[i];
        // Cards with rank or suit out of range are skipped, and a hold with no cards left reads
        // "nothing".
        if (c.rank < 1 || c.rank > 13 || c.suit < 0 || c.suit > 3) continue;
        if (!text.empty()) text += ' ';
        text += cardText((c.rank - 1) * 4 + c.suit);
    }
    return text.empty() ? "nothing" : text;
}

}  // namespace tutor
