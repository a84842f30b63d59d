// A practice session through the real window: drills of the line where the
// player's mistakes cost, counted apart from free play, and its summary.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "poker/Category.h"
#include "tessaro/PracticeSummaryDialog.h"
#include "tessaro/StatisticsDialog.h"
#include "tessaro/StatusStrip.h"
#include "tests/tessaro/TrainerFixture.h"

using trainertest::clickCard;
using trainertest::clickDeck;

class PracticeTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    void drillsTheCostlyLineAndSumsTheSessionUp() {
        fixture_.storeSettings({});
        fixture_.queueDeal("JH JS 4D 7C 9S  2C 3D 5H 6S 8C");
        auto w = fixture_.openWindow();
        clickCard(*w, 0);  // one jack of the pair: a costly mistake on the High Pair line
        clickDeck(*w);
        QVERIFY(w->round().isDrawPending());
        clickDeck(*w);
        const tutor::GameStats freePlay = w->stats().games().at("job-9-6");
        QCOMPARE(freePlay.rowsOf("written")[poker::kHighPair - 1].mistakes, int64_t(1));

        w->practiceAction()->trigger();
        QVERIFY(w->isPractising());
        QVERIFY(w->round().isDrawPending());
        constexpr int kHands = 30;
        int highPairs = 0, refusals = 0;
        for (int hand = 0; hand < kHands; ++hand) {
            if (hand > 0) clickDeck(*w);  // the next deal
            QVERIFY(w->round().isDrawPending());
            highPairs += w->round().bestCategory() == poker::kHighPair;
            clickDeck(*w);  // nothing held: refused unless the hand is trash
            if (w->round().isDrawPending()) {
                ++refusals;
                clickDeck(*w);
            }
            QVERIFY(!w->round().isDrawPending());
        }
        // At random about one hand in eight is a high pair; the drills deal many more.
        QVERIFY2(highPairs >= kHands / 4, qPrintable(QString::number(highPairs)));

        // Free play stands as it was; the practice has figures of its own.
        QCOMPARE(w->stats().games().at("job-9-6").hands, freePlay.hands);
        QCOMPARE(w->stats().games().at("job-9-6").mistakes, freePlay.mistakes);
        const tutor::GameStats& practice = w->stats().games().at("practice:job-9-6");
        QCOMPARE(practice.hands, int64_t(kHands));
        QCOMPARE(practice.mistakes, int64_t(refusals));

        w->practiceAction()->trigger();
        QVERIFY(!w->isPractising());
        auto* summary = w->findChild<tessaro::PracticeSummaryDialog*>("frmPracticeSummary");
        QVERIFY(summary && summary->isVisible());
        QVERIFY2(summary->handsValue()->text().startsWith(QString("%1 (").arg(kHands)),
                 qPrintable(summary->handsValue()->text()));
        QCOMPARE(summary->mistakesValue()->text(), QString::number(refusals));
        QCOMPARE(summary->costValue()->text(),
                 QString("%1 credits").arg(100.0 * practice.mistakeCost / kHands, 0, 'f', 2));
        QTableWidget* lines = summary->linesTable();
        QVERIFY(lines->rowCount() >= 2);
        QCOMPARE(lines->item(0, 0)->text(), QString("11. High Pair"));
        QCOMPARE(lines->item(0, 1)->text(), QString::number(highPairs));
        // Every hand missed is listed, with its cards and cost.
        QCOMPARE(summary->missedList()->count(), refusals);
        if (refusals > 0)
            QVERIFY2(summary->missedList()->item(0)->text().contains(" credits"),
                     qPrintable(summary->missedList()->item(0)->text()));
        trainertest::saveShot(summary, "tessaro-practice-summary.png");

        auto* statistics = w->showStatistics();
        QStringList games;
        for (int row = 0; row < statistics->gamesTable()->rowCount(); ++row)
            games << statistics->gamesTable()->item(row, 0)->text();
        QVERIFY2(games.contains("Jacks or Better 9/6 (practice)"), qPrintable(games.join(", ")));
    }

    // Practice asks before it gives up a hand in play (No keeps the hand), and
    // the status strip says practice is on for as long as it is.
    void asksBeforeGivingUpTheHandAndShowsItIsOn() {
        fixture_.storeSettings({});
        fixture_.queueDeal("JH JS 4D 7C 9S");
        auto w = fixture_.openWindow();
        QVERIFY(w->round().isDrawPending());
        const int firstCard = w->table()->faceOf(0);
        const auto startAnswering = [&](QMessageBox::StandardButton answer) {
            w->practiceAction()->trigger();
            QMessageBox* ask = nullptr;  // an answered one may still wait for its deletion
            for (QMessageBox* box : w->findChildren<QMessageBox*>("msgPractice"))
                if (box->isVisible()) ask = box;
            QVERIFY(ask);
            QCOMPARE(ask->windowTitle(), QString("Practice"));
            QCOMPARE(ask->standardButton(ask->defaultButton()), QMessageBox::No);
            ask->button(answer)->click();
            trainertest::settle(*w);
        };
        startAnswering(QMessageBox::No);
        QVERIFY(!w->isPractising());
        QVERIFY(!w->practiceAction()->isChecked());
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->table()->faceOf(0), firstCard);
        QVERIFY(!w->statusStrip()->isPracticeShown());

        startAnswering(QMessageBox::Yes);
        QVERIFY(w->isPractising());
        QVERIFY(w->practiceAction()->isChecked());
        QVERIFY(w->statusStrip()->isPracticeShown());
        auto* tag = w->statusStrip()->findChild<QLabel*>("lblPractice");
        QVERIFY(tag && tag->isVisible());
        const tessaro::StatusStrip* strip = w->statusStrip();
        const QRect message =
            QFontMetrics(strip->font())
                .boundingRect(strip->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, strip->text());
        QVERIFY2(!message.intersects(tag->geometry()), qPrintable(strip->text()));  // the tag hides no word
        trainertest::saveShot(w.get(), "tessaro-practice-on.png");
        clickDeck(*w);
        if (w->round().isDrawPending()) clickDeck(*w);
        QVERIFY(w->statusStrip()->isPracticeShown());  // a new message keeps the tag

        w->practiceAction()->trigger();
        QVERIFY(!w->isPractising());
        QVERIFY(!w->statusStrip()->isPracticeShown());
    }
};

QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
