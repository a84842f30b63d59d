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
#include "poker/MultiPlay.h"
#include "store/InterruptedSaves.h"
#include "store/SettingsStore.h"
#include "store/VersionedFile.h"
#include "tessaro_files/TessaroSettings.h"

namespace tessaro_files {
namespace {

using tutor::GameStats;
using tutor::Mistake;
using tutor::RowStats;

// Files from before the version was written are read as version 1: their
// rows, of one list per game, are taken as the rows of the game's default list.
constexpr int kFirstVersion = 1;
constexpr int kStatsFileVersion = 2;

// Larger files are not statistics this program wrote.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

// Counts and amounts beyond this are no play of a lifetime: the file is damaged.
constexpr double kLargestFigure = 1e15;
// The most mistakes that can stand beside `hands` hands, with the slack of
// files from before hands were counted at their first judgement.
int64_t mostMistakes(int64_t hands) { return 2 * hands + 10; }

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

// A game's totals and a session's game share five figures under the same keys;
// only the name of the cost differs.
template <typename Totals>
QJsonObject totalsToJson(const Totals& t, double Totals::*cost) {
    return {{"hands", double(t.hands)},
            {"bet", double(t.creditsBet)},
            {"won", double(t.creditsWon)},
            {"mistakes", double(t.mistakes)},
            {"cost", t.*cost}};
}

template <typename Totals>
void readTotals(const QJsonObject& o, Totals& t, double Totals::*cost, Reader& read) {
    t.hands = read.count(o["hands"]);
    t.creditsBet = read.count(o["bet"]);
    t.creditsWon = read.count(o["won"]);
    t.mistakes = read.count(o["mistakes"]);
    t.*cost = read.amount(o["cost"]);
    if (t.mistakes > mostMistakes(t.hands)) read.fail();
}

// Only the lines played are written, each as [line, hands, mistakes, cost]: a game's figures stay small.
QJsonObject gameToJson(const GameStats& g) {
    QJsonObject lists;
    for (const auto& [list, rows] : g.lists) {
        QJsonArray lines;
        for (int i = 0; i < tutor::kMostStrategyRows; ++i) {
            const RowStats& r = rows[i];
            if (r.hands > 0 || r.mistakes > 0 || r.mistakeCost > 0)
                lines.append(QJsonArray{i, double(r.hands), double(r.mistakes), r.mistakeCost});
        }
        if (!lines.isEmpty()) lists[QString::fromStdString(list)] = lines;
    }
    QJsonObject o = totalsToJson(g, &GameStats::mistakeCost);
    o["lists"] = lists;
    return o;
}

bool isListKey(const QString& key) {
    for (tutor::ListKind kind : {tutor::ListKind::Written, tutor::ListKind::Generated, tutor::ListKind::Short})
        if (key.toStdString() == tutor::listKey(kind)) return true;
    return false;
}

// A row's figures must agree: no more mistakes than hands, give or take the slack of earlier versions.
void readRow(const QJsonValue& hands, const QJsonValue& mistakes, const QJsonValue& cost, RowStats& r, Reader& read) {
    r.hands = read.count(hands);
    r.mistakes = read.count(mistakes);
    r.mistakeCost = read.amount(cost);
    if (r.mistakes > mostMistakes(r.hands)) read.fail();
}

// The first files: one array of rows, [hands, mistakes, cost] for line 0, 1, ...
void readFirstRows(const QJsonValue& value, tutor::ListRows& rows, Reader& read) {
    if (!value.isUndefined() && !value.isArray()) read.fail();
    const QJsonArray array = value.toArray();
    if (array.size() > tutor::kMostStrategyRows) read.fail();
    for (int i = 0; i < tutor::kMostStrategyRows && i < array.size(); ++i) {
        const QJsonArray row = array[i].toArray();
        if (!array[i].isArray() || row.size() < 2 || row.size() > 3) read.fail();
        readRow(row.at(0), row.at(1), row.size() > 2 ? row.at(2) : QJsonValue(QJsonValue::Undefined), rows[i],
                read);  // cost: 0 when absent
    }
}

// [line, hands, mistakes, cost] entries, each line once.
void readLines(const QJsonValue& value, tutor::ListRows& rows, Reader& read) {
    if (!value.isArray()) read.fail();
    std::array<bool, tutor::kMostStrategyRows> seen{};
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonArray line = entry.toArray();
        const int64_t index = line.size() == 4 ? read.count(line.at(0)) : read.fail();
        if (index >= tutor::kMostStrategyRows || seen[index]) {
            read.fail();
            return;
        }
        seen[index] = true;
        readRow(line.at(1), line.at(2), line.at(3), rows[index], read);
    }
}

// The figures must agree with each other: no more mistakes than hands, in
// the game and in each row, and no more hands in a list's rows than in the game.
// Earlier versions counted a refused hold at once and its hand only at the
// draw, so a hand given up in between (by Replay, Practice or the end of the
// program) left a mistake without its hand; files keep that much slack.
void gameFromJson(const QJsonObject& o, const QString& key, int version, GameStats& g, Reader& read) {
    readTotals(o, g, &GameStats::mistakeCost, read);
    if (version == kFirstVersion) {
        readFirstRows(o["rows"], g.lists[tutor::defaultListKey(key.toStdString())], read);
    } else {
        const QJsonValue lists = o["lists"];
        if (!lists.isUndefined() && !lists.isObject()) read.fail();
        const QJsonObject byList = lists.toObject();
        for (auto it = byList.begin(); it != byList.end(); ++it) {
            if (!isListKey(it.key())) read.fail();
            readLines(it.value(), g.lists[it.key().toStdString()], read);
        }
    }
    for (auto it = g.lists.begin(); it != g.lists.end();) {
        int64_t rowHands = 0;
        bool any = false;
        for (const RowStats& r : it->second) {
            rowHands += r.hands;
            any = any || r.hands > 0 || r.mistakes > 0 || r.mistakeCost > 0;
        }
        if (rowHands > g.hands) read.fail();
        it = any ? std::next(it) : g.lists.erase(it);
    }
}

// A game this program has (free play or practice); a custom game's table may have been removed since.
bool isKnownGame(const QString& key) { return poker::gameFromKey(tutor::gameOfKey(key.toStdString())).has_value(); }

QJsonObject mistakeToJson(const Mistake& m) {
    QJsonArray dealt;
    for (int card : m.dealt) dealt.append(card);
    QJsonObject o{{"game", QString::fromStdString(m.game)},
                  {"coins", m.coins},
                  {"dealt", dealt},
                  {"held", int(m.heldMask)},
                  {"best", int(m.bestMask)},
                  {"heldValue", m.heldValue},
                  {"bestValue", m.bestValue}};
    if (m.hands > 1) o["hands"] = m.hands;
    if (m.judged.line >= 0) {
        o["list"] = QString::fromStdString(m.judged.list);
        o["line"] = m.judged.line;
        o["text"] = QString::fromStdString(m.lineText);
    }
    return o;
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
    // Files from before several hands were played have a single hand.
    const int hands = o["hands"].toInt(o["hands"].isUndefined() ? 1 : 0);
    if (!poker::isHandCount(hands)) return false;
    m.hands = hands;
    m.game = o["game"].toString().toStdString();
    m.coins = coins;
    m.heldMask = static_cast<unsigned>(held);
    m.bestMask = static_cast<unsigned>(best);
    Reader read;
    m.heldValue = read.amount(o["heldValue"]);
    m.bestValue = read.amount(o["bestValue"]);
    if (read.damaged) return false;
    const QString list = o["list"].toString();
    const int line = o["line"].toInt(-1);
    if (isListKey(list) && line >= 0 && line < tutor::kMostStrategyRows) {
        m.judged = {list.toStdString(), line};
        m.lineText = o["text"].toString().left(200).toStdString();
    }
    return !m.game.empty() && isKnownGame(QString::fromStdString(m.game));
}

QJsonArray mistakesToJson(const auto& mistakes) {
    QJsonArray array;
    for (const Mistake& m : mistakes) array.append(mistakeToJson(m));
    return array;
}

QJsonObject sessionToJson(const tutor::Session& session) {
    QJsonObject games;
    for (const auto& [key, g] : session.games) {
        games[QString::fromStdString(key)] = totalsToJson(g, &tutor::SessionGame::cost);
    }
    return {{"games", games}, {"misplays", mistakesToJson(session.misplays)}};
}

// A session's games the program does not have are left out with their misplays.
void sessionFromJson(const QJsonValue& value, tutor::Session& session, Reader& read) {
    if (value.isUndefined()) return;
    if (!value.isObject()) read.fail();
    const QJsonObject games = value.toObject().value("games").toObject();
    if (games.size() > kMostGameKeys) read.fail();
    for (auto it = games.begin(); it != games.end() && !read.damaged; ++it) {
        if (!isKnownGame(it.key())) continue;
        const QJsonObject o = it.value().toObject();
        tutor::SessionGame& g = session.games[it.key().toStdString()];
        readTotals(o, g, &tutor::SessionGame::cost, read);
    }
    const QJsonArray misplays = value.toObject().value("misplays").toArray();
    for (qsizetype i = 0; i < misplays.size() && session.misplays.size() < tutor::kMostSessionMisplays; ++i) {
        Mistake m;
        if (mistakeFromJson(misplays[i].toObject(), m) && session.games.count(m.game)) session.misplays.push_back(m);
    }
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
    const int version = doc.isObject() ? doc.object().value("version").toInt(kFirstVersion) : 0;
    if (!doc.isObject() || version < kFirstVersion || version > kStatsFileVersion || store::repeatsAKey(text))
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
        gameFromJson(it.value().toObject(), it.key(), version, loaded.stats.gameStats(it.key().toStdString()), read);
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
        if (mistakeFromJson(mistakes[i].toObject(), m)) loaded.stats.keepMistake(m);
    }
    sessionFromJson(doc.object().value("session"), loaded.stats.restoredSession(), read);
    sessionFromJson(doc.object().value("previousSession"), loaded.stats.restoredPreviousSession(), read);
    if (read.damaged) return damaged();
    return loaded;
}

store::SaveResult saveStats(const QString& path, const TrainerStats& stats) {
    QJsonObject games;
    for (const auto& [key, g] : stats.games()) games[QString::fromStdString(key)] = gameToJson(g);
    QJsonObject content{{"games", games}, {"mistakes", mistakesToJson(stats.mistakes())}};
    if (!stats.session().empty()) content["session"] = sessionToJson(stats.session());
    if (!stats.previousSession().empty()) content["previousSession"] = sessionToJson(stats.previousSession());
    QDir().mkpath(QFileInfo(path).absolutePath());
    return store::writeVersionedFile(path, kStatsFileVersion, content, "saveStats");
}

}  // namespace tessaro_files
