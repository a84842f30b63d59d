// The strategy list column through the real window: every game shows and
// teaches its own list, the best play lights its line, and the list prints
// and exports.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "poker/Games.h"
#include "tessaro/OptionsDialog.h"
#include "tessaro/StatusStrip.h"
#include "tessaro/StrategyListDialog.h"
#include "tessaro/StrategyPanel.h"
#include "tests/tessaro/TrainerFixture.h"
#include "tutor/HoldJudgement.h"
#include "tutor/StrategyList.h"

using trainertest::clickCard;
using trainertest::clickDeck;

namespace {

// Making a list takes seconds of one core; the machines that test are shared.
constexpr int kListMaking = 180000;

const QColor kStripeEven(0x80, 0x80, 0x80), kStripeOdd(0xE0, 0xE0, 0xE0);
const QColor kHint(0xFF, 0xC0, 0xC0), kRefused(0xFF, 0x00, 0x00);

QColor lineBack(tessaro::TessaroWindow& w, int line) {
    return w.strategyPanel()->label(line)->palette().color(QPalette::Window);
}

bool showsList(tessaro::TessaroWindow& w, const tutor::StrategyList& list) {
    tessaro::StrategyPanel* panel = w.strategyPanel();
    if (panel->lineCount() != static_cast<int>(list.lines.size()) || !panel->label(0)->isVisible()) return false;
    for (int i = 0; i < panel->lineCount(); ++i)
        if (panel->lineText(i) != QString::fromStdString(list.lines[i].text)) return false;
    return w.advisor().mode() == tutor::TutorMode::StrategyList;
}

tutor::Hand handOf(const char* text) {
    const auto cards = pokertest::cardsOf(text);
    return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

}  // namespace

class StrategyListTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    // Deuces Wild: the column shows its generated list, the dealt hand's line
    // is lit, a hold off the list is refused with that line named, and the
    // list's hold is let through.
    void deucesWildTeachesItsOwnList() {
        fixture_.storeSettings({{"prfGame", "deuces-wild-full"}, {"prfShowPokerPlay", "True"}});
        auto w = fixture_.openWindow();
        const tutor::StrategyList& list =
            tutor::strategyListFor(poker::GameId::DeucesWildFull, tutor::ListKind::Generated);
        QTRY_VERIFY_WITH_TIMEOUT(showsList(*w, list), kListMaking);
        QVERIFY(list.lines.size() > 1);
        // Every line can be brought into the column (a long list scrolls there).
        QScrollArea* view = w->strategyPanel()->listView();
        for (int i = 0; i < w->strategyPanel()->lineCount(); ++i) {
            QLabel* label = w->strategyPanel()->label(i);
            view->ensureWidgetVisible(label, 0, 0);
            QVERIFY(
                w->strategyPanel()->rect().contains(QRect(label->mapTo(w->strategyPanel(), QPoint()), label->size())));
            QCOMPARE(label->toolTip(), QString::fromStdString(list.lines[i].text).simplified());
        }
        view->verticalScrollBar()->setValue(0);

        const char* dealt = "2H 2S 9C 5D KH";
        const tutor::ListPlay play = list.playFor(handOf(dealt));
        QVERIFY(play.line >= 0 && play.heldMask != 0);
        fixture_.queueDeal(dealt);
        w->findChild<QAction*>("mnuPoker")->trigger();  // a fresh table deals the hand
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(lineBack(*w, play.line), kHint);
        for (int i = 0; i < w->strategyPanel()->lineCount(); ++i)
            if (i != play.line) QCOMPARE(lineBack(*w, i), i % 2 == 0 ? kStripeEven : kStripeOdd);
        trainertest::saveShot(w.get(), "tessaro-list-deuces-wild.png");

        clickCard(*w, 2);  // the nine of clubs alone is no line's play
        clickDeck(*w);
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(lineBack(*w, play.line), kRefused);
        const QString cards = QString::fromStdString(tutor::heldCardsText(pokertest::hand(dealt), play.heldMask));
        QVERIFY2(w->statusStrip()->text().startsWith(
                     QString("Best play: %1 \u2014 hold %2\n")
                         .arg(QString::fromStdString(list.lines[play.line].text).simplified(), cards)),
                 qPrintable(w->statusStrip()->text()));

        clickDeck(*w);  // the second request draws what is held

        // The same hand again, held as the list says: drawn at the first request, no mistake counted.
        const int64_t mistakes = w->stats().games().at("deuces-wild-full").mistakes;
        fixture_.queueDeal(dealt);
        clickDeck(*w);
        for (int slot = 0; slot < 5; ++slot)
            if (play.heldMask & (1u << slot)) clickCard(*w, slot);
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        QCOMPARE(w->stats().games().at("deuces-wild-full").mistakes, mistakes);
    }

    // Jacks or Better 9/6 keeps its written list by default and offers its
    // generated lists beside it; each game's list shows in the column.
    void listsOfThreeGames() {
        fixture_.storeSettings({{"prfStrategyList", "longest"}});  // a kind it does not know: the default
        auto w = fixture_.openWindow();
        QCOMPARE(w->strategyPanel()->lineCount(), 21);
        QCOMPARE(w->strategyPanel()->label(0)->text(), QString("Royal "));
        trainertest::saveShot(w.get(), "tessaro-list-jacks-written.png");

        trainertest::playHandOut(*w);
        QTRY_VERIFY_WITH_TIMEOUT(tutor::keptStrategyList(poker::GameId::JacksOrBetter96, tutor::ListKind::Written),
                                 kListMaking);  // scored in the background
        auto* options = w->showOptions();
        auto* lists = options->findChild<QComboBox*>("cboStrategyList");
        QCOMPARE(lists->count(), 3);
        // Where the list is chosen, the written one says what it costs against perfect play.
        const QString costs = options->findChild<QLabel*>("listCosts")->text();
        const QString written =
            QStringLiteral("returns 99.33% against 99.54% for perfect play, plays %1 of the %2 deals worse")
                .arg(QLocale().toString(qint64{85848}), QLocale().toString(qint64{2598960}));
        QVERIFY2(costs.contains(written), qPrintable(costs));
        QCOMPARE(lists->currentData().toString(), QString("written"));
        lists->setCurrentIndex(lists->findData("short"));
        emit lists->activated(lists->currentIndex());
        QCOMPARE(w->settings().strategyList, QString("short"));
        QTRY_VERIFY_WITH_TIMEOUT(
            showsList(*w, tutor::strategyListFor(poker::GameId::JacksOrBetter96, tutor::ListKind::Short)), kListMaking);
        QVERIFY(w->strategyPanel()->lineCount() <= 20);
        trainertest::saveShot(w.get(), "tessaro-list-jacks-short.png");

        auto* games = options->findChild<QComboBox*>("cboGame");
        games->setCurrentIndex(games->findData("double-double-bonus-9-6"));
        QCOMPARE(lists->count(), 2);  // no written list there
        lists->setCurrentIndex(lists->findData("generated"));
        emit lists->activated(lists->currentIndex());
        QTRY_VERIFY_WITH_TIMEOUT(
            showsList(*w, tutor::strategyListFor(poker::GameId::DoubleDoubleBonus96, tutor::ListKind::Generated)),
            kListMaking);
        options->close();
        trainertest::saveShot(w.get(), "tessaro-list-double-double-bonus.png");
    }

    // The list saved as a web page holds every line; printed, it makes a document.
    void listPrintsAndExports() {
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        w->findChild<QAction*>("mnuStrategyList")->trigger();
        auto* dialog = w->findChild<tessaro::StrategyListDialog*>("frmStrategyList");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->view()->toPlainText().contains("Jacks or Better 9/6"));
        trainertest::saveShot(dialog, "tessaro-list-dialog.png");

        QTemporaryDir dir;
        const QString page = dir.filePath("list.html");
        QVERIFY(dialog->exportHtml(page));
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains("<ol>"));
        QCOMPARE(html.count("<li>"), 21);
        for (const tutor::StrategyLine& line : tutor::writtenJacksOrBetterList().lines)
            QVERIFY2(html.contains(QString::fromStdString(line.text).simplified().toHtmlEscaped()), line.text.c_str());
        QVERIFY(!dialog->exportHtml(dir.filePath("no-such-folder/list.html")));

        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("list.pdf"));
        dialog->print(printer);
        QFile pdf(dir.filePath("list.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(4) == "%PDF");
    }

    // The saved page is something to study away from the program: the pay
    // table, both returns, each penalty-card exception as a note to its line,
    // and the terms defined once.
    void exportCarriesPayTableReturnAndTerms() {
        const tutor::StrategyList& list =
            tutor::strategyListFor(poker::GameId::JacksOrBetter96, tutor::ListKind::Generated);
        const QString html = tessaro::strategyListHtml(list, "Jacks or Better 9/6");
        for (const char* part : {"Pay table", "Full House", "<td align=\"right\">9</td>", "<td align=\"right\">45</td>",
                                 "<td align=\"right\">4000</td>", "99.54", "Penalty card", "Fits N straights"})
            QVERIFY2(html.contains(part), part);
        QCOMPARE(html.count("Penalty card"), 1);
        QCOMPARE(html.count("Fits N straights"), 1);
        QVERIFY(html.contains("only when no penalty card is thrown away"));
        QVERIFY(!html.contains(", no penalty card<"));  // the exception is a note, not part of the line
        QCOMPARE(html.count("<li>"), static_cast<int>(list.lines.size()));
        // A list without penalty cards or straights fitted defines neither.
        const QString written = tessaro::strategyListHtml(tutor::writtenJacksOrBetterList(), "Jacks or Better 9/6");
        QVERIFY(!written.contains("Penalty card"));
        QVERIFY(written.contains("Pay table"));
    }
};

QTEST_MAIN(StrategyListTest)
#include "strategy_list_test.moc"
