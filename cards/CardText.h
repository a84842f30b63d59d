#pragma once
// Cards as short text, for the tools and the tests of both games: rank
// A 2-9 T (or 10) J Q K, then the suit letter H (0), S (1), D (2), C (3), in
// either case -- "AS", "td", "10H". A plain number 0-51 is read as a card value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Card.h"

namespace cards {

// The card value 0-51 of one card text; nothing for anything else.
std::optional<int> parseCardValue(std::string_view text);
// "AS", "TD" ...; "??" for a value outside 0-51.
std::string cardValueText(int value);

std::optional<Card> parseCard(std::string_view text);
// Whitespace or comma separated cards; nothing when any of them is unreadable.
std::optional<std::vector<Card>> parseCards(std::string_view text);
// "-" for an empty card.
std::string cardText(const Card& card);
std::string cardsText(const std::vector<Card>& cards);

}  // namespace cards
