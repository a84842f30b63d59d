#include <QLabel>
#include <QtTest>

#include "tessaro/AnalysisPanel.h"

namespace {

constexpr int card(int rank, int suit) { return (rank - 1) * 4 + suit; }

// Ace, king, queen, jack of hearts and the ace of spades.
const std::array<int, 5> kRoyalDrawWithAces = {card(1, 0), card(13, 0), card(12, 0), card(11, 0), card(1, 1)};
constexpr unsigned kRoyalDraw = 0b01111;
constexpr unsigned kAces = 0b10001;
// Ace of hearts and 2, 3, 5 of clubs with a six: the list keeps the ace, the
// three clubs are worth more.
const std::array<int, 5> kListMissesBest = {card(1, 0), card(2, 3), card(3, 3), card(5, 3), card(6, 1)};

class AnalysisPanelTest : public QObject {
    Q_OBJECT

    QString text(const tessaro::AnalysisPanel& panel, const char* name) {
        auto* label = panel.findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
    }

private slots:
    void mistakeIsPricedAndTallied() {
        tessaro::AnalysisPanel panel;
        panel.recordDraw(kRoyalDrawWithAces, kAces);

        QCOMPARE(text(panel, "playerValue"), QStringLiteral("7.683"));  // 1.5365 per credit
        QCOMPARE(text(panel, "bestValue"), QStringLiteral("92.660"));   // 871/47 per credit
        QVERIFY(text(panel, "difference").contains("84.977"));
        QCOMPARE(panel.tally().hands(), 1);
        QCOMPARE(panel.tally().exactHands(), 0);
        QVERIFY(text(panel, "mistakeShare").contains("1699.5"));  // 84.977 of 5 credits staked

        panel.recordDraw(kRoyalDrawWithAces, kRoyalDraw);
        QVERIFY(text(panel, "difference").contains("Exactly right"));
        QCOMPARE(panel.tally().exactHands(), 1);
        QCOMPARE(text(panel, "handsPlayed"), QStringLiteral("2"));
        QVERIFY(text(panel, "exactHands").startsWith("1 (50.0"));
    }

    void saysWhenTheStrategyListAndTheValuesDisagree() {
        tessaro::AnalysisPanel panel;
        panel.show();
        panel.recordDraw(kRoyalDrawWithAces, kRoyalDraw);
        QVERIFY(!panel.findChild<QLabel*>("listVerdict")->isVisible());

        panel.recordDraw(kListMissesBest, 0b10001);  // the ace and the six, ninth of 32
        QVERIFY(panel.findChild<QLabel*>("listVerdict")->isVisible());
        QVERIFY(text(panel, "listVerdict").contains("disagrees"));
        QVERIFY(text(panel, "topHolds").contains("list"));
        QVERIFY(text(panel, "topHolds").contains(">9<"));  // the player's hold, listed by its place
        panel.adjustSize();
        panel.grab().save("/tmp/analysis_panel.png");
    }

    void impossibleHandsAreIgnored() {
        tessaro::AnalysisPanel panel;
        panel.recordDraw({0, 0, 1, 2, 3}, 0);
        panel.recordDraw({0, 1, 2, 3, 52}, 0);
        panel.recordDraw({-1, 1, 2, 3, 4}, 0);
        QCOMPARE(panel.tally().hands(), 0);
    }
};

}  // namespace

QTEST_MAIN(AnalysisPanelTest)
#include "analysis_panel_test.moc"
