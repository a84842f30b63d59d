/*
 * Builds the lines that assistive tools read for the poker table and the pay table, and registers
 * both widget classes as cardkit accessible surfaces. Each part is a name, a value and a rectangle
 * on the widget. The values are read from the widget's getters each time the parts are asked for,
 * so they follow the table as it changes. Every text goes through translate under one context.
 */
#include "tessaro/PokerTableAccessible.h"

#include <QCoreApplication>

#include "cardkit/CardNames.h"
#include "tessaro/PayTablePanel.h"
#include "tessaro/PokerTableView.h"

namespace tessaro {
namespace {

constexpr int kSlots = 5;

QString slotText(const PokerTableView& table, int slot) {
    // A hidden slot reads "empty", a back (face -1) reads "face down", and any other card reads
    // its spoken name. The notes are appended in order, as in "King of spades, held, kept by the
    // best play".
    if (!table.slotShown(slot)) return QCoreApplication::translate("tessaro::PokerTableAccessible", "empty");
    QString text = table.faceOf(slot) < 0 ? QCoreApplication::translate("tessaro::PokerTableAccessible", "face down")
                                          : cardkit::spokenCardName(table.faceOf(slot));
    if (table.holdMarksShown(slot))
        text = QCoreApplication::translate("tessaro::PokerTableAccessible", "%1, held").arg(text);
    // Bit i of the mask stands for slot i, as setAdviceFrames stores it.
    if (table.adviceFrames() & (1u << slot))
        text = QCoreApplication::translate("tessaro::PokerTableAccessible", "%1, kept by the best play").arg(text);
    return text;
}

}  // namespace

std::vector<cardkit::AccessiblePart> pokerTableParts(const PokerTableView& table) {
    std::vector<cardkit::AccessiblePart> parts;
    // The Deck part carries no value, only its place, and it is listed whether or not the Deck is
    // shown.
    parts.push_back(
        {QCoreApplication::translate("tessaro::PokerTableAccessible", "Deck"), QString(), table.deckPlace()});
    for (int slot = 0; slot < kSlots; ++slot) {
        parts.push_back({QCoreApplication::translate("tessaro::PokerTableAccessible", "Card %1").arg(slot + 1),
                         slotText(table, slot), table.slotPlace(slot)});
    }
    return parts;
}

std::vector<cardkit::AccessiblePart> payTableParts(const PayTablePanel& panel) {
    std::vector<cardkit::AccessiblePart> parts;
    parts.push_back(
        {QCoreApplication::translate("tessaro::PokerTableAccessible", "Pay table"), panel.title(), panel.titleBox()});
    for (int row = 0; row < static_cast<int>(panel.rows().size()); ++row) {
        const PayRow& pay = panel.rows()[static_cast<std::size_t>(row)];
        // Only exactly one credit takes the singular, so a pay of 0 reads "0 credits".
        QString value =
            pay.credits == 1
                ? QCoreApplication::translate("tessaro::PokerTableAccessible", "1 credit")
                : QCoreApplication::translate("tessaro::PokerTableAccessible", "%1 credits").arg(pay.credits);
        if (row == panel.litRow())
            value = QCoreApplication::translate("tessaro::PokerTableAccessible", "%1, paid now").arg(value);
        // A row's rectangle is its caption box united with its pay box, which spans the whole text
        // of the line.
        parts.push_back({pay.caption, value, panel.captionBox(row).united(panel.payBox(row))});
    }
    return parts;
}

void installPokerTableAccessible() {
    // The static's initializer runs only on the first call, so every widget constructor can call
    // this function while the surfaces are registered just once.
    static const bool installed = [] {
        cardkit::installAccessibleSurface(
            PokerTableView::staticMetaObject.className(),
            [] { return QCoreApplication::translate("tessaro::PokerTableAccessible", "Poker table"); },
            [] {
                return QCoreApplication::translate("tessaro::PokerTableAccessible",
                                                   "The five cards dealt and whether each is held.");
            },
            [](QWidget* widget) { return pokerTableParts(*static_cast<PokerTableView*>(widget)); });
        cardkit::installAccessibleSurface(
            PayTablePanel::staticMetaObject.className(),
            [] { return QCoreApplication::translate("tessaro::PokerTableAccessible", "Pay table"); },
            [] {
                return QCoreApplication::translate("tessaro::PokerTableAccessible",
                                                   "What each winning hand pays at the coins bet.");
            },
            [](QWidget* widget) { return payTableParts(*static_cast<PayTablePanel*>(widget)); });
        return true;
    }();
    // Marks the flag as used, because it exists only for its one-time initializer.
    Q_UNUSED(installed);
}

}  // namespace tessaro
