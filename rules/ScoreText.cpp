/*
 * Formats and parses the score panel's numbers: counts get a trailing blank, fixed values a
 * leading one, labels are read back with their blanks dropped, and the won share is shown as a
 * percentage with one decimal.
 */
#include "rules/ScoreText.h"

#include <cmath>
#include <cstdio>

namespace rules {

std::string countText(long long value) { return std::to_string(value) + " "; }

std::string fixedText(long long value) { return " " + std::to_string(value); }

long long labelValue(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ' ') digits += c;
    }
    try {
        size_t used = 0;
        // An empty or overflowing string makes stoll throw and reads 0. A partial parse such as
        // "12a" (2 of 3 characters used) also reads 0.
        const long long value = std::stoll(digits, &used);
        return used == digits.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

std::string wonPercentText(double share) {
    const double tenths = std::round(std::fabs(share) * 1000.0);
    const long long whole = static_cast<long long>(tenths) / 10;
    const long long tenth = static_cast<long long>(tenths) % 10;
    char text[48];
    // Example: -0.05 gives 50 tenths and shows "-05.0%". A share of -0.0001 rounds to 0 tenths and
    // shows "00.0%" with no sign.
    std::snprintf(text, sizeof text, "%s%02lld.%lld%%", share < 0 && tenths > 0 ? "-" : "", whole, tenth);
    return text;
}

}  // namespace rules
