// Tessaro played through its real window while files may not grow past a
// small size: the statistics and settings saved before stay byte for byte,
// and the player is told once per file which file and why.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "cardkit/ProgramFolder.h"
#include "cards/Random.h"
#include "diag/FileSizeSignal.h"
#include "poker/Games.h"
#include "store/SettingsStore.h"
#include "tessaro/ErrorBox.h"
#include "tessaro/PokerTableView.h"
#include "tessaro/TessaroWindow.h"
#include "tessaro_files/TessaroSettings.h"
#include "tessaro_files/TrainerStatsFile.h"
#include "tests/common/SavedFiles.h"
#include "tests/poker/HandText.h"

using tessaro::TessaroWindow;

namespace {

// The settings file the window writes is larger than this, and so is the statistics file.
constexpr rlim_t kSizeLimit = 256;

using savetest::bytesOf;
using savetest::FileSizeLimit;

}  // namespace

class TessaroSaveFailureTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    QTemporaryDir programDir_;
    QStringList errors_;

private slots:
    void initTestCase() {
        diag::ignoreFileSizeSignal();  // as the program does at start
        store::setSettingsFolder(settingsDir_.path());
        cardkit::setProgramFolder(programDir_.path());
        tessaro::setErrorBoxSink([this](const QString& text) { errors_ << text; });
    }
    void cleanupTestCase() {
        cards::setProgramRandom(nullptr);
        tessaro::setErrorBoxSink(nullptr);
        store::setSettingsFolder({});
        cardkit::setProgramFolder({});
    }

    void aHandUnderAFileSizeLimitKeepsTheFilesAndTellsThePlayer() {
        // What an earlier run left: settings, and statistics of every game and
        // its practice on every line (about 10 KB).
        {
            const auto settingsStore = store::openSettingsStore(tessaro_files::kTessaroStore);
            store::writeText(*settingsStore, "prfAnimationDelay", "0");
            store::writeText(*settingsStore, "prfPokerAutoDeal", "False");
            store::writeText(*settingsStore, "prfSound", "False");
            QVERIFY(store::saveStore(*settingsStore).ok());
            tutor::TrainerStats earlier;
            for (const poker::GameInfo& game : poker::allGames()) {
                for (const std::string& key : {std::string(game.key), tutor::practiceKey(std::string(game.key))})
                    for (int16_t row = 1; row <= tutor::kMostStrategyRows; ++row) earlier.handDealt(key, 5, row);
            }
            QVERIFY(tessaro_files::saveStats(tessaro_files::statsFilePath(), earlier).ok());
        }
        const QString settingsFile = store::settingsFilePath(tessaro_files::kTessaroStore);
        const QString statsFile = tessaro_files::statsFilePath();

        auto random = std::make_shared<pokertest::StackedRandom>();
        random->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        cards::setProgramRandom(random);
        auto w = std::make_unique<TessaroWindow>();
        w->setTimeScale(0.02);
        w->setExitDialogEnabled(false);
        w->loadAndStart();
        QTRY_VERIFY(w->round().isDrawPending());
        // The clicks below go to cards that have landed.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isAnimating(), 20000);
        const QByteArray settingsBefore = bytesOf(settingsFile);
        const QByteArray statsBefore = bytesOf(statsFile);
        QVERIFY(statsBefore.size() > 8000);
        {
            const FileSizeLimit limit(kSizeLimit);
            // Hold the jacks and draw: the hand ends and its statistics are saved.
            for (int slot : {0, 1}) {
                QTest::mouseClick(w->table(), Qt::LeftButton, {}, w->table()->slotPlace(slot).center());
            }
            QTest::mouseClick(w->table(), Qt::LeftButton, {}, w->table()->deckPlace().center());
            QTRY_VERIFY(!w->round().isDrawPending());
            QCOMPARE(w->stats().games().count("job-9-6"), size_t(1));  // kept in memory
            w->close();                                                // the settings are saved
        }
        QCOMPARE(bytesOf(statsFile), statsBefore);
        QCOMPARE(bytesOf(settingsFile), settingsBefore);
        QCOMPARE(QDir(settingsDir_.path()).entryList(QDir::Files), (QStringList{"Tessaro.ini", "TessaroStats.json"}));
        QCOMPARE(errors_.size(), 2);
        QVERIFY2(errors_[0].contains(statsFile) && errors_[0].contains("the file size limit was reached"),
                 qPrintable(errors_[0]));
        QVERIFY2(errors_[1].contains(settingsFile) && errors_[1].contains("the file size limit was reached"),
                 qPrintable(errors_[1]));
    }
};

QTEST_MAIN(TessaroSaveFailureTest)
#include "save_failure_window_test.moc"
