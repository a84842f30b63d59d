/*
 * Stores the match sheet as a JSON array "hands" of {player, computer, tie} objects, through the
 * versioned-file helpers. Loading is all-or-nothing: each line is checked, and one bad line
 * rejects the file.
 */
#include "records/MatchFile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace records {

namespace {

// Gin against a full hand of court cards scores far less than this; any
// larger number was not written by us.
constexpr int kMostPointsOfAHand = 200;
// A match ends long before this many hands, even with ties.
constexpr qsizetype kMostLines = 10000;

bool pointsInRange(const QJsonValue& value) {
    if (!value.isDouble()) return false;
    const double points = value.toDouble();
    // JSON numbers arrive as doubles; only whole numbers from 0 to 200 pass, so 12.5 or -1 is
    // refused.
    return points >= 0 && points <= kMostPointsOfAHand && points == static_cast<int>(points);
}

bool lineFromJson(const QJsonValue& value, play::MatchLine& line) {
    if (!value.isObject()) return false;
    const QJsonObject object = value.toObject();
    const QJsonValue player = object.value("player");
    const QJsonValue computer = object.value("computer");
    if (!pointsInRange(player) || !pointsInRange(computer)) return false;
    line.player = player.toInt();
    line.computer = computer.toInt();
    // A missing "tie" reads as false.
    line.tie = object.value("tie").toBool(false);
    if (line.player > 0 && line.computer > 0) return false;
    // A tie must be flagged exactly when both sides scored zero. For example, {0, 0, tie: false}
    // and {5, 0, tie: true} are both refused.
    return line.tie == (line.player == 0 && line.computer == 0);
}

}  // namespace

store::FileLoad loadMatch(const QString& path, std::vector<play::MatchLine>& lines) {
    lines.clear();
    QJsonObject content;
    const store::FileLoad read = store::readVersionedFile(path, kMatchFileVersion, content);
    if (read != store::FileLoad::Loaded) return read;
    const QJsonValue hands = content.value("hands");
    // The size limit is checked before any line is parsed.
    if (!hands.isArray() || hands.toArray().size() > kMostLines) return store::FileLoad::Unreadable;
    // Lines are collected apart from the output, so `lines`, cleared on entry, stays empty on any
    // failure.
    std::vector<play::MatchLine> readLines;
    for (const QJsonValue& value : hands.toArray()) {
        play::MatchLine line;
        if (!lineFromJson(value, line)) return store::FileLoad::Unreadable;
        readLines.push_back(line);
    }
    lines = std::move(readLines);
    return store::FileLoad::Loaded;
}

store::SaveResult saveMatch(const QString& path, const std::vector<play::MatchLine>& lines) {
    QJsonArray hands;
    for (const play::MatchLine& line : lines) {
        hands.append(QJsonObject{{"player", line.player}, {"computer", line.computer}, {"tie", line.tie}});
    }
    return store::writeVersionedFile(path, kMatchFileVersion, QJsonObject{{"hands", hands}}, "saveMatch");
}

}  // namespace records
