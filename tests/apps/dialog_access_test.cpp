// Both programs as a screen reader and a keyboard user meet them: every
// control of every dialog has an accessible name (a colour button says what
// it sets, not "#00ff00"), every dialog closes with Escape, moves on with Tab
// and has a button Enter presses; and the two card tables expose what they
// draw -- the hands, the upcard, the Deck, the deadwood, the status line, the
// held cards and the pay table -- as accessible children.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "DialogCatalog.h"
#include "cardkit/CardImages.h"
#include "table/GinTableWidget.h"
#include "tessaro/PayTablePanel.h"
#include "tessaro/PokerTableView.h"

namespace {

// The controls a keyboard reaches in a shown dialog.
QList<QWidget*> controls(QDialog& dialog) {
    QList<QWidget*> found;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isVisibleTo(&dialog) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            found << w;
        }
    }
    return found;
}

QString accessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QString();
}

// The children's names of an accessible pane, in order.
QStringList childNames(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    QStringList names;
    if (!face) return names;
    for (int i = 0; i < face->childCount(); ++i) names << face->child(i)->text(QAccessible::Name);
    return names;
}

}  // namespace

class DialogAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        catalog::pointAtProgramFolder();
    }

    void dialogs_data() {
        QTest::addColumn<int>("index");
        const auto dialogs = catalog::allDialogs();
        for (int i = 0; i < static_cast<int>(dialogs.size()); ++i) QTest::newRow(dialogs[i].name) << i;
    }

    void everyControlIsNamed_data() { dialogs_data(); }
    void everyControlIsNamed() {
        QFETCH(int, index);
        catalog::DialogData data;
        std::unique_ptr<QDialog> dialog(catalog::allDialogs()[static_cast<std::size_t>(index)].make(data));
        dialog->show();
        QVERIFY(!accessibleText(dialog.get(), QAccessible::Name).isEmpty());
        const QRegularExpression colourName(QStringLiteral("^#[0-9a-fA-F]{6}$"));
        for (QWidget* control : controls(*dialog)) {
            const QString name = accessibleText(control, QAccessible::Name).trimmed();
            const QString what =
                QStringLiteral("%1 (%2)").arg(control->objectName(), control->metaObject()->className());
            QVERIFY2(!name.isEmpty(), qPrintable(what + " has no accessible name"));
            QVERIFY2(!colourName.match(name).hasMatch(), qPrintable(what + " is named by its colour: " + name));
        }
    }

    void everyDialogWorksByKeyboard_data() { dialogs_data(); }
    void everyDialogWorksByKeyboard() {
        QFETCH(int, index);
        catalog::DialogData data;
        std::unique_ptr<QDialog> dialog(catalog::allDialogs()[static_cast<std::size_t>(index)].make(data));
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));

        // Enter: a default button, or one that becomes default when focused.
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        QVERIFY2(std::any_of(buttons.begin(), buttons.end(),
                             [](QPushButton* b) { return b->isVisible() && (b->isDefault() || b->autoDefault()); }),
                 "no button answers Enter");

        // Tab: the focus moves from control to control (a label with a link
        // takes one Tab for its link before the focus moves on).
        const QList<QWidget*> reachable = controls(*dialog);
        if (reachable.size() > 1) {
            QWidget* before = QApplication::focusWidget();
            for (int press = 0; press < 2 && QApplication::focusWidget() == before; ++press) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key_Tab);
            }
            QVERIFY2(QApplication::focusWidget() != before, "Tab leaves the focus where it was");
        }

        // Escape closes the dialog without doing anything else.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key_Escape);
        QTRY_VERIFY2(!dialog->isVisible(), "Escape leaves the dialog open");
    }

    void ginTableExposesItsCards() {
        cardkit::CardImages images;
        table::GinTableWidget table(images);
        table.resize(800, 600);
        table.setPlayerHand({{0, {}}, {5, {}}, {51, {}}});  // Ace of Hearts, Two of Spades, King of Clubs
        table.setComputerHand({{-1, {}}, {-1, {}}});
        table.setRejectCards({20, 44});  // the upcard is the last: Queen of Hearts
        table.setDeckLayer(0);
        table.setDeckCount(31);
        table.setDeadwoodFigure(11);
        table.setStatus(QStringLiteral("Your turn: draw a card"));
        table.show();

        QCOMPARE(accessibleText(&table, QAccessible::Name), QString("Gin table"));
        const QStringList names = childNames(&table);
        const QStringList expected = {
            "Computer's hand: 2 cards face down",
            "Computer's drawn card: none",
            "Upcard: Queen of Hearts",
            "Deck: 31 cards",
            "Your hand: Ace of Hearts, Two of Spades, King of Clubs",
            "Your drawn card: none",
            "Deadwood: 11",
            "Status: Your turn: draw a card",
        };
        QCOMPARE(names, expected);

        // Read again after a change: the children follow the table.
        table.setDrawSlot(false, table::ShownCard{8, {}});
        table.setDeckCount(30);
        QCOMPARE(childNames(&table)[5], QString("Your drawn card: Three of Hearts"));
        QCOMPARE(childNames(&table)[3], QString("Deck: 30 cards"));
        // The computer's cards are never named, only counted, while they are hidden.
        QVERIFY(!childNames(&table)[0].contains("of"));
    }

    void pokerTableExposesHeldCardsAndPays() {
        tessaro::CardSprites sprites;
        tessaro::PokerTableView table(sprites);
        for (int slot = 0; slot < 5; ++slot) table.showFace(slot, slot * 4);  // the aces... then twos
        table.setHoldMarks(1, true);
        table.setAdviceFrames(0b00100);
        table.show();
        QCOMPARE(accessibleText(&table, QAccessible::Name), QString("Poker table"));
        const QStringList names = childNames(&table);
        QCOMPARE(names.size(), 6);
        QCOMPARE(names[1], QString("Card 1: Ace of Hearts"));
        QCOMPARE(names[2], QString("Card 2: Two of Hearts, held"));
        QCOMPARE(names[3], QString("Card 3: Three of Hearts, kept by the best play"));
        table.hideSlot(4);
        QCOMPARE(childNames(&table)[5], QString("Card 5: empty"));

        tessaro::PayTablePanel pays;
        pays.setRows(QStringLiteral("Jacks or Better 9/6"),
                     {{"Royal Flush", 4000}, {"Jacks or Better", 5}, {"Pair", 1}});
        pays.setLitRow(1);
        pays.show();
        QCOMPARE(childNames(&pays), (QStringList{"Pay table: Jacks or Better 9/6", "Royal Flush: 4000 credits",
                                                 "Jacks or Better: 5 credits, paid now", "Pair: 1 credit"}));
    }
};

QTEST_MAIN(DialogAccessTest)
#include "dialog_access_test.moc"
