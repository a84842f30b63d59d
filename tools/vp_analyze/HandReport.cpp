/*
 * Serves the default mode. It splits the card words, parses exactly five distinct cards, and
 * prints them with the hand's category before and after the draw and the cards the best play
 * keeps. bestPlayOf supplies the dealt category and the held mask. The after-draw category comes
 * from evaluating the same hand with the draw flag set.
 */
#include "HandReport.h"

#include <iomanip>
#include <set>

#include "cards/CardText.h"
#include "poker/BestPlay.h"
#include "poker/EvaluatePokerHand.h"

namespace vpanalyze {
namespace {

// The label is padded to 17 columns and the number to 2, so the category captions line up under
// each other.
void printCategory(std::ostream& out, const char* label, int category) {
    out << std::left << std::setw(17) << label << std::right << std::setw(2) << category << "  "
        << poker::categoryCaption(category) << '\n';
}

}  // namespace

std::vector<std::string> splitCardWords(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        std::string word;
        for (const char c : arg) {
            // Blanks, commas and tabs all separate words, and a run of them yields no empty word;
            // for example, "AS,KS  QS" gives AS, KS and QS.
            if (c == ' ' || c == ',' || c == '\t') {
                if (!word.empty()) words.push_back(std::move(word));
                // Cleared after the move because a moved-from string has no guaranteed content,
                // and the next word must start empty.
                word.clear();
            } else {
                word += c;
            }
        }
        // Keeps the argument's last word, which has no separator after it.
        if (!word.empty()) words.push_back(std::move(word));
    }
    return words;
}

int reportHand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    if (words.size() != 5) {
        err << "vp-analyze: give five cards, for instance: vp-analyze AS KS QS JS TS\n";
        return 2;
    }
    std::array<int, 5> values{};
    std::set<int> seen;
    for (size_t i = 0; i < 5; ++i) {
        const auto card = cards::parseCardValue(words[i]);
        if (!card) {
            err << "vp-analyze: not a card: " << words[i] << " (use 0-51, or a rank A23456789TJQK and a suit HSDC)\n";
            return 2;
        }
        if (!seen.insert(*card).second) {
            err << "vp-analyze: the same card twice: " << words[i] << '\n';
            return 2;
        }
        values[i] = *card;
    }
    const poker::PokerHand hand = poker::handFromValues(values);
    const poker::BestPlay best = poker::bestPlayOf(hand);

    out << "Cards:           ";
    for (size_t i = 0; i < values.size(); ++i) out << (i ? " " : "") << cards::cardValueText(values[i]);
    out << '\n';
    printCategory(out, "Before the draw:", best.category);
    printCategory(out, "After the draw:", poker::EvaluatePokerHand(hand, true));
    std::string kept;
    for (int i = 0; i < 5; ++i) {
        // Bit i of heldMask marks slot i as kept, so kept lists the held cards in dealt order, or
        // stays empty when the best play draws five.
        if (best.heldMask & (1u << i)) kept += (kept.empty() ? "" : " ") + cards::cardValueText(values[i]);
    }
    out << "Best play keeps: " << (kept.empty() ? "nothing" : kept) << " (" << poker::CardsToHand(best.category)
        << " of 5)\n";
    return 0;
}

}  // namespace vpanalyze
