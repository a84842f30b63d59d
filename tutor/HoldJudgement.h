#pragma once
// How the tutor rates the cards the player holds: by the strategy list (its
// category and card count), backed by the exact value of every hold, or by the
// exact value alone. The result says what the best play is and what the
// player's hold costs, so the window can explain a refusal.
#include <cstdint>
#include <string>

#include "poker/Games.h"
#include "poker/PokerHand.h"
#include "tutor/StrategyList.h"

namespace tutor {

enum class TutorMode {
    StrategyList,  // the 21-line list decides; an exactly best hold is let through
    Exact,         // the expected value decides, within a tolerance
    ListOnly,      // the list by itself, nothing behind it: what the analysis of the list's own play asks
};

// A hold may give up this much per credit bet and still count as right in the exact mode.
inline constexpr double kDefaultExactTolerance = 0.001;
inline constexpr double kLargestExactTolerance = 1.0;

struct HoldJudgement {
    bool accepted = true;
    // The list would refuse the hold, but no hold is worth more.
    bool bestByExactValue = false;
    // Refused once already this hand: the player's hold is drawn as it is, not approved.
    bool drawnAfterRefusal = false;
    unsigned playerMask = 0;
    unsigned bestMask = 0;     // the hold the tutor points to as the best play
    int16_t listCategory = 0;  // the written list's best play; 0 in the exact mode and for other lists
    int listLine = -1;         // a game's strategy list: the line of its play (0 first); -1 for none
    std::string listLineText;  // that line's words
    double playerValue = 0;    // expected return per credit bet
    double bestValue = 0;      // of the hold worth most
    // Credits the player's hold gives up against the best hold, per credit bet.
    double costPerCredit() const { return bestValue > playerValue ? bestValue - playerValue : 0.0; }
};

// Judges `heldMask` (bit i = slot i) of the dealt hand whose list category is
// `listCategory`, valued in `game` at `coins` coins.
HoldJudgement judgeHold(const poker::PokerHand& dealt, unsigned heldMask, int16_t listCategory, TutorMode mode,
                        double tolerance, poker::GameId game = poker::kDefaultGame, int coins = poker::kMaxCoins);

// Judges `heldMask` by a game's strategy list: the list's play is right, and
// so is a hold of the same line worth as much, or any hold worth as much as
// the best.
// The best play pointed to is the list's.
HoldJudgement judgeByList(const StrategyList& list, const poker::PokerHand& dealt, unsigned heldMask,
                          poker::GameId game, int coins);

// "K♥": a card number 0-51 (rank = number / 4 + 1, ace low; suit = number % 4); empty outside.
std::string cardText(int cardNumber);

// "K♥ Q♥ J♥ 10♥": the held cards of a hand, in slot order; "nothing" for no card.
std::string heldCardsText(const poker::PokerHand& hand, unsigned heldMask);

}  // namespace tutor
