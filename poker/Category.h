#pragma once
// The 21 categories of a hand, best first. Their order is also the order of
// the strategy list: for a dealt hand the first category that matches is the
// best play; for a finished hand the category decides the payout.
#include <array>
#include <cstdint>
#include <string_view>

namespace poker {

enum Category : int16_t {
    kNoCategory = 0,
    kRoyal = 1,
    kStraightFlush = 2,
    kFourOfAKind = 3,
    kFullHouse = 4,
    kFourToRoyal = 5,
    kFlush = 6,
    kStraight = 7,
    kThreeOfAKind = 8,
    kFourToStraightFlush = 9,
    kTwoPair = 10,
    kHighPair = 11,
    kThreeToRoyal = 12,
    kFourToFlush = 13,
    kLowPair = 14,
    kFourToOutsideStraight = 15,
    kTwoHighSuited = 16,
    kThreeToStraightFlush = 17,
    kTwoHigh = 18,
    kTenWithCourtSuited = 19,
    kOneHigh = 20,
    kAllTrash = 21,
};

inline constexpr int kCategoryCount = 21;

// The captions of the strategy list, category 1 first, exactly as shown.
inline constexpr std::array<std::string_view, kCategoryCount> kCategoryCaptions = {
    "Royal ",
    "Straight Flush",
    "4 Of a Kind",
    "Full House",
    "4 To a Royal ",
    "Flush",
    "Straight",
    "3 Of a Kind",
    "4 To a Straight Flush",
    "2 Pair",
    "High Pair",
    "3 To a Royal ",
    "4 To a Flush",
    "Low Pair",
    "4 To Outside  Straight",
    "2 High (Suited)",
    "3 To a Straight Flush",
    "2 High",
    "10/J 10/Q 10/k (Suited)",
    "1 High",
    "All Trash",
};

// The caption of a category 1-21; empty for anything else.
constexpr std::string_view categoryCaption(int category) {
    return category >= 1 && category <= kCategoryCount ? kCategoryCaptions[category - 1] : std::string_view{};
}

}  // namespace poker
