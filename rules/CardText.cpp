/*
 * Converts cards to and from two-character texts. A rank's index in kRanks times four plus its
 * suit's index in kSuits is the card value, so "AS" is 0*4+1 = 1 and "TD" is 9*4+2 = 38.
 */
#include "rules/CardText.h"

#include <cctype>

namespace rules {
namespace {
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "HSDC";
}  // namespace

std::optional<cards::Card> parseCard(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Text that starts and ends with a digit is a card value, checked after each digit so it never
    // passes 51: "007" reads as 7, and "52" fails. A bare "10" is therefore value 10, not a ten;
    // "10H" ends in a letter and takes the path below.
    if (std::isdigit(static_cast<unsigned char>(text[0])) && std::isdigit(static_cast<unsigned char>(text.back()))) {
        int value = 0;
        for (char c : text) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
            if (value > 51) return std::nullopt;
        }
        return cards::Card::fromValue(value);
    }
    std::string upper;
    for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // For example, "10h" upper-cases to "10H", becomes "TH" and gives 9*4+0 = 36.
    if (upper.rfind("10", 0) == 0) upper.replace(0, 2, "T");
    if (upper.size() != 2) return std::nullopt;
    const size_t rank = kRanks.find(upper[0]);
    const size_t suit = kSuits.find(upper[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return cards::Card::fromValue(static_cast<int>(rank * 4 + suit));
}

std::optional<std::vector<cards::Card>> parseCards(std::string_view text) {
    std::vector<cards::Card> result;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ',')) ++i;
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != ',') ++end;
        if (end > i) {
            auto card = parseCard(text.substr(i, end - i));
            if (!card) return std::nullopt;
            result.push_back(*card);
        }
        i = end;
    }
    return result;
}

std::string cardText(const cards::Card& card) {
    // An out-of-range rank or suit, as in an empty card, prints "-".
    if (card.rank < 1 || card.rank > 13 || card.suit < 0 || card.suit > 3) return "-";
    return {kRanks[card.rank - 1], kSuits[card.suit]};
}

std::string cardsText(const std::vector<cards::Card>& cards) {
    std::string text;
    for (const cards::Card& card : cards) {
        if (!text.empty()) text += ' ';
        text += cardText(card);
    }
    return text;
}

}  // namespace rules
