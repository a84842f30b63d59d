#include "tessaro/StrategyListLoader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>

#include "tutor/ListLine.h"

namespace tutor {

const StrategyList* StrategyListLoader::list(poker::GameId game, ListKind kind) {
    // The written list is at hand; it needs no making.
    if (kind == ListKind::Written && poker::gameInfo(game).hasStrategyList) return &writtenJacksList();
    const Key key{static_cast<int>(game), static_cast<int>(kind), poker::payTableText(poker::payTableOf(game))};
    if (const auto found = made_.find(key); found != made_.end()) return found->second;
    if (pending_.insert(key).second) {
        QThreadPool::globalInstance()->start([guard = QPointer(this), key, game, kind] {
            const StrategyList* made = &strategyListFor(game, kind);  // kept for the program's life
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, key, made] {
                    if (guard) guard->made(key, made);
                },
                Qt::QueuedConnection);
        });
    }
    return nullptr;
}

void StrategyListLoader::made(Key key, const StrategyList* list) {
    pending_.erase(key);
    made_[key] = list;
    emit ready();
}

ListKind listKindFor(poker::GameId game, const QString& stored) {
    const std::vector<ListKind> kinds = listKindsOf(game);
    for (ListKind kind : kinds)
        if (storedListKind(kind) == stored) return kind;
    return kinds.front();
}

QString storedListKind(ListKind kind) {
    switch (kind) {
        case ListKind::Written: return QStringLiteral("written");
        case ListKind::Generated: return QStringLiteral("generated");
        case ListKind::Short: return QStringLiteral("short");
    }
    return {};
}

}  // namespace tutor
