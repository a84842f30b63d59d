// Statistics per game and line through the real window: each hand counts
// under the line of the list that judged it, lists and games are kept apart,
// mistakes name their game and coins, and the session report sums the
// session up and is saved with the statistics.
#include <QAction>
#include <QListWidget>
#include <QTableWidget>
#include <QTextBrowser>

#include "poker/Category.h"
#include "tessaro/SessionReportDialog.h"
#include "tessaro/StatisticsDialog.h"
#include "tessaro_files/TrainerStatsFile.h"
#include "tests/tessaro/TrainerFixture.h"
#include "tutor/ListLine.h"

using trainertest::clickCard;
using trainertest::clickDeck;

namespace {

constexpr int kListMaking = 240000;  // ms
constexpr const char* kJacks = "JH JS 4D 7C 9S  2C 3D 5H";

tutor::Hand jacksHand() {
    const auto cards = pokertest::cardsOf("JH JS 4D 7C 9S");
    return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

// One jack held of a pair of jacks: refused, then drawn as held.
void missThePair(tessaro::TessaroWindow& w) {
    clickCard(w, 0);
    clickDeck(w);
    QVERIFY(w.round().isDrawPending());
    clickDeck(w);
    QVERIFY(!w.round().isDrawPending());
}

}  // namespace

class StatisticsByLineTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    // The hand counts under the line of the list in force that judged it; the
    // table shows that list with every one of its lines, and the mistake names
    // its game and coins. (Other lists' rows are kept apart in the statistics
    // themselves: see the file tests.)
    void handsCountUnderTheLineThatJudgedThem() {
        fixture_.storeSettings({});
        fixture_.queueDeal(kJacks);
        auto w = fixture_.openWindow();
        missThePair(*w);
        const tutor::GameStats& job = w->stats().games().at("job-9-6");
        QCOMPARE(job.lists.size(), size_t(1));
        QCOMPARE(job.rowsOf("written")[poker::kHighPair - 1].hands, int64_t(1));
        QCOMPARE(job.rowsOf("written")[poker::kHighPair - 1].mistakes, int64_t(1));
        QCOMPARE(job.rowsOf("generated")[poker::kHighPair - 1].hands, int64_t(0));

        QTRY_VERIFY_WITH_TIMEOUT(w->taughtList() != nullptr, kListMaking);
        const tutor::StrategyList& written = *w->taughtList();
        QCOMPARE(tutor::listLineOf(written, jacksHand()), poker::kHighPair - 1);
        tessaro::StatisticsDialog* dialog = w->showStatistics();
        QTableWidget* rows = dialog->rowsTable();
        QCOMPARE(rows->rowCount(), static_cast<int>(written.lines.size()));
        QVERIFY2(rows->verticalHeaderItem(poker::kHighPair - 1)->text().contains("High Pair"),
                 qPrintable(rows->verticalHeaderItem(poker::kHighPair - 1)->text()));
        QCOMPARE(rows->item(poker::kHighPair - 1, 0)->text(), QString("1"));
        QCOMPARE(rows->item(poker::kHighPair - 1, 1)->text(), QString("1"));
        QVERIFY2(dialog->mistakesList()->item(0)->text().startsWith("Jacks or Better 9/6, 5 coins: "),
                 qPrintable(dialog->mistakesList()->item(0)->text()));
        trainertest::saveShot(dialog, "tessaro-statistics-by-line.png");
    }

    // The report: hands, mistakes, the loss per hand and against the return,
    // the costliest line and every misplay; saved, it is the session before
    // at the next start.
    void sessionReportSumsUpAndIsSaved() {
        fixture_.storeSettings({{"prfCoins", "1"}});
        fixture_.queueDeal(kJacks);
        {
            auto w = fixture_.openWindow();
            missThePair(*w);
            fixture_.queueDeal("2C 3S 5D 8H 9D  4C 6D TH 7S QC");
            clickDeck(*w);
            clickDeck(*w);  // nothing held of nothing: right
            QVERIFY(!w->round().isDrawPending());
            const tutor::Session& session = w->stats().session();
            QCOMPARE(session.games.at("job-9-6").hands, int64_t(2));
            QCOMPARE(session.misplays.size(), size_t(1));
            const double cost = session.misplays.front().cost();
            QVERIFY(cost > 0.1);

            w->findChild<QAction*>("mnuSessionReport")->trigger();
            auto* report = w->findChild<tessaro::SessionReportDialog*>("frmSessionReport");
            QVERIFY(report && report->isVisible());
            const QString text = report->report()->toPlainText();
            for (const QString& part :
                 {QString("This session"), QString("Jacks or Better 9/6"), QString("All games"),
                  QString("Where you lose most"), QString("High Pair"), QString("1 coin: J\u2665 J\u2660 4\u2666"),
                  QString::number(cost, 'f', 2), QString::number(cost / 2, 'f', 4)})
                QVERIFY2(text.contains(part), qPrintable(part + " in:\n" + text));
            trainertest::saveShot(report, "tessaro-session-report.png");
            w->close();
        }
        const tessaro_files::LoadedStats saved = tessaro_files::loadStats(tessaro_files::statsFilePath());
        QCOMPARE(saved.stats.session().misplays.size(), size_t(1));

        auto w = fixture_.openWindow();
        QVERIFY(w->stats().session().misplays.empty());
        QCOMPARE(w->stats().previousSession().misplays.size(), size_t(1));
        w->findChild<QAction*>("mnuSessionReport")->trigger();
        auto* report = w->findChild<tessaro::SessionReportDialog*>("frmSessionReport");
        QVERIFY(report->report()->toPlainText().contains("The session before"));
    }
};

QTEST_MAIN(StatisticsByLineTest)
#include "statistics_by_line_test.moc"
