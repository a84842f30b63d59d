#include "tessaro_files/TrainerStatsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "diag/ErrorLog.h"
#include "poker/Games.h"
#include "store/InterruptedSaves.h"
#include "store/SettingsStore.h"
#include "store/VersionedFile.h"
#include "tessaro_files/TessaroSettings.h"

namespace tessaro_files {
namespace {

using tutor::GameStats;
using tutor::Mistake;
using tutor::RowStats;

// Files from before the version was written are read as version 1.
constexpr int kStatsFileVersion = 1;

// Larger files are not statistics this program wrote.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

// Counts and amounts beyond this are no play of a lifetime: the file is damaged.
constexpr double kLargestFigure = 1e15;
// Every game and its practice: more keys than this are not a file this program wrote.
constexpr int kMostGameKeys = 2 * (poker::kBuiltInGameCount + poker::kMaxCustomGames);

// A value read from the file; `damaged` is set when one is out of range, so the
// file is refused as a whole rather than read with a figure silently made up.
class Reader {
public:
    // A whole number 0 to kLargestFigure; absent means 0 (older files lack some).
    int64_t count(const QJsonValue& v) {
        if (v.isUndefined()) return 0;
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 0 || d > kLargestFigure || d != std::floor(d)) return fail();
        return static_cast<int64_t>(d);
    }
    double amount(const QJsonValue& v) {
        if (v.isUndefined()) return 0.0;
        const double d = v.toDouble(-1);
        if (!v.isDouble() || !std::isfinite(d) || d < 0 || d > kLargestFigure) return static_cast<double>(fail());
        return d;
    }
    int64_t fail() {
        damaged = true;
        return 0;
    }
    bool damaged = false;
};

// Only the rows up to the last one played are written: a game's figures stay small.
QJsonObject gameToJson(const GameStats& g) {
    int used = 0;
    for (int i = 0; i < tutor::kMostStrategyRows; ++i)
        if (g.rows[i].hands > 0 || g.rows[i].mistakes > 0 || g.rows[i].mistakeCost > 0) used = i + 1;
    QJsonArray rows;
    for (int i = 0; i < used; ++i) {
        const RowStats& r = g.rows[i];
        rows.append(QJsonArray{double(r.hands), double(r.mistakes), r.mistakeCost});
    }
    return {{"hands", double(g.hands)},       {"bet", double(g.creditsBet)}, {"won", double(g.creditsWon)},
            {"mistakes", double(g.mistakes)}, {"cost", g.mistakeCost},       {"rows", rows}};
}

// The figures must agree with each other: no more mistakes than hands, in
// the game and in each row, and no more hands in the rows than in the game.
// A refused hold is counted when it is refused and its hand when it is
// drawn, so a file saved in between has one mistake more than hands.
void gameFromJson(const QJsonObject& o, GameStats& g, Reader& read) {
    g.hands = read.count(o["hands"]);
    g.creditsBet = read.count(o["bet"]);
    g.creditsWon = read.count(o["won"]);
    g.mistakes = read.count(o["mistakes"]);
    g.mistakeCost = read.amount(o["cost"]);
    if (g.mistakes > g.hands + 1) read.fail();
    const QJsonValue rowsValue = o["rows"];
    if (!rowsValue.isUndefined() && !rowsValue.isArray()) read.fail();
    const QJsonArray rows = rowsValue.toArray();
    if (rows.size() > tutor::kMostStrategyRows) read.fail();
    int64_t rowHands = 0;
    for (int i = 0; i < tutor::kMostStrategyRows && i < rows.size(); ++i) {
        const QJsonArray row = rows[i].toArray();
        if (!rows[i].isArray() || row.size() < 2 || row.size() > 3) read.fail();
        g.rows[i].hands = read.count(row.at(0));
        g.rows[i].mistakes = read.count(row.at(1));
        g.rows[i].mistakeCost = read.amount(row.size() > 2 ? row.at(2) : QJsonValue());  // absent in older files: 0
        if (g.rows[i].mistakes > g.rows[i].hands + 1) read.fail();
        rowHands += g.rows[i].hands;
    }
    if (rowHands > g.hands) read.fail();
}

// True when some object of the JSON text names a key twice. The parser keeps
// one of the values without a word, so the text itself is scanned.
bool hasRepeatedKey(const QByteArray& text) {
    std::vector<std::optional<std::set<QByteArray>>> open;  // per open bracket: an object's keys, or an array
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') {
            open.emplace_back(std::set<QByteArray>());
        } else if (c == '[') {
            open.emplace_back(std::nullopt);
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        } else if (c == '"') {
            const qsizetype start = ++i;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            const QByteArray token = text.mid(start, i - start);
            qsizetype next = i + 1;
            while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
            const bool isKey = next < text.size() && text[next] == ':' && !open.empty() && open.back().has_value();
            if (isKey && !open.back()->insert(token).second) return true;
        }
    }
    return false;
}

// A game this program has (free play or practice); a custom game's table may have been removed since.
bool isKnownGame(const QString& key) { return poker::gameFromKey(tutor::gameOfKey(key.toStdString())).has_value(); }

QJsonObject mistakeToJson(const Mistake& m) {
    QJsonArray dealt;
    for (int card : m.dealt) dealt.append(card);
    return {{"game", QString::fromStdString(m.game)},
            {"coins", m.coins},
            {"dealt", dealt},
            {"held", int(m.heldMask)},
            {"best", int(m.bestMask)},
            {"heldValue", m.heldValue},
            {"bestValue", m.bestValue}};
}

// A mistake whose hand is not five different cards, or whose holds are not holds, is dropped.
bool mistakeFromJson(const QJsonObject& o, Mistake& m) {
    const QJsonArray dealt = o["dealt"].toArray();
    if (dealt.size() != 5) return false;
    std::array<bool, 52> seen{};
    for (int i = 0; i < 5; ++i) {
        const int card = dealt[i].toInt(-1);
        if (card < 0 || card > 51 || seen[card]) return false;
        seen[card] = true;
        m.dealt[i] = card;
    }
    const int held = o["held"].toInt(-1), best = o["best"].toInt(-1), coins = o["coins"].toInt(0);
    if (held < 0 || held > 31 || best < 0 || best > 31 || coins < 1 || coins > 5) return false;
    m.game = o["game"].toString().toStdString();
    m.coins = coins;
    m.heldMask = static_cast<unsigned>(held);
    m.bestMask = static_cast<unsigned>(best);
    Reader read;
    m.heldValue = read.amount(o["heldValue"]);
    m.bestValue = read.amount(o["bestValue"]);
    if (read.damaged) return false;
    return !m.game.empty();
}

}  // namespace

void removeInterruptedSaves() {
    store::removeInterruptedStoreSaves(kTessaroStore);
    store::removeInterruptedSaves(store::settingsFolder(), {kTrainerStatsFileName});
}

QString statsFilePath() { return QDir(store::settingsFolder()).filePath(kTrainerStatsFileName); }

LoadedStats loadStats(const QString& path) {
    LoadedStats loaded;
    const QFileInfo info(path);
    if (!info.exists()) return loaded;
    QFile file(path);
    QJsonParseError error{};
    QJsonDocument doc;
    QByteArray text;
    if (info.isFile() && info.size() <= kLargestFile && file.open(QIODevice::ReadOnly)) {
        text = file.readAll();
        doc = QJsonDocument::fromJson(text, &error);
        file.close();
    }
    const auto damaged = [&] {
        loaded.stats = TrainerStats();
        loaded.keptAs = store::keepAsBackup(path);
        if (loaded.keptAs.isEmpty()) loaded.keptAs = path;  // could not be moved: left where it is
        return loaded;
    };
    // A key given twice would leave one of its values unread.
    if (!doc.isObject() || doc.object().value("version").toInt(kStatsFileVersion) != kStatsFileVersion ||
        hasRepeatedKey(text))
        return damaged();
    const QJsonObject games = doc.object()["games"].toObject();
    if (games.size() > kMostGameKeys) return damaged();
    Reader read;
    QStringList unknown;
    for (auto it = games.begin(); it != games.end(); ++it) {
        if (!isKnownGame(it.key())) {
            unknown << it.key();
            continue;
        }
        if (!it.value().isObject()) return damaged();
        gameFromJson(it.value().toObject(), loaded.stats.gameStats(it.key().toStdString()), read);
        if (read.damaged) return damaged();
    }
    if (!unknown.isEmpty()) {
        diag::SaveError("TrainerStatsFile", "loadStats", 0,
                        QStringLiteral("figures of %1 games this program does not have were dropped: %2")
                            .arg(unknown.size())
                            .arg(unknown.mid(0, 5).join(", "))
                            .toStdString(),
                        QFile::encodeName(path).toStdString());
    }
    const QJsonArray mistakes = doc.object()["mistakes"].toArray();
    // Newest first in the file; kept oldest first so the newest ends in front.
    for (qsizetype i = std::min<qsizetype>(mistakes.size(), tutor::kKeptMistakes) - 1; i >= 0; --i) {
        Mistake m;
        if (mistakeFromJson(mistakes[i].toObject(), m) && isKnownGame(QString::fromStdString(m.game)))
            loaded.stats.keepMistake(m);
    }
    return loaded;
}

store::SaveResult saveStats(const QString& path, const TrainerStats& stats) {
    QJsonObject games;
    for (const auto& [key, g] : stats.games()) games[QString::fromStdString(key)] = gameToJson(g);
    QJsonArray mistakes;
    for (const Mistake& m : stats.mistakes()) mistakes.append(mistakeToJson(m));
    QDir().mkpath(QFileInfo(path).absolutePath());
    return store::writeVersionedFile(path, kStatsFileVersion, QJsonObject{{"games", games}, {"mistakes", mistakes}},
                                     "saveStats");
}

}  // namespace tessaro_files
