/*
 * Turns a finished hand into credits, a count-up step and a sound. Jacks or better 9/6 at full
 * stake uses the fixed per-category payouts of payoutFor. Every other game and stake goes through
 * the game's pay line and credit lookups, with the sound chosen by the pay per coin.
 */
#include "poker/PayTable.h"

#include <algorithm>

#include "poker/Category.h"
#include "poker/EvaluatePokerHand.h"
#include "poker/PokerHand.h"

namespace poker {

std::optional<Payout> payoutFor(int category) {
    switch (category) {
        case kRoyal: return Payout{4000, 25, "pokerwin3.wav"};
        case kStraightFlush: return Payout{250, 25, "pokerwin3.wav"};
        case kFourOfAKind: return Payout{125, 25, "pokerwin3.wav"};
        case kFullHouse: return Payout{45, 25, "pokerwin3.wav"};
        case kFlush: return Payout{30, 15, "pokerwin3.wav"};
        case kStraight: return Payout{20, 10, "pokerwin2.wav"};
        case kThreeOfAKind: return Payout{15, 15, "pokerwin1.wav"};
        case kTwoPair: return Payout{10, 10, "pokerwin1.wav"};
        case kHighPair: return Payout{5, 5, "pokerwin1.wav"};
        default: return std::nullopt;
    }
}

namespace {

constexpr int32_t kLargestCountUpStep = 25;

// As in jacks or better 9/6: flush and up, straight, the rest.
std::string_view winSound(int perCoin) {
    // A pay of 9 per coin gives the top sound, 4 or 5 the middle one, and 1 to 3 the lowest.
    if (perCoin >= 6) return "pokerwin3.wav";
    if (perCoin >= 4) return "pokerwin2.wav";
    return "pokerwin1.wav";
}

}  // namespace

std::optional<Payout> payoutIn(GameId game, const std::array<int, 5>& finished, int coins) {
    if (game == kDefaultGame && validCoins(coins) == kMaxCoins)
        return payoutFor(EvaluatePokerHand(handFromValues(finished), true));
    const int line = payLineOf(game, finished);
    if (line < 0) return std::nullopt;
    const int32_t credits = creditsFor(game, line, coins);
    // A 40-credit win counts up as 25 and then 40, while a 10-credit win finishes in one step.
    return Payout{credits, std::min(credits, kLargestCountUpStep), winSound(perCreditPay(game, line, coins))};
}

}  // namespace poker
