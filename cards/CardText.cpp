/*
 * Converts between card text and card values 0-51. parseCardValue is the single reader that
 * parseCard and parseCards build on, and cardValueText is the single writer behind cardText and
 * cardsText.
 */
#include "cards/CardText.h"

#include <cctype>
#include <charconv>

namespace cards {
namespace {

constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "HSDC";

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isSeparator(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == ','; }

std::optional<int> parseNumber(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "5x" or "+5" fails.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // A negative number such as "-1" parses but is rejected here.
    if (value < 0 || value >= kDeckSize) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseCardValue(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // A text ending in a digit is a card value, so "10" is value 10, not a ten.
    if (isDigit(text.back())) return parseNumber(text);

    const size_t suit = kSuits.find(upper(text.back()));
    if (suit == std::string_view::npos) return std::nullopt;
    const std::string_view rankText = text.substr(0, text.size() - 1);
    size_t rank = std::string_view::npos;
    if (rankText == "10") {
        rank = kRanks.find('T');
    } else if (rankText.size() == 1) {
        rank = kRanks.find(upper(rankText[0]));
    }
    if (rank == std::string_view::npos) return std::nullopt;
    // Rank-major: "QS" is Q at 11 and S at 1, giving 11*4 + 1 = 45; "10H" gives 9*4 + 0 = 36.
    return static_cast<int>(rank * 4 + suit);
}

std::string cardValueText(int value) {
    if (value < 0 || value >= kDeckSize) return "??";
    // 45 gives kRanks[11] 'Q' and kSuits[1] 'S', so "QS".
    return {kRanks[static_cast<size_t>(value / 4)], kSuits[static_cast<size_t>(value % 4)]};
}

std::optional<Card> parseCard(std::string_view text) {
    const auto value = parseCardValue(text);
    if (!value) return std::nullopt;
    return Card::fromValue(*value);
}

std::optional<std::vector<Card>> parseCards(std::string_view text) {
    std::vector<Card> result;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i])) ++i;
        size_t end = i;
        while (end < text.size() && !isSeparator(text[end])) ++end;
        if (end > i) {
            const auto card = parseCard(text.substr(i, end - i));
            if (!card) return std::nullopt;
            result.push_back(*card);
        }
        i = end;
    }
    return result;
}

std::string cardText(const Card& card) {
    if (card.rank < 1 || card.rank > 13 || card.suit < 0 || card.suit > 3) return "-";
    // Rebuilt from rank and suit, not from the value field: rank 1 and suit 0 give "AH".
    return cardValueText((card.rank - 1) * 4 + card.suit);
}

std::string cardsText(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards) {
        if (!text.empty()) text += ' ';
        text += cardText(card);
    }
    return text;
}

}  // namespace cards
