/*
 * Builds spoken, translatable names for cards and card lists. Rank and suit words are marked with
 * QT_TRANSLATE_NOOP and translated at call time under the same context.
 */
#include "cardkit/CardNames.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace cardkit {
namespace {

// Uses the same context the arrays are marked under, so their words are found in the translations.
QString tr(const char* text) { return QCoreApplication::translate("cardkit::CardNames", text); }

constexpr std::array<const char*, 13> kRanks = {
    QT_TRANSLATE_NOOP("cardkit::CardNames", "Ace"),   QT_TRANSLATE_NOOP("cardkit::CardNames", "Two"),
    QT_TRANSLATE_NOOP("cardkit::CardNames", "Three"), QT_TRANSLATE_NOOP("cardkit::CardNames", "Four"),
    QT_TRANSLATE_NOOP("cardkit::CardNames", "Five"),  QT_TRANSLATE_NOOP("cardkit::CardNames", "Six"),
    QT_TRANSLATE_NOOP("cardkit::CardNames", "Seven"), QT_TRANSLATE_NOOP("cardkit::CardNames", "Eight"),
    QT_TRANSLATE_NOOP("cardkit::CardNames", "Nine"),  QT_TRANSLATE_NOOP("cardkit::CardNames", "Ten"),
    QT_TRANSLATE_NOOP("cardkit::CardNames", "Jack"),  QT_TRANSLATE_NOOP("cardkit::CardNames", "Queen"),
    QT_TRANSLATE_NOOP("cardkit::CardNames", "King")};
// Suits follow card % 4: card 45 gives rank 45 / 4 = 11, Queen, and suit 1, Spades, so "Queen of
// Spades".
constexpr std::array<const char*, 4> kSuits = {
    QT_TRANSLATE_NOOP("cardkit::CardNames", "Hearts"), QT_TRANSLATE_NOOP("cardkit::CardNames", "Spades"),
    QT_TRANSLATE_NOOP("cardkit::CardNames", "Diamonds"), QT_TRANSLATE_NOOP("cardkit::CardNames", "Clubs")};

}  // namespace

QString spokenCardName(int card) {
    // Any number outside 0-51 is named as a face-down card.
    if (card < 0 || card > 51) return QCoreApplication::translate("cardkit::CardNames", "a face-down card");
    // The "%1 of %2" pattern is translated too, so a language can change the word order.
    return QCoreApplication::translate("cardkit::CardNames", "%1 of %2")
        .arg(tr(kRanks[static_cast<std::size_t>(card / 4)]), tr(kSuits[static_cast<std::size_t>(card % 4)]));
}

QString spokenCardList(const std::vector<int>& cards) {
    if (cards.empty()) return QCoreApplication::translate("cardkit::CardNames", "no cards");
    QStringList names;
    // Each card is named on its own, so face-down numbers appear in the list as that phrase.
    for (int card : cards) names << spokenCardName(card);
    return names.join(QStringLiteral(", "));
}

}  // namespace cardkit
