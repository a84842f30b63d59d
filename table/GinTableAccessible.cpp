/*
 * Describes the gin table to assistive technology as a list of named parts, each with spoken text
 * and a rectangle in widget coordinates. ginTableParts reads the widget's shown state (hands,
 * drawn cards, upcard, deck count, deadwood, status and any notice). installGinTableAccessible
 * registers it with cardkit once, under the widget's class name.
 */
#include "table/GinTableAccessible.h"

#include <QCoreApplication>
#include <algorithm>

#include "cardkit/CardNames.h"
#include "table/GinTableWidget.h"

namespace table {
namespace {

std::vector<int> cardNumbers(const std::vector<ShownCard>& shown) {
    std::vector<int> numbers;
    for (const ShownCard& card : shown) numbers.push_back(card.cardNumber);
    return numbers;
}

QString handText(const std::vector<ShownCard>& shown, bool computer) {
    const std::vector<int> numbers = cardNumbers(shown);
    // Numbers outside 0 to 51 count as backs. An empty hand is never "all backs", so it goes to
    // spokenCardList.
    const bool allBacks =
        !numbers.empty() && std::all_of(numbers.begin(), numbers.end(), [](int n) { return n < 0 || n > 51; });
    // The computer's hidden cards are counted, never named.
    if (computer && allBacks) {
        return numbers.size() == 1
                   ? QCoreApplication::translate("table::GinTableAccessible", "1 card face down")
                   : QCoreApplication::translate("table::GinTableAccessible", "%1 cards face down").arg(numbers.size());
    }
    return cardkit::spokenCardList(numbers);
}

QString drawnText(const std::optional<ShownCard>& card) {
    return card ? cardkit::spokenCardName(card->cardNumber)
                : QCoreApplication::translate("table::GinTableAccessible", "none");
}

QString deckText(const GinTableWidget& table) {
    // A negative count also reads as empty.
    if (table.deckCount() <= 0) return QCoreApplication::translate("table::GinTableAccessible", "empty");
    return table.deckCount() == 1
               ? QCoreApplication::translate("table::GinTableAccessible", "1 card")
               : QCoreApplication::translate("table::GinTableAccessible", "%1 cards").arg(table.deckCount());
}

}  // namespace

std::vector<cardkit::AccessiblePart> ginTableParts(const GinTableWidget& table) {
    const TableLayout& layout = table.tableLayout();
    // Layout rectangles are in table coordinates, and each one is converted to widget coordinates
    // before it goes into a part.
    const auto at = [&table](const QRect& tableRect) { return table.tableToWidget(tableRect); };
    const std::vector<int>& reject = table.rejectShown();
    // The upcard is the last card of the shown reject pile; an empty pile is spoken as "none".
    const QString upcard = reject.empty() ? QCoreApplication::translate("table::GinTableAccessible", "none")
                                          : cardkit::spokenCardName(reject.back());
    // Without a deadwood figure on show, the part reads "not shown".
    const std::optional<int> deadwood = table.deadwoodFigure();
    // Eight parts in a fixed order: the computer's side first, then the upcard and deck, the
    // player's side, deadwood and status.
    std::vector<cardkit::AccessiblePart> parts = {
        {QCoreApplication::translate("table::GinTableAccessible", "Computer's hand"),
         handText(table.shownHand(true), true), at(table.areaRect(Area::ComputerHand))},
        {QCoreApplication::translate("table::GinTableAccessible", "Computer's drawn card"),
         drawnText(table.drawSlot(true)), at(table.areaRect(Area::ComputerDraw))},
        {QCoreApplication::translate("table::GinTableAccessible", "Upcard"), upcard, at(table.areaRect(Area::Reject))},
        {QCoreApplication::translate("table::GinTableAccessible", "Deck"), deckText(table), at(layout.deck)},
        {QCoreApplication::translate("table::GinTableAccessible", "Your hand"), handText(table.shownHand(false), false),
         at(table.areaRect(Area::PlayerHand))},
        {QCoreApplication::translate("table::GinTableAccessible", "Your drawn card"), drawnText(table.drawSlot(false)),
         at(table.areaRect(Area::PlayerDraw))},
        {QCoreApplication::translate("table::GinTableAccessible", "Deadwood"),
         deadwood ? QString::number(*deadwood) : QCoreApplication::translate("table::GinTableAccessible", "not shown"),
         at(table.deadwoodRect())},
        {QCoreApplication::translate("table::GinTableAccessible", "Status"), table.status(),
         at(table.areaRect(Area::Status))},
    };
    // The notice is added only while one is showing, which makes nine parts.
    if (!table.notice().isEmpty())
        parts.push_back({QCoreApplication::translate("table::GinTableAccessible", "Notice"), table.notice(),
                         at(table.noticeRect())});
    return parts;
}

void installGinTableAccessible() {
    // The function-local static runs the registration on the first call only, and C++ makes that
    // initialisation thread-safe.
    static const bool installed = [] {
        cardkit::installAccessibleSurface(
            GinTableWidget::staticMetaObject.className(),
            [] { return QCoreApplication::translate("table::GinTableAccessible", "Gin table"); },
            [] {
                return QCoreApplication::translate(
                    "table::GinTableAccessible",
                    "The cards on the table: both hands, the upcard, the Deck and the status line.");
            },
            [](QWidget* widget) { return ginTableParts(*static_cast<GinTableWidget*>(widget)); });
        return true;
    }();
    // Q_UNUSED only silences the unused-variable warning; the static is kept for its side effect.
    Q_UNUSED(installed);
}

}  // namespace table
