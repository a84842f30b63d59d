// Match play to 100 and the lasting statistics: the match score with the box
// and shutout rules, the figures counted per hand, the player's files across
// a restart, unreadable files kept aside, and the two dialogs.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "ShellFixture.h"
#include "play/Match.h"
#include "play/Statistics.h"
#include "records/MatchFile.h"
#include "records/StatisticsFile.h"
#include "records/VellacardSettings.h"
#include "shell/MainWindow.h"
#include "shell/MatchKeeper.h"
#include "shell/MatchOverDialog.h"
#include "shell/ScoreSheet.h"
#include "shell/StatisticsDialog.h"

using namespace shelltest;
using rules::HandEnd;
using rules::HandResult;
using rules::Side;

namespace {

// One hand in a few letters: who ended it (P or C), how (K knock, G gin,
// U knock that was undercut), the knocker's and the defender's deadwood;
// "T" is a tie. A leading "x" marks a hand that did not count (Show Hand on).
HandResult hand(QString text) {
    // Turns the short notation into a HandResult. For example, "PU 9 5" splits into "PU", "9" and
    // "5" and gives the player as knocker with 9 deadwood against 5, an undercut, and the computer
    // as winner. "xCG 0 50" drops the "x" first and comes out unscored.
    HandResult r;
    r.scored = !text.startsWith('x');
    if (!r.scored) text.remove(0, 1);
    const QStringList parts = text.split(' ');
    const QString how = parts[0];
    // A tie has only the one part, so it has to return before parts[1] and parts[2] are read.
    // Knocker, end and winner keep whatever HandResult starts with.
    if (how == "T") return r;
    r.knocker = how[0] == 'P' ? Side::Player : Side::Computer;
    r.end = how[1] == 'G' ? HandEnd::Gin : how[1] == 'U' ? HandEnd::Undercut : HandEnd::Knock;
    r.knockerDeadwood = parts[1].toInt();
    r.defenderDeadwood = parts[2].toInt();
    // Only an undercut hands the win to the defender. Knocks and gins go to the knocker.
    const bool knockerWins = r.end != HandEnd::Undercut;
    r.winner = knockerWins ? r.knocker : (r.knocker == Side::Player ? Side::Computer : Side::Player);
    return r;
}

// Converts each text in order, so the vector keeps the order the hands were played in.
std::vector<HandResult> hands(const QStringList& texts) {
    std::vector<HandResult> result;
    for (const QString& text : texts) result.push_back(hand(text));
    return result;
}

// Two different variant and difficulty pairs, used to check that each pair keeps its own figures.
const play::StatisticsKey kSimpleClassic{play::Variant::Simple, play::Difficulty::Classic};
const play::StatisticsKey kStandardExpert{play::Variant::Standard, play::Difficulty::Expert};

// Presses the button of the next message box: Yes or No for a question.
void answerNextBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    // Polls every 10 ms because the box is modal. The call that opens it does not return until it
    // is answered, so the answer has to come from the event loop. The timer stops and deletes
    // itself once it has clicked.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, button, text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            if (text) *text = box->text();
            box->button(button)->click();
        }
    });
    poll->start();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing file reads as "<missing>" rather than empty bytes, so it can never compare equal
    // to an empty expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // On failure QVERIFY records the failure and returns from this helper. The caller's test then
    // goes on to its own checks, which fail.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A main window and its match keeper over the player "Ada" in a temporary data folder.
class Table {
public:
    // Match play is set before the keeper exists, so the keeper starts in that mode. Constructing
    // the keeper inside answerMessageBoxes closes any message box it raises while loading the
    // player's files, and the texts go to the caller.
    Table(const QString& dataFolder, bool matchPlay, QStringList* messages = nullptr) {
        records::VellacardSettings settings = window.settings();
        settings.matchPlay = matchPlay;
        window.applySettings(settings);
        const QStringList shown =
            answerMessageBoxes([&] { keeper = std::make_unique<shell::MatchKeeper>(window, dataFolder, "Ada"); });
        if (messages) *messages = shown;
    }
    // Each hand goes through countHand, the same call the game makes when a hand ends.
    void play(const QStringList& texts) {
        for (const HandResult& r : hands(texts)) keeper->countHand(r);
    }
    // Declared before the keeper, so the keeper is destroyed first, since members are destroyed in
    // reverse order.
    shell::MainWindow window;
    std::unique_ptr<shell::MatchKeeper> keeper;
};

}  // namespace

class MatchStatisticsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets fresh temporary folders. The player folder "Ada" has to exist because every
    // Table opens the keeper over that player.
    void init() {
        fixture_ = std::make_unique<ProgramFolderFixture>();
        QVERIFY(QDir(fixture_->dataFolder()).mkpath("Ada"));
    }
    void cleanup() { fixture_.reset(); }

    void pointsOfAHand_data();
    void pointsOfAHand();
    void matchScore_data();
    void matchScore();
    void statisticsCountEveryFigure();
    void statisticsKeepTheLast200HandsForTheChart();

    void matchAndStatisticsSurviveARestart();
    void matchPlayOffCountsOnlyTheStatistics();
    void unreadableFilesAreKeptAsBak_data();
    void unreadableFilesAreKeptAsBak();
    void matchOverDialogStartsANewMatch();
    void statisticsDialogShowsTheChartAndResetsAfterYes();

private:
    // Path of a file in Ada's player folder, where the keeper reads and writes match.json and
    // statistics.json.
    QString playerFile(const QString& name) const { return fixture_->dataFolder() + "Ada/" + name; }
    std::unique_ptr<ProgramFolderFixture> fixture_;
};

void MatchStatisticsTest::pointsOfAHand_data() {
    QTest::addColumn<QString>("hand");
    QTest::addColumn<bool>("playerScores");
    QTest::addColumn<int>("points");
    // 20 - 3 = 17 for the knocker. A gin gives 25 + 12 = 37. An undercut gives the defender 25 +
    // (9 - 5) = 29.
    QTest::newRow("knock scores the difference") << "PK 3 20" << true << 17;
    QTest::newRow("gin scores 25 and the deadwood") << "CG 0 12" << false << 37;
    QTest::newRow("undercut scores 25 and the difference for the defender") << "PU 9 5" << false << 29;
    QTest::newRow("undercut on equal counts scores 25") << "CU 6 6" << true << 25;
    QTest::newRow("tie scores nothing") << "T" << true << 0;
}

void MatchStatisticsTest::pointsOfAHand() {
    QFETCH(QString, hand);
    QFETCH(bool, playerScores);
    QFETCH(int, points);
    // The qualifier "::" is needed because QFETCH declared a local QString named hand, which hides
    // the helper function.
    const play::HandPoints scored = play::matchPointsFor(::hand(hand));
    QCOMPARE(scored.points, points);
    // A hand worth 0 points has no side to check, as with a tie.
    if (points > 0) QCOMPARE(scored.side == Side::Player, playerScores);
}

void MatchStatisticsTest::matchScore_data() {
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<int>("linesKept");
    QTest::addColumn<bool>("playerWins");
    QTest::addColumn<QList<int>>("points");  // player, computer
    QTest::addColumn<QList<int>>("boxes");   // player, computer
    QTest::addColumn<bool>("shutout");
    QTest::addColumn<QList<int>>("finalScore");  // player, computer
    QTest::addColumn<int>("margin");

    // An uncounted computer gin does not spoil the shutout; hands after the end are refused.
    QTest::newRow("player shutout doubles")
        << QStringList{"PG 0 40", "xCG 0 50", "PG 0 35", "CG 0 90"} << 2 << true << QList<int>{125, 0}
        << QList<int>{50, 0} << true << QList<int>{550, 0} << 550;
    // 53 - 3 = 50 and 25 + 30 = 55 give the player 105. The computer's 25 + 20 = 45 keeps it off a
    // shutout, so nothing doubles: 105 + 50 + 100 = 255 against 45 + 25 = 70.
    QTest::newRow("both sides get their box")
        << QStringList{"PK 3 53", "CG 0 20", "PG 0 30"} << 3 << true << QList<int>{105, 45} << QList<int>{50, 25}
        << false << QList<int>{255, 70} << 185;
    QTest::newRow("exactly 100 ends the match")
        << QStringList{"PK 2 52", "CK 1 11", "PK 2 52"} << 3 << true << QList<int>{100, 10} << QList<int>{50, 25}
        << false << QList<int>{250, 35} << 215;
    // The undercut gives the computer 25 + 4 = 29, then 38 and 58, for 125 over three wins (box
    // 75). The tie adds nothing. (125 + 75 + 100) × 2 = 600.
    QTest::newRow("computer shutout through an undercut, a tie in between")
        << QStringList{"PU 9 5", "CK 2 40", "T", "CG 0 33"} << 4 << false << QList<int>{0, 125} << QList<int>{0, 75}
        << true << QList<int>{0, 600} << 600;
}

void MatchStatisticsTest::matchScore() {
    QFETCH(QStringList, played);
    QFETCH(int, linesKept);
    QFETCH(bool, playerWins);
    QFETCH(QList<int>, points);
    QFETCH(QList<int>, boxes);
    QFETCH(bool, shutout);
    QFETCH(QList<int>, finalScore);
    QFETCH(int, margin);

    play::Match match;
    for (const HandResult& r : hands(played)) {
        // Uncounted hands and hands after the end stay off the sheet.
        const bool wasOver = match.isOver();
        // record reports whether the hand went onto the sheet. It is false for unscored hands and
        // for every hand once the match is over.
        QCOMPARE(match.record(r), !wasOver && r.scored);
    }
    QCOMPARE(static_cast<int>(match.lines().size()), linesKept);
    QVERIFY(match.isOver());
    // summary is dereferenced only after isOver has been checked.
    const play::MatchSummary s = *match.summary();
    QCOMPARE(s.winner == Side::Player, playerWins);
    QCOMPARE((QList<int>{s.points.player, s.points.computer}), points);
    QCOMPARE((QList<int>{s.boxes.player, s.boxes.computer}), boxes);
    QCOMPARE(s.gameBonus, 100);
    QCOMPARE(s.shutout, shutout);
    QCOMPARE((QList<int>{s.finalScore.player, s.finalScore.computer}), finalScore);
    QCOMPARE(s.margin, margin);

    // A match resumed from its lines is the same match.
    const play::Match resumed(match.lines());
    QCOMPARE(resumed.summary()->finalScore.player, s.finalScore.player);
    QCOMPARE(resumed.summary()->finalScore.computer, s.finalScore.computer);
}

// Points for are 25 + 20, 15 - 5, 25 for an undercut on 6 against 6, and 25 + 10. Points against
// are 8 - 3 and 25 + 3. The unscored hand is left out of all of them, while the tie counts as
// played and enters the chart as 0.
void MatchStatisticsTest::statisticsCountEveryFigure() {
    play::Statistics stats;
    // won, won, lost, lost (undercut), won (undercut given), tie, won, not counted
    for (const HandResult& r :
         hands({"PG 0 20", "PK 5 15", "CK 3 8", "PU 7 4", "CU 6 6", "T", "PG 0 10", "xCG 0 60"})) {
        stats.recordHand(kSimpleClassic, r);
    }
    stats.recordMatch(kSimpleClassic, true);
    stats.recordMatch(kSimpleClassic, false);
    stats.recordMatch(kSimpleClassic, false);
    stats.recordHand(kStandardExpert, hand("CG 0 40"));

    const play::StatisticsLine s = stats.line(kSimpleClassic);
    QCOMPARE(s.handsPlayed, 7);
    QCOMPARE(s.handsWon, 4);
    QCOMPARE(s.gins, 2);
    QCOMPARE(s.knocks, 2);
    QCOMPARE(s.undercutsGiven, 1);
    QCOMPARE(s.undercutsSuffered, 1);
    QCOMPARE(s.pointsFor, 45 + 10 + 25 + 35);
    QCOMPARE(s.pointsAgainst, 5 + 28);
    QCOMPARE(s.averagePointsPerHand(), (115.0 - 33.0) / 7);
    QCOMPARE(s.matchesWon, 1);
    QCOMPARE(s.matchesLost, 2);
    // The streak of two opening wins is broken by two losses. A win, the tie, then a win build the
    // current streak back to 2.
    QCOMPARE(s.longestStreak, 2);
    QCOMPARE(s.currentStreak, 2);  // the tie neither breaks nor extends it
    QCOMPARE(s.recentHands, (std::deque<int>{45, 10, -5, -28, 25, 0, 35}));

    // Another variant and difficulty keeps its own figures.
    const play::StatisticsLine other = stats.line(kStandardExpert);
    QCOMPARE(other.handsPlayed, 1);
    // 25 + 40 from the computer's gin, counted only under its own key.
    QCOMPARE(other.pointsAgainst, 65);
    // A key that was never recorded reads as an empty line rather than failing.
    QCOMPARE(stats.line({play::Variant::Oklahoma, play::Difficulty::Classic}).handsPlayed, 0);
}

void MatchStatisticsTest::statisticsKeepTheLast200HandsForTheChart() {
    play::Statistics stats;
    // Even i is a computer knock worth -3 to the player, and odd i a player knock worth +2. The
    // hands alternate, so no streak goes past 1.
    for (int i = 0; i < 250; ++i) stats.recordHand(kSimpleClassic, hand(i % 2 ? "PK 1 3" : "CK 1 4"));
    const play::StatisticsLine s = stats.line(kSimpleClassic);
    QCOMPARE(s.handsPlayed, 250);
    QCOMPARE(s.recentHands.size(), play::kChartHands);
    QCOMPARE(s.recentHands.back(), 2);  // the newest hand, player's knock
    // With 250 hands and the 200 the test name states, the oldest kept hand is i = 50, an even
    // one, so -3.
    QCOMPARE(s.recentHands.front(), -3);
    QCOMPARE(s.longestStreak, 1);
}

void MatchStatisticsTest::matchAndStatisticsSurviveARestart() {
    play::StatisticsLine before;
    std::vector<play::MatchLine> linesBefore;
    {
        Table table(fixture_->dataFolder(), true);
        table.play({"PG 0 40", "CK 3 8", "T", "PU 7 4"});
        QVERIFY(!table.keeper->match().isOver());
        before = table.keeper->statistics().line(table.keeper->currentKey());
        linesBefore = table.keeper->match().lines();
        QCOMPARE(table.keeper->scoreSheet().isVisibleTo(&table.window), true);
    }
    QCOMPARE(before.handsPlayed, 4);

    QStringList messages;
    Table again(fixture_->dataFolder(), true, &messages);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QCOMPARE(again.keeper->loaded().match, store::FileLoad::Loaded);
    QCOMPARE(again.keeper->loaded().statistics, store::FileLoad::Loaded);
    QVERIFY(again.keeper->statistics().line(again.keeper->currentKey()) == before);
    QCOMPARE(again.keeper->match().lines().size(), linesBefore.size());
    // 25 + 40 from the gin. The computer has 8 - 3 from its knock and 25 + 3 from the undercut.
    // The match is not over yet.
    QCOMPARE(again.keeper->match().totals().player, 65);
    QCOMPARE(again.keeper->match().totals().computer, 5 + 28);

    // The resumed match goes on to its end.
    again.play({"PG 0 50"});
    QVERIFY(again.keeper->match().isOver());
}

void MatchStatisticsTest::matchPlayOffCountsOnlyTheStatistics() {
    Table table(fixture_->dataFolder(), false);
    table.play({"PG 0 90", "PG 0 90"});
    // With match play off, counted hands leave the match empty and write no match file, yet they
    // still feed the statistics.
    QVERIFY(table.keeper->match().lines().empty());
    QVERIFY(!table.keeper->scoreSheet().isVisibleTo(&table.window));
    QCOMPARE(table.keeper->statistics().line(table.keeper->currentKey()).handsWon, 2);
    QVERIFY(!QFile::exists(playerFile("match.json")));

    // Switched on later, the next hand opens the match and the sheet shows.
    records::VellacardSettings settings = table.window.settings();
    settings.matchPlay = true;
    table.window.applySettings(settings);
    QVERIFY(table.keeper->scoreSheet().isVisibleTo(&table.window));
    table.play({"CK 2 9"});
    // 9 - 2 = 7, the first line of the match opened by switching match play on.
    QCOMPARE(table.keeper->match().totals().computer, 7);
}

void MatchStatisticsTest::unreadableFilesAreKeptAsBak_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // Each row leaves one bad file. The keeper has to report it once, keep its bytes under ".bak",
    // and start that record fresh.
    QTest::newRow("match: not JSON") << "match.json" << QByteArray("\x01\x02garbage");
    QTest::newRow("match: another version") << "match.json" << QByteArray(R"({"version": 99, "hands": []})");
    QTest::newRow("match: points on both sides")
        << "match.json" << QByteArray(R"({"version": 1, "hands": [{"player": 10, "computer": 5, "tie": false}]})");
    QTest::newRow("match: negative points")
        << "match.json" << QByteArray(R"({"version": 1, "hands": [{"player": -10, "computer": 0, "tie": false}]})");
    // Empty content stands for the folder case, which the test body builds instead of a file.
    QTest::newRow("match: a folder, not a file") << "match.json" << QByteArray();
    QTest::newRow("statistics: truncated") << "statistics.json" << QByteArray(R"({"version": 1, "lines": [)");
    QTest::newRow("statistics: unknown variant")
        << "statistics.json" << QByteArray(R"({"version": 1, "lines": [{"variant": "Blitz"}]})");
    QTest::newRow("statistics: more hands won than played")
        << "statistics.json" << QByteArray(R"({"version": 1, "lines": [{"variant": "Simple", "difficulty": "Classic",
             "handsPlayed": 1, "handsWon": 5, "gins": 0, "knocks": 0, "undercutsGiven": 0,
             "undercutsSuffered": 0, "pointsFor": 0, "pointsAgainst": 0, "matchesWon": 0,
             "matchesLost": 0, "currentStreak": 0, "longestStreak": 0, "recentHands": []}]})");
    // Two lines for the same variant and difficulty: neither can be trusted over the other.
    const QByteArray line = R"({"variant": "Simple", "difficulty": "Classic", "handsPlayed": 2, "handsWon": 1,
        "gins": 0, "knocks": 1, "undercutsGiven": 0, "undercutsSuffered": 0, "pointsFor": 9, "pointsAgainst": 4,
        "matchesWon": 0, "matchesLost": 0, "currentStreak": 1, "longestStreak": 1, "recentHands": [9, -4]})";
    QTest::newRow("statistics: the same variant and difficulty twice")
        << "statistics.json" << QByteArray(R"({"version": 1, "lines": [)" + line + ", " + line + "]}");
    // A key named twice: the reader would keep one of the two values without a word.
    QTest::newRow("statistics: a count named twice")
        << "statistics.json"
        << QByteArray(R"({"version": 1, "lines": [)" +
                      QByteArray(line).replace("\"gins\": 0", "\"gins\": 0, \"gins\": 1") + "]}");
    QTest::newRow("match: a hand's points named twice")
        << "match.json"
        << QByteArray(R"({"version": 1, "hands": [{"player": 10, "player": 0, "computer": 0, "tie": true}]})");
}

void MatchStatisticsTest::unreadableFilesAreKeptAsBak() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    if (content.isEmpty()) {
        // Creating a subfolder inside makes match.json a folder that is not empty.
        QVERIFY(QDir(playerFile(file)).mkpath("inside"));
    } else {
        writeAll(playerFile(file), content);
    }

    QStringList messages;
    Table table(fixture_->dataFolder(), true, &messages);
    // Exactly one message for the one bad file. The other file is absent, and that raises no
    // message.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains("could not be read") && messages[0].contains(file + ".bak"), qPrintable(messages[0]));
    // A folder has no bytes to compare, so only written content is checked.
    if (!content.isEmpty()) QCOMPARE(readAll(playerFile(file + ".bak")), content);
    QVERIFY(table.keeper->match().lines().empty());
    QCOMPARE(table.keeper->statistics().line(table.keeper->currentKey()).handsPlayed, 0);

    // The fresh start is saved over the unreadable file and reads back.
    table.play({"PK 2 9"});
    std::vector<play::MatchLine> lines;
    QCOMPARE(records::loadMatch(playerFile("match.json"), lines), store::FileLoad::Loaded);
    QCOMPARE(lines.size(), std::size_t{1});
    play::Statistics stats;
    QCOMPARE(records::loadStatistics(playerFile("statistics.json"), stats), store::FileLoad::Loaded);
    QCOMPARE(stats.line(table.keeper->currentKey()).pointsFor, 7);
}

void MatchStatisticsTest::matchOverDialogStartsANewMatch() {
    Table table(fixture_->dataFolder(), true);
    table.window.show();
    QString headline;
    // Installed before the hands are played, since the match-over dialog opens modally during the
    // third hand.
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<shell::MatchOverDialog*>(modal);
        QVERIFY(dialog);
        headline = dialog->findChild<QLabel*>("lblMatchResult")->text();
        dialog->findChild<QPushButton*>("cmdNewMatch")->click();
    });
    table.play({"CK 2 9", "PG 0 60", "PG 0 30"});
    // QTRY_VERIFY is used because the button click happens from the event loop, after play has
    // returned.
    QTRY_VERIFY(table.keeper->match().lines().empty());
    // The player's 7, 25 + 60 and 25 + 30 give 140 points. Adding the two-hand box of 50 and the
    // game bonus of 100 gives 290, against the computer's 7 plus its one-hand box of 25.
    QCOMPARE(headline, "You win the match by 258");  // (140 + 50 + 100) - (7 + 25)
    const play::StatisticsLine s = table.keeper->statistics().line(table.keeper->currentKey());
    QCOMPARE(s.matchesWon, 1);
    QCOMPARE(s.matchesLost, 0);
    std::vector<play::MatchLine> saved;
    QCOMPARE(records::loadMatch(playerFile("match.json"), saved), store::FileLoad::Loaded);
    QVERIFY(saved.empty());

    // The next counted hand opens the new match.
    table.play({"PK 1 5"});
    // 5 - 1 = 4, on the empty sheet the new match began with.
    QCOMPARE(table.keeper->match().totals().player, 4);
}

void MatchStatisticsTest::statisticsDialogShowsTheChartAndResetsAfterYes() {
    Table table(fixture_->dataFolder(), false);
    table.play({"PK 3 10", "CG 0 5", "T"});
    QString question;
    bool checked = false;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<shell::StatisticsDialog*>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->shownKey() == table.keeper->currentKey());
        // The chart starts at the origin and plots the running total: +7, then 7 - 30 = -23 after
        // the gin, and it stays at -23 after the tie.
        QCOMPARE(dialog->chartPoints(), (QList<QPointF>{{0, 0}, {1, 7}, {2, -23}, {3, -23}}));
        QCOMPARE(dialog->findChild<QLabel*>("lbl_handsPlayed")->text(), "3");

        // The answer is queued before resetStatistics because the question it asks blocks until
        // answered. No leaves the figures as they were.
        answerNextBox(QMessageBox::No);
        dialog->resetStatistics();
        QCOMPARE(table.keeper->statistics().line(table.keeper->currentKey()).handsPlayed, 3);

        answerNextBox(QMessageBox::Yes, &question);
        dialog->resetStatistics();
        // After Yes, only the origin point is left.
        QCOMPARE(dialog->chartPoints().size(), 1);
        checked = true;
        dialog->accept();
    });
    // The dialog opens modally from the menu action, so the handler above does all of its checks
    // while trigger is still running.
    table.window.action("mnuStatistics")->trigger();
    QVERIFY(checked);
    QVERIFY(question.contains("Reset all statistics of Ada"));
    QVERIFY(table.keeper->statistics().lines().empty());
    play::Statistics stored;
    QCOMPARE(records::loadStatistics(playerFile("statistics.json"), stored), store::FileLoad::Loaded);
    QVERIFY(stored.lines().empty());
}

// QTEST_MAIN supplies the QApplication that the widgets and modal dialogs need, and runs every
// slot with init and cleanup around each one.
QTEST_MAIN(MatchStatisticsTest)
#include "match_statistics_test.moc"
