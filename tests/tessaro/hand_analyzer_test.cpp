// "Analyze a Hand" through the real window: the hand on the table or five
// cards picked on the grid, all 32 holds ranked with their values and lines.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "poker/analysis/HoldValues.h"
#include "tessaro/HandAnalyzerDialog.h"
#include "tests/tessaro/TrainerFixture.h"

namespace {

constexpr int kHold = 1, kValue = 2, kLoss = 3, kLine = 4;

tessaro::HandAnalyzerDialog* openAnalyzer(tessaro::TessaroWindow& w) {
    w.findChild<QAction*>("mnuAnalyzeHand")->trigger();
    return w.findChild<tessaro::HandAnalyzerDialog*>("frmAnalyzeHand");
}

QString text(QTableWidget* table, int row, int column) { return table->item(row, column)->text(); }

int rowOfHold(QTableWidget* table, unsigned mask) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, kHold)->data(Qt::UserRole).toUInt() == mask) return row;
    return -1;
}

}  // namespace

class HandAnalyzerTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    // Four to the royal with a low spade in jacks or better 9/6: the values are
    // those of an independent count, best first, and the list's line is named.
    void analyzesTheHandOnTheTable() {
        fixture_.storeSettings({});
        fixture_.queueDeal("KH QH JH TH 4S");
        auto w = fixture_.openWindow();
        auto* dialog = openAnalyzer(*w);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->windowTitle().contains("Jacks or Better 9/6, 5 coins"));
        QCOMPARE(dialog->holdsTable()->rowCount(), 0);
        dialog->findChild<QPushButton*>("cmdTableHand")->click();
        QTableWidget* holds = dialog->holdsTable();
        QCOMPARE(holds->rowCount(), 32);

        poker::analysis::Hand hand{};
        const auto cards = pokertest::cardsOf("KH QH JH TH 4S");
        std::copy(cards.begin(), cards.end(), hand.begin());
        const auto values = poker::analysis::valueAllHolds(hand);
        const double best = poker::analysis::bestHold(values).value();
        std::vector<unsigned> seen;
        for (int row = 0; row < 32; ++row) {
            const unsigned mask = holds->item(row, kHold)->data(Qt::UserRole).toUInt();
            seen.push_back(mask);
            QCOMPARE(text(holds, row, kValue), QString::number(values[mask].value(), 'f', 4));
            if (row > 0) QVERIFY(values[mask].value() <= values[seen[row - 1]].value());
            const double loss = best - values[mask].value();
            QCOMPARE(text(holds, row, kLoss), loss > 0 ? QString::number(-loss, 'f', 4) : QString("best"));
        }
        std::sort(seen.begin(), seen.end());
        QVERIFY(std::adjacent_find(seen.begin(), seen.end()) == seen.end());  // every hold once

        QCOMPARE(text(holds, 0, kHold), QString("K\u2665 Q\u2665 J\u2665 10\u2665"));
        QCOMPARE(text(holds, 0, kLine), QString("5. 4 To a Royal  \u2190 the list's play"));
        QCOMPARE(text(holds, rowOfHold(holds, 0b00111), kLine), QString("12. 3 To a Royal"));
        QCOMPARE(text(holds, rowOfHold(holds, 0b10000), kLine), QString("\u2014"));
        QCOMPARE(text(holds, rowOfHold(holds, 0), kHold), QString("draw five"));
        QCOMPARE(text(holds, rowOfHold(holds, 0), kLine), QString("21. All Trash"));
        trainertest::saveShot(dialog, "tessaro-analyzer.png");
    }

    // Cards picked on the grid in Deuces Wild; a sixth is refused, one let go
    // empties the table until the hand is whole again.
    void analyzesCardsPickedOnTheGrid() {
        fixture_.storeSettings({{"prfGame", "deuces-wild-full"}, {"prfCoins", "1"}});
        auto w = fixture_.openWindow();
        auto* dialog = openAnalyzer(*w);
        QVERIFY(dialog->windowTitle().contains("Deuces Wild (full pay), 1 coin"));
        const auto cards = pokertest::cardsOf("2H 2S 2D 2C 7H 9C");
        for (int card : cards) QTest::mouseClick(dialog->cardButton(card), Qt::LeftButton);
        QCOMPARE(dialog->picked(), std::vector<int>(cards.begin(), cards.begin() + 5));
        QVERIFY(!dialog->cardButton(cards[5])->isChecked());
        QTableWidget* holds = dialog->holdsTable();
        QCOMPARE(holds->rowCount(), 32);
        // Four deuces pay 200 per coin whatever the fifth card: keeping all five is a sure 200.
        QCOMPARE(text(holds, 0, kValue), QString("200.0000"));
        QCOMPARE(text(holds, 0, kLoss), QString("best"));
        QCOMPARE(text(holds, rowOfHold(holds, 0b01111), kLoss), QString("best"));

        QTest::mouseClick(dialog->cardButton(cards[4]), Qt::LeftButton);
        QCOMPARE(holds->rowCount(), 0);
        QVERIFY(dialog->findChild<QLabel*>("lblHand")->text().contains("pick 1 more"));
        QTest::mouseClick(dialog->cardButton(cards[5]), Qt::LeftButton);
        QCOMPARE(holds->rowCount(), 32);
    }
};

QTEST_MAIN(HandAnalyzerTest)
#include "hand_analyzer_test.moc"
