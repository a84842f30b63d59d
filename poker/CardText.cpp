/*
 * Converts between card numbers 0-51 and short text. A card's number is its rank index times four
 * plus its suit index, with both indexes taken from the two letter tables below.
 */
#include "poker/CardText.h"

#include <cctype>
#include <charconv>

namespace poker {
namespace {

constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "HSDC";

std::optional<int> parseNumber(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // A number outside 0-51, or text with anything after the digits, yields nothing.
    if (value < 0 || value > 51) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseCard(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // A trailing digit marks a plain card number. "10D" ends in a letter, so it still parses as
    // rank and suit.
    if (std::isdigit(static_cast<unsigned char>(text.back()))) return parseNumber(text);

    const auto suit = kSuits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.back()))));
    if (suit == std::string_view::npos) return std::nullopt;
    std::string_view rankText = text.substr(0, text.size() - 1);
    size_t rank = std::string_view::npos;
    if (rankText == "10") {
        rank = 9;
    } else if (rankText.size() == 1) {
        rank = kRanks.find(static_cast<char>(std::toupper(static_cast<unsigned char>(rankText[0]))));
    }
    if (rank == std::string_view::npos) return std::nullopt;
    // Example: "TD" gives rank 9 and suit 2, so 9 * 4 + 2 = 38, and cardText(38) turns it back
    // into "TD".
    return static_cast<int>(rank * 4 + suit);
}

std::string cardText(int card) {
    if (card < 0 || card > 51) return "??";
    return {kRanks[card / 4], kSuits[card % 4]};
}

}  // namespace poker
