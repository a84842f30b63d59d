/*
 * Converts the player's statistics to and from a versioned JSON file holding a "lines" array. Each
 * line object carries a variant name, a difficulty name, the counts listed in kCounts, and a
 * "recentHands" array of hand scores. Loading is all or nothing: each line is checked for type,
 * range and internal consistency, and one bad line makes the whole file Unreadable. In that case
 * the statistics stay reset.
 */
#include "records/StatisticsFile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <array>
#include <optional>

#include "play/OptionNames.h"

namespace records {

namespace {

using play::StatisticsLine;

// Keeps well inside the range a JSON number holds exactly.
constexpr double kLargestCount = 1e15;
// The largest score of one hand a chart entry may hold, either way.
constexpr int kLargestHandScore = 200;

struct CountField {
    const char* key;
    int64_t StatisticsLine::*member;
};

// Reading and writing both walk this table of member pointers, so a count added here is stored and
// read under the same key.
constexpr std::array kCounts = {
    CountField{"handsPlayed", &StatisticsLine::handsPlayed},
    CountField{"handsWon", &StatisticsLine::handsWon},
    CountField{"gins", &StatisticsLine::gins},
    CountField{"knocks", &StatisticsLine::knocks},
    CountField{"undercutsGiven", &StatisticsLine::undercutsGiven},
    CountField{"undercutsSuffered", &StatisticsLine::undercutsSuffered},
    CountField{"pointsFor", &StatisticsLine::pointsFor},
    CountField{"pointsAgainst", &StatisticsLine::pointsAgainst},
    CountField{"matchesWon", &StatisticsLine::matchesWon},
    CountField{"matchesLost", &StatisticsLine::matchesLost},
    CountField{"currentStreak", &StatisticsLine::currentStreak},
    CountField{"longestStreak", &StatisticsLine::longestStreak},
};

std::optional<play::Variant> variantOf(const QJsonValue& text) {
    return play::variantNamed(text.toString().toStdString());
}

std::optional<play::Difficulty> difficultyOf(const QJsonValue& text) {
    return play::difficultyNamed(text.toString().toStdString());
}

// JSON numbers are doubles, and a missing key is not one, so it fails here. The range check comes
// before the int64_t cast, so the cast cannot overflow. A fraction fails because 3.5 comes back as
// 3.
bool isWholeNumber(const QJsonValue& value, double low, double high) {
    if (!value.isDouble()) return false;
    const double number = value.toDouble();
    return number >= low && number <= high && number == static_cast<double>(static_cast<int64_t>(number));
}

// These checks compare the figures with each other. For example, 10 hands played, 4 won and a
// longest streak of 5 fail, because the streak is longer than the hands won.
bool consistent(const StatisticsLine& s) {
    const int64_t decided = s.gins + s.knocks;  // the player's own knocks and gins
    return s.handsWon <= s.handsPlayed && decided <= s.handsPlayed && s.undercutsSuffered <= s.knocks &&
           s.undercutsGiven <= s.handsWon && s.longestStreak <= s.handsWon && s.currentStreak <= s.longestStreak &&
           s.recentHands.size() <= play::kChartHands && static_cast<int64_t>(s.recentHands.size()) <= s.handsPlayed;
}

std::optional<std::pair<play::StatisticsKey, StatisticsLine>> lineFromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto variant = variantOf(object.value("variant"));
    const auto difficulty = difficultyOf(object.value("difficulty"));
    if (!variant || !difficulty) return std::nullopt;
    StatisticsLine line;
    for (const CountField& field : kCounts) {
        const QJsonValue count = object.value(QLatin1String(field.key));
        if (!isWholeNumber(count, 0, kLargestCount)) return std::nullopt;
        line.*field.member = static_cast<int64_t>(count.toDouble());
    }
    const QJsonValue recent = object.value("recentHands");
    if (!recent.isArray()) return std::nullopt;
    for (const QJsonValue& score : recent.toArray()) {
        if (!isWholeNumber(score, -kLargestHandScore, kLargestHandScore)) return std::nullopt;
        line.recentHands.push_back(score.toInt());
        // Checking the size after each push rejects an oversized array without reading the rest of
        // it.
        if (line.recentHands.size() > play::kChartHands) return std::nullopt;
    }
    if (!consistent(line)) return std::nullopt;
    return std::pair(play::StatisticsKey{*variant, *difficulty}, line);
}

// Counts are written as doubles, which is how isWholeNumber reads them back; kLargestCount keeps
// them exact.
QJsonObject lineToJson(const play::StatisticsKey& key, const StatisticsLine& line) {
    QJsonObject object{{"variant", play::variantName(key.variant)},
                       {"difficulty", play::difficultyName(key.difficulty)}};
    for (const CountField& field : kCounts) {
        object.insert(QLatin1String(field.key), static_cast<double>(line.*field.member));
    }
    QJsonArray recent;
    for (const int score : line.recentHands) recent.append(score);
    object.insert("recentHands", recent);
    return object;
}

}  // namespace

FileLoad loadStatistics(const QString& path, play::Statistics& statistics) {
    // The reset comes first, so every early return leaves the statistics empty rather than holding
    // stale figures.
    statistics.reset();
    QJsonObject content;
    const FileLoad read = readVersionedFile(path, kStatisticsFileVersion, content);
    if (read != FileLoad::Loaded) return read;
    const QJsonValue lines = content.value("lines");
    if (!lines.isArray()) return FileLoad::Unreadable;
    // Lines are gathered in a local copy that replaces the caller's statistics only after every
    // line has passed.
    play::Statistics loaded;
    for (const QJsonValue& value : lines.toArray()) {
        const auto line = lineFromJson(value);
        if (!line) return FileLoad::Unreadable;
        loaded.setLine(line->first, line->second);
    }
    statistics = loaded;
    return FileLoad::Loaded;
}

// Writes one object per line under the current file version and returns whatever
// writeVersionedFile reports.
bool saveStatistics(const QString& path, const play::Statistics& statistics) {
    QJsonArray lines;
    for (const auto& [key, line] : statistics.lines()) lines.append(lineToJson(key, line));
    return writeVersionedFile(path, kStatisticsFileVersion, QJsonObject{{"lines", lines}}, "saveStatistics");
}

}  // namespace records
