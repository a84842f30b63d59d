#pragma once
// How the score panel writes its numbers.
#include <cstdint>
#include <string>

namespace rules {

// A computed count: its digits and one blank ("7 ").
std::string countText(long long value);
// A fixed value of the panel: a leading blank (" 25").
std::string fixedText(long long value);
// A label read back as a number; blanks are ignored, anything else reads 0.
long long labelValue(const std::string& text);
// The player's share of the points in the form "00.0%" (0.05 shows "05.0%").
std::string wonPercentText(double share);

}  // namespace rules
