// The statistics file holds one line per variant and difficulty; it and the
// match file name each key once.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "records/MatchFile.h"
#include "records/StatisticsFile.h"

namespace {

// A single statistics line for Simple at Classic. Its figures are consistent with each other, and
// the last field holds the point results of recent hands.
const QByteArray kLine = R"({"variant": "Simple", "difficulty": "Classic", "handsPlayed": 2, "handsWon": 1,
    "gins": 0, "knocks": 1, "undercutsGiven": 0, "undercutsSuffered": 0, "pointsFor": 9, "pointsAgainst": 4,
    "matchesWon": 0, "matchesLost": 0, "currentStreak": 1, "longestStreak": 1, "recentHands": [9, -4]})";
// Only the difficulty changes, so this line has a different key but the same figures.
const QByteArray kOtherLine = QByteArray(kLine).replace("Classic", "Expert");

TEST(StatisticsFile, ASecondLineForTheSameFiguresMakesTheFileUnreadable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        QByteArray lines;
        store::FileLoad expected;
    } cases[] = {
        {"one line", kLine, store::FileLoad::Loaded},
        {"two difficulties", kLine + ", " + kOtherLine, store::FileLoad::Loaded},
        {"the same line twice", kLine + ", " + kLine, store::FileLoad::Unreadable},
        {"the same key, other figures",
         kLine + ", " + QByteArray(kLine).replace("\"pointsFor\": 9", "\"pointsFor\": 7"), store::FileLoad::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("statistics.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The lines are wrapped in a version 1 document with a "lines" array, as the loader
        // expects.
        file.write(R"({"version": 1, "lines": [)" + c.lines + "]}");
        file.close();
        play::Statistics statistics;
        EXPECT_EQ(records::loadStatistics(path, statistics), c.expected);
        // Each line contains "variant" once, so counting it gives the expected number of loaded
        // lines. A refused file must leave the statistics empty.
        const auto expectedLines =
            static_cast<size_t>(c.expected == store::FileLoad::Loaded ? c.lines.count("variant") : 0);
        EXPECT_EQ(statistics.lines().size(), expectedLines);
    }
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Not closing the file explicitly is fine here, because QFile's destructor closes and flushes
    // it before the loader opens the path.
    file.write(content);
}

// The parser keeps one value of a repeated key without a word: a file that
// repeats one anywhere is not ours, and is refused like other damage.
TEST(SavedFiles, AKeyNamedTwiceMakesTheFileUnreadable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray hand = R"({"player": 10, "computer": 0, "tie": false})";
    const struct {
        const char* name;
        const char* file;
        QByteArray content;
        store::FileLoad expected;
    } cases[] = {
        {"statistics as written", "statistics.json", R"({"version": 1, "lines": [)" + kLine + "]}",
         store::FileLoad::Loaded},
        {"a count twice in a line", "statistics.json",
         R"({"version": 1, "lines": [)" + QByteArray(kLine).replace("\"gins\": 0", "\"gins\": 0, \"gins\": 1") + "]}",
         store::FileLoad::Unreadable},
        {"the lines twice", "statistics.json", R"({"version": 1, "lines": [], "lines": [)" + kLine + "]}",
         store::FileLoad::Unreadable},
        {"the version twice", "statistics.json", R"({"version": 1, "version": 1, "lines": []})",
         store::FileLoad::Unreadable},
        {"the same key written with an escape", "statistics.json", R"({"version": 1, "lines": [], "line\u0073": []})",
         store::FileLoad::Unreadable},
        {"the same text as a key and as a value", "statistics.json", R"({"version": 1, "lines": [], "x": "lines"})",
         store::FileLoad::Loaded},
        {"match as written", "match.json", R"({"version": 1, "hands": [)" + hand + ", " + hand + "]}",
         store::FileLoad::Loaded},
        {"a hand's points twice", "match.json",
         R"({"version": 1, "hands": [{"player": 10, "player": 0, "computer": 0, "tie": true}]})",
         store::FileLoad::Unreadable},
        {"the hands twice", "match.json", R"({"version": 1, "hands": [], "hands": [)" + hand + "]}",
         store::FileLoad::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.file);
        writeFile(path, c.content);
        play::Statistics statistics;
        std::vector<play::MatchLine> lines;
        // The file name chooses the loader; both output containers are declared for each case so
        // the empty check can cover either one.
        const store::FileLoad read = QString(c.file) == "match.json" ? records::loadMatch(path, lines)
                                                                     : records::loadStatistics(path, statistics);
        EXPECT_EQ(read, c.expected);
        if (read != store::FileLoad::Loaded) {
            // A refused file leaves both outputs empty, so nothing is half-loaded from damaged
            // input.
            EXPECT_TRUE(lines.empty() && statistics.lines().empty());
        }
    }
}

}  // namespace
