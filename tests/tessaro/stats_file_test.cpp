// The trainer's statistics file: figures that cannot be true make the file
// damaged (kept as .bak, the statistics start afresh), games the program does
// not have are dropped, and no save grows far beyond the figures it holds.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "diag/ErrorLog.h"
#include "poker/Games.h"
#include "tessaro_files/TrainerStatsFile.h"

namespace {

// JSON written with single quotes, which moc and the eye read more easily in C++ text.
QByteArray q(const char* text) { return QByteArray(text).replace('\'', '"'); }

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A file as this program wrote it before rows were saved only as far as used:
// every game's 50 rows, and no version.
QByteArray fileOfToday() {
    QByteArray rows;
    for (int i = 0; i < 50; ++i) rows += QByteArray(i ? "," : "") + (i == 10 ? "[4,1,2.5]" : "[0,0,0]");
    return q("{'games': {'job-9-6': {'hands': 10, 'bet': 50, 'won': 45, 'mistakes': 1, 'cost': 2.5, 'rows': [") + rows +
           q("]}, 'practice:bonus-8-5': {'hands': 3, 'rows': [[3, 0]]}}, 'mistakes': []}");
}

}  // namespace

class StatsFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path_;

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        diag::setLogFolder(dir_.path().toStdString());
        path_ = dir_.filePath("TessaroStats.json");
        QFile::remove(path_);
        QFile::remove(path_ + ".bak");
        QFile::remove(QString::fromStdString(diag::logFilePath().string()));
    }
    void cleanup() { diag::setLogFolder({}); }

    // The rows of the first files were of the game's default list: the written
    // list of Jacks or Better 9/6, the generated list of every other game.
    void todaysFileLoads() {
        write(path_, fileOfToday());
        const tessaro_files::LoadedStats loaded = tessaro_files::loadStats(path_);
        QVERIFY(loaded.keptAs.isEmpty());
        const tutor::GameStats& g = loaded.stats.games().at("job-9-6");
        QCOMPARE(g.hands, int64_t(10));
        QCOMPARE(g.creditsWon, int64_t(45));
        QCOMPARE(g.rowsOf("written")[10].hands, int64_t(4));
        QCOMPARE(g.rowsOf("written")[10].mistakeCost, 2.5);
        QCOMPARE(g.lists.size(), size_t(1));
        QCOMPARE(loaded.stats.games().at("practice:bonus-8-5").rowsOf("generated")[0].hands, int64_t(3));

        // Saved again in the new form, it reads back the same.
        QVERIFY(tessaro_files::saveStats(path_, loaded.stats).ok());
        const tessaro_files::LoadedStats again = tessaro_files::loadStats(path_);
        QVERIFY(again.keptAs.isEmpty());
        QCOMPARE(again.stats.games().at("job-9-6").rowsOf("written")[10].hands, int64_t(4));
        QCOMPARE(again.stats.games().at("practice:bonus-8-5").rowsOf("generated")[0].hands, int64_t(3));
    }

    // Figures no play can give, and keys given twice, make the file damaged.
    void impossibleFiguresMakeTheFileDamaged_data() {
        QTest::addColumn<QByteArray>("content");
        const auto game = [](const char* figures) {
            return QByteArray(q("{'games': {'job-9-6': {")) + figures + "}}}";
        };
        QTest::newRow("negative hands") << game(q("'hands': -50"));
        QTest::newRow("huge hands") << game(q("'hands': 1e308"));
        QTest::newRow("hands in words") << game(q("'hands': 'ten'"));
        QTest::newRow("part of a hand") << game(q("'hands': 2.5"));
        QTest::newRow("negative cost") << game(q("'hands': 10, 'mistakes': 1, 'cost': -3"));
        QTest::newRow("more mistakes than hands") << game(q("'hands': 10, 'mistakes': 5000"));
        QTest::newRow("row mistakes beyond its hands") << game(q("'hands': 10, 'rows': [[2, 50, 1.0]]"));
        QTest::newRow("rows beyond the hands") << game(q("'hands': 3, 'rows': [[2, 0, 0], [2, 0, 0]]"));
        const auto lists = [](const char* lines) {
            return q("{'version': 2, 'games': {'job-9-6': {'hands': 5, 'lists': {") + lines + "}}}}";
        };
        QTest::newRow("a line twice") << lists(q("'written': [[3, 1, 0, 0], [3, 1, 0, 0]]"));
        QTest::newRow("a line beyond every list") << lists(q("'generated': [[50, 1, 0, 0]]"));
        QTest::newRow("a list this program has not") << lists(q("'best': [[3, 1, 0, 0]]"));
        QTest::newRow("a session of more mistakes than hands")
            << q("{'version': 2, 'session': {'games': {'job-9-6': {'hands': 1, 'mistakes': 90}}}}");
        QTest::newRow("a version from the future") << q("{'version': 3, 'games': {}}");
        QTest::newRow("repeated figure") << game(q("'hands': 10, 'hands': 20"));
        QTest::newRow("repeated game") << QByteArray(
            q("{'games': {'job-9-6': {'hands': 1}, 'job-9-6': {'hands': 2}}}"));
        QTest::newRow("repeated key after an escaped quote")
            << QByteArray(q("{'games': {'job-9-6': {'hands': 1, 'x\\'': 0}}, 'games': {}}"));
    }
    void impossibleFiguresMakeTheFileDamaged() {
        QFETCH(QByteArray, content);
        write(path_, content);
        const tessaro_files::LoadedStats loaded = tessaro_files::loadStats(path_);
        QCOMPARE(loaded.keptAs, path_ + ".bak");
        QCOMPARE(bytesOf(path_ + ".bak"), content);
        QVERIFY(!QFile::exists(path_));
        QVERIFY(loaded.stats.games().empty());
    }

    // Keys that only look repeated are not: the same name in other objects, or inside a text.
    void sameNamesInOtherObjectsAreFine() {
        write(path_, q("{'games': {'job-9-6': {'hands': 2, 'rows': [[1, 0, 0]]}, 'bonus-8-5': {'hands': 2}},") +
                         q(" 'mistakes': [{'game': 'hands: \\'hands\\'', 'coins': 5}]}"));
        const tessaro_files::LoadedStats loaded = tessaro_files::loadStats(path_);
        QVERIFY(loaded.keptAs.isEmpty());
        QCOMPARE(loaded.stats.games().size(), size_t(2));
    }

    // Games the program does not have are dropped with a note in the log; the
    // next save holds only what the program keeps.
    void unknownGamesAreDroppedAndSavesStaySmall() {
        QByteArray content = q("{'games': {'job-9-6': {'hands': 2, 'bet': 10}, 'practice:job-9-6': {'hands': 1}");
        for (int i = 0; i < 100; ++i) content += QString::fromLatin1(q(", 'gone-%1': {'hands': 1}")).arg(i).toUtf8();
        content += "}}";
        write(path_, content);
        tessaro_files::LoadedStats loaded = tessaro_files::loadStats(path_);
        QVERIFY(loaded.keptAs.isEmpty());
        QCOMPARE(loaded.stats.games().size(), size_t(2));
        const QByteArray log = bytesOf(QString::fromStdString(diag::logFilePath().string()));
        QVERIFY2(log.contains("100 games this program does not have were dropped"), log.constData());

        loaded.stats.handDealt("job-9-6", 5, 11);
        QVERIFY(tessaro_files::saveStats(path_, loaded.stats).ok());
        QVERIFY(!bytesOf(path_).contains("gone-"));
        QVERIFY2(QFileInfo(path_).size() < 4096, qPrintable(QString::number(QFileInfo(path_).size())));
    }

    // Tens of thousands of game keys are no file of this program: damaged,
    // and what is saved next is the size of the figures kept.
    void aFloodOfGameKeysIsDamage() {
        QByteArray content = q("{'games': {'job-9-6': {'hands': 1}");
        for (int i = 0; i < 50000; ++i) content += QString::fromLatin1(q(", 'g%1': {'hands': 1}")).arg(i).toUtf8();
        content += "}}";
        QVERIFY(content.size() > 1000000);
        write(path_, content);
        tessaro_files::LoadedStats loaded = tessaro_files::loadStats(path_);
        QCOMPARE(loaded.keptAs, path_ + ".bak");
        loaded.stats.handDealt("job-9-6", 5, 11);
        QVERIFY(tessaro_files::saveStats(path_, loaded.stats).ok());
        QVERIFY2(QFileInfo(path_).size() < 4096, qPrintable(QString::number(QFileInfo(path_).size())));
    }

    // The session in progress and the one before are saved with their misplays and lines.
    void sessionsReadBack() {
        tutor::TrainerStats stats;
        tutor::Mistake m{"job-9-6", 1, {0, 4, 8, 12, 16}, 1, 3, 0.5, 0.75, {}, {}};
        m.judged = {"generated", 7};
        m.lineText = "4 to a flush";
        stats.handDealt(m.game, 1, m.judged);
        stats.mistakeMade(m);
        stats.beginSession();
        stats.handDealt("practice:bonus-8-5", 5, tutor::JudgedLine{"short", 2});
        stats.credited("practice:bonus-8-5", 10);
        QVERIFY(tessaro_files::saveStats(path_, stats).ok());
        const tessaro_files::LoadedStats loaded = tessaro_files::loadStats(path_);
        QVERIFY(loaded.keptAs.isEmpty());
        QCOMPARE(loaded.stats.session().games.at("practice:bonus-8-5").creditsWon, int64_t(10));
        const tutor::Session& before = loaded.stats.previousSession();
        QCOMPARE(before.misplays.size(), size_t(1));
        QCOMPARE(before.misplays.front().judged.list, std::string("generated"));
        QCOMPARE(before.misplays.front().judged.line, 7);
        QCOMPARE(before.misplays.front().lineText, std::string("4 to a flush"));
        QCOMPARE(before.misplays.front().cost(), 0.25);
        QCOMPARE(loaded.stats.games().at("job-9-6").rowsOf("generated")[7].mistakes, int64_t(1));
    }

    // A misplay on several hands keeps their number and costs on each; a
    // number of hands the program does not offer drops the mistake, and a
    // file from before several hands were played reads as single hands.
    void handsOfAMistakeReadBack() {
        tutor::TrainerStats stats;
        tutor::Mistake m{"job-9-6", 5, {0, 4, 8, 12, 16}, 1, 3, 0.5, 0.75, {}, {}};
        m.hands = 100;
        stats.handDealt(m.game, m.coins, tutor::JudgedLine{}, m.hands);
        stats.mistakeMade(m);
        QCOMPARE(stats.games().at("job-9-6").creditsBet, int64_t(500));
        QCOMPARE(stats.games().at("job-9-6").hands, int64_t(1));
        QCOMPARE(stats.games().at("job-9-6").mistakeCost, 125.0);
        QVERIFY(tessaro_files::saveStats(path_, stats).ok());
        const tessaro_files::LoadedStats loaded = tessaro_files::loadStats(path_);
        QCOMPARE(loaded.stats.mistakes().front().hands, 100);
        QCOMPARE(loaded.stats.session().misplays.front().cost(), 125.0);

        const struct {
            const char* hands;
            int read;  // 0: the mistake is dropped
        } cases[] = {{"", 1},
                     {R"("hands": 10,)", 10},
                     {R"("hands": 7,)", 0},
                     {R"("hands": 0,)", 0},
                     {R"("hands": 1000,)", 0},
                     {R"("hands": "ten",)", 0}};
        for (const auto& c : cases) {
            write(path_, QByteArray(R"({"version": 2, "games": {}, "mistakes": [{"game": "job-9-6", "coins": 5, )") +
                             c.hands + R"( "dealt": [0, 4, 8, 12, 16], "held": 1, "best": 3}]})");
            const tessaro_files::LoadedStats read = tessaro_files::loadStats(path_);
            QVERIFY2(read.keptAs.isEmpty(), c.hands);
            QCOMPARE(read.stats.mistakes().size(), size_t(c.read > 0 ? 1 : 0));
            if (c.read > 0) QCOMPARE(read.stats.mistakes().front().hands, c.read);
        }
    }

    // However long the play, a save is bounded by the games and lines there
    // are, and reads back as it was written.
    void aFullSaveIsBoundedAndReadsBack() {
        tutor::TrainerStats stats;
        for (const poker::GameInfo& game : poker::allGames()) {
            for (const std::string& key : {std::string(game.key), tutor::practiceKey(std::string(game.key))})
                for (int16_t row = 1; row <= tutor::kMostStrategyRows; ++row) stats.handDealt(key, 5, row);
        }
        for (size_t i = 0; i < tutor::kKeptMistakes + 10; ++i) {
            tutor::Mistake m{"job-9-6", 5, {0, 4, 8, 12, 16}, 1, 3, 0.5, 0.75, {}, {}};
            stats.handDealt(m.game, m.coins, 2);
            stats.mistakeMade(m, 2);
        }
        QVERIFY(tessaro_files::saveStats(path_, stats).ok());
        const qint64 size = QFileInfo(path_).size();
        QVERIFY2(size < 256 * 1024, qPrintable(QString::number(size)));
        const tessaro_files::LoadedStats loaded = tessaro_files::loadStats(path_);
        QVERIFY(loaded.keptAs.isEmpty());
        QCOMPARE(loaded.stats.games().size(), stats.games().size());
        QCOMPARE(loaded.stats.games().at("job-9-6").rowsOf("written")[1].mistakes, int64_t(tutor::kKeptMistakes + 10));
        QCOMPARE(loaded.stats.mistakes().size(), tutor::kKeptMistakes);
    }
};

QTEST_GUILESS_MAIN(StatsFileTest)
#include "stats_file_test.moc"
