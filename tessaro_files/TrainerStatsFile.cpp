#include "tessaro_files/TrainerStatsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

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

int64_t count(const QJsonValue& v) {
    const double d = v.toDouble(-1);
    return d >= 0 && d < 1e15 ? static_cast<int64_t>(d) : 0;
}

double amount(const QJsonValue& v) {
    const double d = v.toDouble(-1);
    return std::isfinite(d) && d >= 0 ? d : 0.0;
}

QJsonObject gameToJson(const GameStats& g) {
    QJsonArray rows;
    for (const RowStats& r : g.rows) rows.append(QJsonArray{double(r.hands), double(r.mistakes), r.mistakeCost});
    return {{"hands", double(g.hands)},       {"bet", double(g.creditsBet)}, {"won", double(g.creditsWon)},
            {"mistakes", double(g.mistakes)}, {"cost", g.mistakeCost},       {"rows", rows}};
}

void gameFromJson(const QJsonObject& o, GameStats& g) {
    g.hands = count(o["hands"]);
    g.creditsBet = count(o["bet"]);
    g.creditsWon = count(o["won"]);
    g.mistakes = count(o["mistakes"]);
    g.mistakeCost = amount(o["cost"]);
    const QJsonArray rows = o["rows"].toArray();
    for (int i = 0; i < tutor::kMostStrategyRows && i < rows.size(); ++i) {
        g.rows[i].hands = count(rows[i].toArray().at(0));
        g.rows[i].mistakes = count(rows[i].toArray().at(1));
        g.rows[i].mistakeCost = amount(rows[i].toArray().at(2));  // absent in older files: 0
    }
}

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
    m.heldValue = amount(o["heldValue"]);
    m.bestValue = amount(o["bestValue"]);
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
    if (info.isFile() && info.size() <= kLargestFile && file.open(QIODevice::ReadOnly)) {
        doc = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
    }
    if (!doc.isObject() || doc.object().value("version").toInt(kStatsFileVersion) != kStatsFileVersion) {
        loaded.keptAs = store::keepAsBackup(path);
        if (loaded.keptAs.isEmpty()) loaded.keptAs = path;  // could not be moved: left where it is
        return loaded;
    }
    const QJsonObject games = doc.object()["games"].toObject();
    for (auto it = games.begin(); it != games.end(); ++it) {
        gameFromJson(it.value().toObject(), loaded.stats.gameStats(it.key().toStdString()));
    }
    const QJsonArray mistakes = doc.object()["mistakes"].toArray();
    // Newest first in the file; kept oldest first so the newest ends in front.
    for (qsizetype i = std::min<qsizetype>(mistakes.size(), tutor::kKeptMistakes) - 1; i >= 0; --i) {
        Mistake m;
        if (mistakeFromJson(mistakes[i].toObject(), m)) loaded.stats.keepMistake(m);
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
