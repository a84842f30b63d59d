/*
 * Hands out strategy lists keyed by game, kind and pay table text, making any missing one on the
 * loader's own thread pool. `list` returns a list from made_ at once, or starts a worker, records
 * its stop source in pending_ and returns null. The worker posts its result back to the
 * application object's thread, where `made` takes the key out of pending_, keeps a finished list
 * and emits `ready`. A QPointer guard drops the result when the loader is already gone. The
 * written list is returned directly, and its scoring is started once in the background.
 */
#include "tessaro/StrategyListLoader.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "tutor/ListLine.h"
#include "tutor/TrainerStats.h"

namespace tessaro {

StrategyListLoader::StrategyListLoader(QObject* parent) : QObject(parent) {}

StrategyListLoader::~StrategyListLoader() {
    // Every pending list is asked to stop before the pool is waited on, so the wait lasts only
    // until each worker notices its token.
    for (auto& [key, stop] : pending_) stop.request_stop();
    workers_.waitForDone();
}

void StrategyListLoader::scoreWrittenList(poker::GameId game) {
    // writtenScoring_ is set before the work starts and never cleared, so at most one scoring task
    // is started in the loader's life; a list already kept needs none.
    if (writtenScoring_ || tutor::keptStrategyList(game, tutor::ListKind::Written)) return;
    writtenScoring_ = true;
    workers_.start([game] { tutor::strategyListFor(game, tutor::ListKind::Written); });  // kept for the program's life
}

const tutor::StrategyList* StrategyListLoader::list(poker::GameId game, tutor::ListKind kind) {
    // Other games' pending lists are given up first, even when this call goes on to return the
    // written list.
    stopOtherGames(static_cast<int>(game));
    // The written list is at hand; it needs no making.
    if (kind == tutor::ListKind::Written && poker::gameInfo(game).hasStrategyList) {
        scoreWrittenList(game);
        return &tutor::writtenJacksList();
    }
    // The pay table's text is part of the key, so a custom game saved with new pays gets a new
    // list rather than the one made for its old pays.
    const Key key{static_cast<int>(game), static_cast<int>(kind), poker::payTableText(poker::payTableOf(game))};
    if (const auto found = made_.find(key); found != made_.end()) return found->second;
    // A list being given up is asked for again once it has stopped (`ready` follows).
    if (pending_.contains(key)) return nullptr;
    std::stop_source stop;
    // The stop source stays in pending_ for stopOtherGames and the destructor; the worker gets
    // only its token.
    pending_.emplace(key, stop);
    workers_.start([guard = QPointer(this), key, game, kind, stop = stop.get_token()] {
        const tutor::StrategyList* made = nullptr;
        try {
            // A cancelled making throws ListCancelled and leaves made null.
            made = &strategyListFor(game, kind, stop);  // kept for the program's life
        } catch (const tutor::ListCancelled&) {}
        // The result is queued to the application object's thread, so made_ and pending_ change
        // only there; the guard is checked there too, not in the worker.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, key, made] {
                if (guard) guard->made(key, made);
            },
            Qt::QueuedConnection);
    });
    return nullptr;
}

void StrategyListLoader::stopOtherGames(int game) {
    for (auto& [key, stop] : pending_)
        if (std::get<0>(key) != game) stop.request_stop();
}

void StrategyListLoader::made(Key key, const tutor::StrategyList* list) {
    // The key leaves pending_ even when nothing was made, so a `ready` handler asking again starts
    // a fresh making.
    pending_.erase(key);
    if (list) made_[key] = list;
    emit ready();
}

tutor::ListKind listKindFor(poker::GameId game, const QString& stored) {
    // A stored text matching no kind, an empty one included, falls back to the first kind
    // listKindsOf gives.
    const std::vector<tutor::ListKind> kinds = tutor::listKindsOf(game);
    for (tutor::ListKind kind : kinds)
        if (storedListKind(kind) == stored) return kind;
    return kinds.front();
}

QString storedListKind(tutor::ListKind kind) {
    const std::string_view key = tutor::listKey(kind);
    // The string_view is not taken as null-terminated: its size is passed explicitly.
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace tessaro
