#pragma once
// Cards as short text: rank "A23456789TJQK" then suit "H", "S", "D" or "C"
// (suit numbers 0 hearts, 1 spades, 2 diamonds, 3 clubs), or a number 0-51.
#include <optional>
#include <string>
#include <string_view>

namespace poker {

// "AS", "th", "10D", "7" (a card number) ...; nothing for anything else.
std::optional<int> parseCard(std::string_view text);

// "AS", "TD" ...
std::string cardText(int card);

}  // namespace poker
