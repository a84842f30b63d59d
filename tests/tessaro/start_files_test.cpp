// The player's files at Tessaro's start: a pay table save that cannot finish
// keeps the file saved before and says why; however many pay tables there
// are, the start brings at most one message naming every file left out and
// the reason; a damaged settings file is told once and kept. A binary of its
// own: the last test fills the catalogue of custom games.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <cerrno>
#include <csignal>

#include "diag/WholeFile.h"
#include "poker/Games.h"
#include "poker/PayTableFile.h"
#include "tessaro/PayTableEditor.h"
#include "tests/common/SavedFiles.h"
#include "tests/tessaro/TrainerFixture.h"

namespace {

QString tableFile(const QString& name) { return QDir(tessaro::payTableFolder()).filePath(name); }

void writeTable(const QString& file, const std::string& name) {
    poker::PayTableDefinition table = poker::standardPayTable(poker::PayFamily::JacksOrBetter);
    table.name = name;
    QVERIFY(poker::writePayTableFile(QFile::encodeName(tableFile(file)).toStdString(), table).ok());
}

}  // namespace

class StartFilesTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() {
        fixture_.setUp();
        QDir().mkpath(tessaro::payTableFolder());
    }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    void aSaveThatCannotFinishKeepsTheSavedTableAndSaysWhy() {
        tessaro::PayTableEditor editor;
        editor.findChild<QLineEdit*>("txtName")->setText("Corner Bar");
        QVERIFY(editor.save());
        const QString file = tableFile("Corner-Bar.paytable");
        const QByteArray saved = savetest::bytesOf(file);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // as the program does at start

        const struct {
            const char* trouble;
            int error;  // injected; 0 for a real size limit of 100 bytes
            const char* reason;
        } cases[] = {{"size limit", 0, "the file size limit was reached"}, {"full disk", ENOSPC, "the disk is full"}};
        for (const auto& c : cases) {
            editor.payField(3)->setValue(editor.payField(3)->value() - 1);
            bool ok = true;
            {
                const savetest::FileSizeLimit limit(c.error == 0 ? 100 : RLIM_INFINITY);
                diag::injectWriteFault({c.error, false});
                ok = editor.save();
                diag::injectWriteFault({});
            }
            QVERIFY2(!ok, c.trouble);
            QCOMPARE(fixture_.errors().size(), 1);
            const QString message = fixture_.errors().takeFirst();
            QVERIFY2(message.contains(QDir::toNativeSeparators(file)) && message.contains(c.reason),
                     qPrintable(message));
            QCOMPARE(savetest::bytesOf(file), saved);
            QCOMPARE(QDir(tessaro::payTableFolder()).entryList(QDir::Files), QStringList{"Corner-Bar.paytable"});
        }
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(editor.save());
        QVERIFY(savetest::bytesOf(file) != saved);
        QTRY_VERIFY_WITH_TIMEOUT(!editor.isWorking(), 60000);
    }

    void aDamagedSettingsFileIsToldOnceAndKept() {
        const QString file = store::settingsFilePath(tessaro_files::kTessaroStore);
        {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("[Preferences]\nprfPokerCoins=3\n\x01\x02\x03");
        }
        auto w = fixture_.openWindow();
        QCOMPARE(fixture_.errors().size(), 1);
        const QString message = fixture_.errors().takeFirst();
        QVERIFY2(message.contains("Tessaro.ini.bak") && message.contains("defaults"), qPrintable(message));
        QVERIFY(QFile::exists(file + ".bak"));
        w.reset();
        w = fixture_.openWindow();  // the file written in its place reads cleanly
        QVERIFY2(fixture_.errors().isEmpty(), qPrintable(fixture_.errors().join('\n')));
    }

    // 100 sound files and three faulty ones: one message, the limit named.
    void manyTablesAtStartGiveOneMessageNamingTheLimit() {
        for (int i = 0; i < 100; ++i)
            writeTable(QString("T%1.paytable").arg(i, 3, 10, QChar('0')), "Table " + std::to_string(i));
        writeTable("builtin.paytable", "Jacks or Better 9/6");
        writeTable("repeat.paytable", "Table 5");
        QFile broken(tableFile("broken.paytable"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("name = Broken\nfamily = bonus\nroyal-flush = lots\n");
        broken.close();
        QFile interrupted(tableFile("T000.paytable.a1B2c3"));  // what a save cut off halfway left
        QVERIFY(interrupted.open(QIODevice::WriteOnly));
        interrupted.close();

        // The games this process registered before (the editor's above) take their places too.
        const int room =
            poker::kMaxCustomGames - (static_cast<int>(poker::allGames().size()) - poker::kBuiltInGameCount);
        const int left = 100 - room;
        const auto numbered = [](int i) { return QString("T%1.paytable").arg(i, 3, 10, QChar('0')); };
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        QCOMPARE(fixture_.errors().size(), 1);
        const QString message = fixture_.errors().takeFirst();
        const QStringList parts = {
            "broken.paytable: line 3", "builtin.paytable: \"Jacks or Better 9/6\" is the name",
            "repeat.paytable: its name is already taken by T005.paytable",
            QString("at most 64 custom games, so %1 more were not loaded: %2").arg(left).arg(numbered(room)),
            QString("%1, and %2 more").arg(numbered(room + 7)).arg(left - 8)};
        for (const QString& part : parts) QVERIFY2(message.contains(part), qPrintable(part + " in:\n" + message));
        QVERIFY2(message.count('\n') < 12, qPrintable(message));
        QVERIFY(poker::gameFromKey("Table " + std::to_string(room - 1)));
        QVERIFY(!poker::gameFromKey("Table " + std::to_string(room)));
        QVERIFY(!QFile::exists(interrupted.fileName()));
    }
};

QTEST_MAIN(StartFilesTest)
#include "start_files_test.moc"
