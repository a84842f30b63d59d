// Custom pay tables through the real window: the editor's return follows the
// pays, a saved table is a game that plays, and a damaged file is refused at
// start with its line named.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "poker/Games.h"
#include "poker/PayTableFile.h"
#include "tessaro/OptionsDialog.h"
#include "tessaro/PayTableEditor.h"
#include "tessaro/PayTablePanel.h"
#include "tessaro/StrategyPanel.h"
#include "tests/tessaro/TrainerFixture.h"
#include "tutor/StrategyGenerator.h"

using trainertest::clickCard;
using trainertest::clickDeck;

namespace {

// Every QTRY wait on the editor's return label or its busy state polls for up to this long before
// failing, so a slow run only delays the test.
constexpr int kAnalysis = 60000;  // ms; the analysis takes well under a second alone

// The text must match the editor's label exactly, because it is compared as a string: a per-credit
// return of 0.9961 gives "Return of perfect play: 99.6100 %".
QString returnText(double perCredit) {
    return QString("Return of perfect play: %1 %").arg(100.0 * perCredit, 0, 'f', 4);
}

// Takes the first decimal number followed by " %", so "Return of perfect play: 97.8000 %" gives
// 97.8. A label with no such number gives -1, which then fails the "> 90" check instead of passing
// by accident.
double shownPercent(const QLabel* label) {
    const auto match = QRegularExpression("([0-9]+\\.[0-9]+) %").match(label->text());
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

// The position in the family's key list is used both as the editor's pay field index and as the
// window's pay table row index.
int lineOfKey(poker::PayFamily family, std::string_view key) {
    const auto& keys = poker::lineKeys(family);
    return static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

}  // namespace

// Every slot that expects an error message checks it and then clears fixture_.errors() before
// returning, since cleanup tears down expecting none.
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
        // The editor shows one pay field for each key of the chosen family.
        QCOMPARE(editor->lineCount(), static_cast<int>(poker::lineKeys(poker::PayFamily::DoubleBonus).size()));
        const QString standard = returnText(tutor::optimalReturnOf(poker::GameId::DoubleBonus107));
        // The family's standard pays must give exactly the built-in game's return, to the four
        // decimals that returnText prints.
        QTRY_COMPARE_WITH_TIMEOUT(editor->returnLabel()->text(), standard, kAnalysis);

        // A full house paying 9 instead of 10 gives back less.
        const int fullHouse = lineOfKey(poker::PayFamily::DoubleBonus, "full-house");
        QCOMPARE(editor->payField(fullHouse)->value(), 10);
        editor->payField(fullHouse)->setValue(9);
        // Waiting for the text to change is not enough on its own. The editor must also have
        // stopped working, so the figure checked below is the finished result for the new pay.
        QTRY_VERIFY_WITH_TIMEOUT(!editor->isWorking() && editor->returnLabel()->text() != standard, kAnalysis);
        QVERIFY(shownPercent(editor->returnLabel()) > 90);
        QVERIFY(shownPercent(editor->returnLabel()) < 100.0 * tutor::optimalReturnOf(poker::GameId::DoubleBonus107));
        editor->findChild<QLineEdit*>("txtName")->setText("Corner Bar 9/7");
        trainertest::saveShot(editor, "tessaro-pay-table-editor.png");

        editor->findChild<QPushButton*>("cmdSave")->click();
        // The file name comes from the table name, with the spaces and the slash turned into
        // hyphens: "Corner Bar 9/7" becomes "Corner-Bar-9-7.paytable".
        QVERIFY(QFile::exists(QDir(tessaro::payTableFolder()).filePath("Corner-Bar-9-7.paytable")));
        QCOMPARE(w->windowTitle(), QString("Corner Bar 9/7 \u2014 Tessaro"));
        QCOMPARE(w->settings().gameKey, QString("Corner Bar 9/7"));
        const auto& rows = w->payTable()->rows();
        // The window's rows hold credits for five coins, so a full house paying 9 per coin shows 9
        // × 5 = 45.
        QCOMPARE(rows[static_cast<size_t>(fullHouse)].credits, 45);

        // Its own list comes, and a full house pays by the new table.
        fixture_.queueDeal("KH KS KD 3C 3H");
        w->findChild<QAction*>("mnuPoker")->trigger();
        // All five cards of the queued full house are held, so the draw changes nothing and the
        // hand is paid by the new table.
        for (int slot = 0; slot < 5; ++slot) clickCard(*w, slot);
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        // The total is the 45 won less 5 credits for each of the two hands played: 45 − 5 − 5 =
        // 35.
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString::number(45 - 5 - 5));
        QCOMPARE(w->stats().games().at("Corner Bar 9/7").creditsWon, int64_t(45));
        const auto game = poker::gameFromKey("Corner Bar 9/7");
        QVERIFY(game);
        const tutor::StrategyList& list = tutor::strategyListFor(*game, tutor::ListKind::Generated);
        // The generated list for a new game takes longer to appear than the return analysis, so
        // this wait is three times kAnalysis.
        QTRY_COMPARE_WITH_TIMEOUT(w->strategyPanel()->lineCount(), static_cast<int>(list.lines.size()), 180000);
        trainertest::saveShot(w.get(), "tessaro-custom-game.png");
    }

    // A name or pay that would lose a table, or save one that cannot become a
    // game, is refused when saving, with the reason; nothing is written.
    void refusesTablesThatWouldBeLostOrUnplayable() {
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        trainertest::playHandOut(*w);
        tessaro::PayTableEditor* editor = w->showPayTableEditor();
        editor->chooseFamily(poker::PayFamily::JacksOrBetter);
        auto* name = editor->findChild<QLineEdit*>("txtName");
        name->setText("Corner Bar 8/5");
        // This first save must succeed: it writes the table that every refused save below is
        // checked against.
        QVERIFY(editor->save());
        const QDir folder(tessaro::payTableFolder());
        // The folder listing and the parsed table are taken now, so each case can prove that a
        // refused save wrote, renamed or overwrote nothing.
        const QStringList files = folder.entryList(QDir::Files);  // what a refused save must leave
        const std::string path = folder.filePath("Corner-Bar-8-5.paytable").toStdString();
        const auto kept = poker::readPayTableFile(path);
        QVERIFY(kept.table);

        struct Case {
            const char* name;
            int royal;
            const char* reason;
        };
        // The cases cover a name that differs from the saved table's but maps to the same file
        // name, built-in game names and keys written in other cases or forms, and a royal flush
        // that pays nothing.
        const Case cases[] = {
            {"Corner Bar 8-5", 800, "already holds the pay table \u201cCorner Bar 8/5\u201d"},
            {"Jacks or Better 9/6", 800, "is the name of a game the program has"},
            {"job-9-6", 800, "is the name of a game the program has"},
            {"deuces wild (full pay)", 800, "is the name of a game the program has"},
            {"Corner Bar 0", 0, "the royal flush must pay"},
        };
        for (const Case& c : cases) {
            name->setText(c.name);
            editor->payField(poker::kRoyalLine)->setValue(c.royal);
            QVERIFY2(!editor->save(), c.name);
            // Each refusal raises exactly one error. It is cleared here so the next case counts
            // from zero.
            QCOMPARE(fixture_.errors().size(), 1);
            QVERIFY2(fixture_.errors().front().contains(QString(c.reason)), qPrintable(fixture_.errors().front()));
            fixture_.errors().clear();
            QCOMPARE(folder.entryList(QDir::Files), files);
            QCOMPARE(poker::readPayTableFile(path).table, kept.table);
        }
        // A refused name must not have become a playable game as a side effect.
        QVERIFY(!poker::gameFromKey("Corner Bar 8-5"));
        // The window still plays the table saved before the refused attempts.
        QCOMPARE(w->settings().gameKey, QString("Corner Bar 8/5"));

        // The same name again is the same table, changed.
        name->setText("Corner Bar 8/5");
        // Saving under the same name replaces the file. Its first per-coin entry is read as the
        // royal line's pay, so 940 must come back.
        editor->payField(poker::kRoyalLine)->setValue(940);
        QVERIFY(editor->save());
        QCOMPARE(poker::readPayTableFile(path).table->perCoinAtMaxCoins.front(), 940);
        trainertest::saveShot(editor, "tessaro-pay-table-editor-saved.png");
    }

    // Delete asks first (No keeps the table); a deleted table's game is no
    // longer offered, and the window leaves it for the default game.
    void deleteAsksAndTakesTheGameAway() {
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        trainertest::playHandOut(*w);
        tessaro::PayTableEditor* editor = w->showPayTableEditor();
        editor->chooseFamily(poker::PayFamily::Bonus);
        editor->findChild<QLineEdit*>("txtName")->setText("Harbour 7/5");
        QVERIFY(editor->save());
        QCOMPARE(w->settings().gameKey, QString("Harbour 7/5"));
        const QString file = QDir(tessaro::payTableFolder()).filePath("Harbour-7-5.paytable");
        QCOMPARE(editor->savedTables()->currentText(), QString("Harbour 7/5"));

        // Clicks Delete and answers its confirmation with the given button. It returns the button
        // the box offered as the default, and ignores any other kind of modal.
        const auto deleteAnswering = [&](QMessageBox::StandardButton answer) {
            QMessageBox::StandardButton offered = QMessageBox::NoButton;
            trainertest::answerModal([&] { editor->findChild<QPushButton*>("cmdDelete")->click(); },
                                     [&](QWidget* modal) {
                                         auto* box = qobject_cast<QMessageBox*>(modal);
                                         if (!box) return;
                                         offered = box->standardButton(box->defaultButton());
                                         box->button(answer)->click();
                                     });
            return offered;
        };
        // No must be the default, so a careless Enter keeps the table.
        QCOMPARE(deleteAnswering(QMessageBox::No), QMessageBox::No);
        QVERIFY(QFile::exists(file));
        deleteAnswering(QMessageBox::Yes);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(editor->savedTables()->findText("Harbour 7/5"), -1);
        // With its table gone, the window falls back to the default game key.
        QCOMPARE(w->settings().gameKey, QString("job-9-6"));
        auto* games = w->showOptions()->findChild<QComboBox*>("cboGame");
        // The options list keys games by their data, so both the removed and the default game are
        // looked up by key.
        QCOMPARE(games->findData(QString("Harbour 7/5")), -1);
        QVERIFY(games->findData(QString("job-9-6")) >= 0);
    }

    // The saved table comes back at the next start; a damaged one is refused, its line named.
    void tablesLoadAtStartAndDamagedOnesAreRefused() {
        // The folder is made and both files are written before the window opens, so they are read
        // only by the loading done at start.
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
        // The saved game is chosen in the settings, so the window title shows whether the good
        // table loaded despite the broken one beside it.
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

// QTEST_MAIN supplies main(), and the moc include builds the meta-object code that Q_OBJECT needs
// for a class declared in a .cpp file.
QTEST_MAIN(PayTableEditorTest)
#include "pay_table_editor_test.moc"
