// The statistics file holds one line per variant and difficulty.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "records/StatisticsFile.h"

namespace {

const QByteArray kLine = R"({"variant": "Simple", "difficulty": "Classic", "handsPlayed": 2, "handsWon": 1,
    "gins": 0, "knocks": 1, "undercutsGiven": 0, "undercutsSuffered": 0, "pointsFor": 9, "pointsAgainst": 4,
    "matchesWon": 0, "matchesLost": 0, "currentStreak": 1, "longestStreak": 1, "recentHands": [9, -4]})";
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
        file.write(R"({"version": 1, "lines": [)" + c.lines + "]}");
        file.close();
        play::Statistics statistics;
        EXPECT_EQ(records::loadStatistics(path, statistics), c.expected);
        const auto expectedLines =
            static_cast<size_t>(c.expected == store::FileLoad::Loaded ? c.lines.count("variant") : 0);
        EXPECT_EQ(statistics.lines().size(), expectedLines);
    }
}

}  // namespace
