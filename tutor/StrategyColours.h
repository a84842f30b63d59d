#pragma once
// The colours of the strategy list's labels, as 0xRRGGBB.
#include <cstdint>

namespace tutor {

// Stands for the desktop's own window text colour.
inline constexpr uint32_t kSystemWindowText = 0x80000008;

struct LabelColours {
    uint32_t back;
    uint32_t text;
    bool operator==(const LabelColours&) const = default;
};

inline constexpr LabelColours kEvenStripe{0x808080, 0xFFFFFF};
inline constexpr LabelColours kOddStripe{0xE0E0E0, kSystemWindowText};
inline constexpr LabelColours kBestPlayHint{0xFFC0C0, 0x000000};  // light red
inline constexpr LabelColours kBestPlayAfterMistake{0xFF0000, 0x000000};
inline constexpr LabelColours kWinner{0x00C000, 0x000000};
inline constexpr LabelColours kStraightFlushWinner{0x00FF00, 0x000000};

}  // namespace tutor
