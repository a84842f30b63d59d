// Custom pay tables through the real window: the editor's return follows the
// pays, a saved table is a game that plays, and a damaged file is refused at
// start with its line named.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "poker/Games.h"
#include "poker/PayTableFile.h"
#include "tessaro/PayTableEditor.h"
#include "tessaro/PayTablePanel.h"
#include "tessaro/StrategyPanel.h"
#include "tests/tessaro/TrainerFixture.h"
#include "tutor/StrategyGenerator.h"

using trainertest::clickCard;
using trainertest::clickDeck;

namespace {

constexpr int kAnalysis = 60000;  // ms; the analysis takes well under a second alone

QString returnText(double perCredit) {
    return QString("Return of perfect play: %1 %").arg(100.0 * perCredit, 0, 'f', 4);
}

double shownPercent(const QLabel* label) {
    const auto match = QRegularExpression("([0-9]+\\.[0-9]+) %").match(label->text());
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

int lineOfKey(poker::PayFamily family, std::string_view key) {
    const auto& keys = poker::lineKeys(family);
    return static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

}  // namespace

class PayTableEditorTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    void editorCreatesAGameThatPlays() {
        fixture_.storeSettings({});
        fixture_.queueDeal("2C 3S 5D 8H 9D  4C 6D TH 7S QC");  // a first hand that draws to nothing
        auto w = fixture_.openWindow();
        trainertest::playHandOut(*w);
        w->findChild<QAction*>("mnuPayTables")->trigger();
        auto* editor = w->findChild<tessaro::PayTableEditor*>("frmPayTables");
        QVERIFY(editor && editor->isVisible());

        // The family's standard game: the same return as the built-in Double Bonus 10/7.
        editor->chooseFamily(poker::PayFamily::DoubleBonus);
        QCOMPARE(editor->lineCount(), static_cast<int>(poker::lineKeys(poker::PayFamily::DoubleBonus).size()));
        const QString standard = returnText(tutor::optimalReturnOf(poker::GameId::DoubleBonus107));
        QTRY_COMPARE_WITH_TIMEOUT(editor->returnLabel()->text(), standard, kAnalysis);

        // A full house paying 9 instead of 10 gives back less.
        const int fullHouse = lineOfKey(poker::PayFamily::DoubleBonus, "full-house");
        QCOMPARE(editor->payField(fullHouse)->value(), 10);
        editor->payField(fullHouse)->setValue(9);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->isWorking() && editor->returnLabel()->text() != standard, kAnalysis);
        QVERIFY(shownPercent(editor->returnLabel()) > 90);
        QVERIFY(shownPercent(editor->returnLabel()) < 100.0 * tutor::optimalReturnOf(poker::GameId::DoubleBonus107));
        editor->findChild<QLineEdit*>("txtName")->setText("Corner Bar 9/7");
        trainertest::saveShot(editor, "tessaro-pay-table-editor.png");

        editor->findChild<QPushButton*>("cmdSave")->click();
        QVERIFY(QFile::exists(QDir(tessaro::payTableFolder()).filePath("Corner-Bar-9-7.paytable")));
        QCOMPARE(w->windowTitle(), QString("Corner Bar 9/7 \u2014 Tessaro"));
        QCOMPARE(w->settings().gameKey, QString("Corner Bar 9/7"));
        const auto& rows = w->payTable()->rows();
        QCOMPARE(rows[static_cast<size_t>(fullHouse)].credits, 45);

        // Its own list comes, and a full house pays by the new table.
        fixture_.queueDeal("KH KS KD 3C 3H");
        w->findChild<QAction*>("mnuPoker")->trigger();
        for (int slot = 0; slot < 5; ++slot) clickCard(*w, slot);
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString::number(45 - 5 - 5));
        QCOMPARE(w->stats().games().at("Corner Bar 9/7").creditsWon, int64_t(45));
        const auto game = poker::gameFromKey("Corner Bar 9/7");
        QVERIFY(game);
        const tutor::StrategyList& list = tutor::strategyListFor(*game, tutor::ListKind::Generated);
        QTRY_COMPARE_WITH_TIMEOUT(w->strategyPanel()->lineCount(), static_cast<int>(list.lines.size()), 180000);
        trainertest::saveShot(w.get(), "tessaro-custom-game.png");
    }

    // The saved table comes back at the next start; a damaged one is refused, its line named.
    void tablesLoadAtStartAndDamagedOnesAreRefused() {
        QDir().mkpath(tessaro::payTableFolder());
        poker::PayTableDefinition mine = poker::standardPayTable(poker::PayFamily::JacksOrBetter);
        mine.name = "Airport 8/5";
        mine.perCoinAtMaxCoins[3] = 8;
        QVERIFY(
            poker::writePayTableFile(QDir(tessaro::payTableFolder()).filePath("Airport.paytable").toStdString(), mine)
                .ok());
        QFile broken(QDir(tessaro::payTableFolder()).filePath("broken.paytable"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("name = Broken\nfamily = bonus\nroyal-flush = lots\n");
        broken.close();
        fixture_.storeSettings({{"prfGame", "Airport 8/5"}});
        auto w = fixture_.openWindow();
        QCOMPARE(w->windowTitle(), QString("Airport 8/5 \u2014 Tessaro"));
        QCOMPARE(fixture_.errors().size(), 1);
        QVERIFY2(fixture_.errors().front().contains("broken.paytable") && fixture_.errors().front().contains("line 3"),
                 qPrintable(fixture_.errors().front()));
        fixture_.errors().clear();
        QVERIFY(!poker::gameFromKey("Broken"));
        QFile::remove(broken.fileName());
    }
};

QTEST_MAIN(PayTableEditorTest)
#include "pay_table_editor_test.moc"
