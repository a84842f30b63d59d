// The side panels of Tessaro lay their rows out where a player can read them.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "tessaro/AnalysisPanel.h"
#include "tessaro/StrategyPanel.h"

namespace {

constexpr int card(int rank, int suit) { return (rank - 1) * 4 + suit; }

// Where a line's label shows in the panel, its scrolling column counted in.
QRect placeInPanel(const tessaro::StrategyPanel& panel, int index) {
    const QLabel* label = panel.label(index);
    return {label->mapTo(&panel, QPoint()), label->size()};
}

}  // namespace

class PanelLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // 575 pixels give rows of 25: the list fills the panel from the bottom up
    // and leaves the top two rows to the counters.
    void strategyListStacksFromTheBottomInRowsOfATwentyThird() {
        tessaro::StrategyPanel panel;
        panel.layOut(575);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.height(), 575);
        QCOMPARE(placeInPanel(panel, 20).y(), 550);
        QCOMPARE(panel.label(20)->height(), 16);  // the last label keeps its own height
        QCOMPARE(placeInPanel(panel, 0).y(), 50);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(panel.label(i)->height(), 25);
            QCOMPARE(placeInPanel(panel, i).bottom() + 1, placeInPanel(panel, i + 1).y());
        }
        QVERIFY(panel.handsValue()->geometry().bottom() < 50);
    }

    // A list too long for readable rows, with lines that differ only at their
    // ends, scrolls in readable type, each line whole and every line in reach.
    void longListScrollsInReadableType() {
        tessaro::StrategyPanel panel;
        QStringList lines;
        for (int i = 0; i < 50; ++i)
            lines << QStringLiteral("4 to an inside straight with 2 high cards, no flush penalty, line %1").arg(i);
        lines[7] = QStringLiteral("High pair");
        panel.setLines(lines);
        panel.layOut(575);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QScrollArea* view = panel.listView();
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(QRect(QPoint(), panel.size()).contains(view->geometry()));
        QVERIFY(view->geometry().top() > panel.handsValue()->geometry().bottom());
        for (int i = 0; i < panel.lineCount(); ++i) {
            QLabel* label = panel.label(i);
            QVERIFY2(label->font().pixelSize() >= tessaro::StrategyPanel::kReadablePixelSize, qPrintable(lines[i]));
            QCOMPARE(label->text(), lines[i]);  // whole, never cut short
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(label->contentsRect().adjusted(label->indent(), 0, 0, 0), Qt::TextWordWrap, lines[i]);
            QVERIFY2(needed.height() <= label->height(), qPrintable(lines[i]));
            QVERIFY2(needed.width() <= label->width(), qPrintable(lines[i]));
            view->ensureWidgetVisible(label, 0, 0);
            QVERIFY2(view->viewport()->rect().contains(QRect(label->mapTo(view->viewport(), QPoint()), label->size())),
                     qPrintable(lines[i]));
        }
    }

    // Long sessions make long figures: every total stays whole inside the panel.
    void analysisTotalsAreNeverCutOff() {
        tessaro::AnalysisPanel panel;
        panel.show();
        // Ace to jack of hearts and the ace of spades: keeping the two aces
        // throws away most of a royal draw's value.
        const std::array<int, 5> dealt = {card(1, 0), card(13, 0), card(12, 0), card(11, 0), card(1, 1)};
        for (int hand = 0; hand < 3; ++hand) panel.recordDraw(dealt, 0b10001);
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        for (const char* name : {"handsPlayed", "exactHands", "mistakeCost", "mistakeShare", "stakedCredits"}) {
            auto* label = panel.findChild<QLabel*>(name);
            QVERIFY2(label, name);
            QVERIFY2(label->isVisible(), name);
            const QRect inPanel(label->mapTo(&panel, QPoint()), label->size());
            QVERIFY2(panel.rect().contains(inPanel), name);
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        QVERIFY(panel.findChild<QLabel*>("stakedCredits")->text().startsWith("15 "));
    }
};

QTEST_MAIN(PanelLayoutTest)
#include "panel_layout_test.moc"
