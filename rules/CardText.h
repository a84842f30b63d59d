#pragma once
// Short card texts for tools and tests: rank A 2-9 T (or 10) J Q K, then the
// suit letter H (0), S (1), D (2), C (3) -- "AS", "TD", "10H". A plain number
// 0-51 is read as a cardvalue.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Card.h"

namespace rules {

std::optional<cards::Card> parseCard(std::string_view text);
// Whitespace or comma separated cards; nullopt when any of them is unreadable.
std::optional<std::vector<cards::Card>> parseCards(std::string_view text);
std::string cardText(const cards::Card& card);
// "-" for an empty card.
std::string cardsText(const std::vector<cards::Card>& cards);

}  // namespace rules
