// The side panels of Tessaro lay their rows out where a player can read them.
#include <QLabel>
#include <QtTest>

#include "tessaro/AnalysisPanel.h"
#include "tessaro/StrategyPanel.h"

namespace {

constexpr int card(int rank, int suit) { return (rank - 1) * 4 + suit; }

}  // namespace

class PanelLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // 575 pixels give rows of 25: the list fills the panel from the bottom up
    // and leaves the top two rows to the counters.
    void strategyListStacksFromTheBottomInRowsOfATwentyThird() {
        tessaro::StrategyPanel panel;
        panel.layOut(575);
        QCOMPARE(panel.height(), 575);
        QCOMPARE(panel.label(20)->y(), 550);
        QCOMPARE(panel.label(20)->height(), 16);  // the last label keeps its own height
        QCOMPARE(panel.label(0)->y(), 50);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(panel.label(i)->height(), 25);
            QCOMPARE(panel.label(i)->geometry().bottom() + 1, panel.label(i + 1)->y());
        }
        QVERIFY(panel.handsValue()->geometry().bottom() < 50);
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
