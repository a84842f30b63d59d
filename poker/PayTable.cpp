#include "poker/PayTable.h"

#include "poker/Category.h"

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

}  // namespace poker
