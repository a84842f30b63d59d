#include "tessaro/StrategyListLoader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>

#include "tutor/ListLine.h"

namespace tessaro {

const tutor::StrategyList* StrategyListLoader::list(poker::GameId game, tutor::ListKind kind) {
    // The written list is at hand; it needs no making.
    if (kind == tutor::ListKind::Written && poker::gameInfo(game).hasStrategyList) return &tutor::writtenJacksList();
    const Key key{static_cast<int>(game), static_cast<int>(kind), poker::payTableText(poker::payTableOf(game))};
    if (const auto found = made_.find(key); found != made_.end()) return found->second;
    if (pending_.insert(key).second) {
        QThreadPool::globalInstance()->start([guard = QPointer(this), key, game, kind] {
            const tutor::StrategyList* made = &strategyListFor(game, kind);  // kept for the program's life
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

void StrategyListLoader::made(Key key, const tutor::StrategyList* list) {
    pending_.erase(key);
    made_[key] = list;
    emit ready();
}

tutor::ListKind listKindFor(poker::GameId game, const QString& stored) {
    const std::vector<tutor::ListKind> kinds = tutor::listKindsOf(game);
    for (tutor::ListKind kind : kinds)
        if (storedListKind(kind) == stored) return kind;
    return kinds.front();
}

QString storedListKind(tutor::ListKind kind) {
    switch (kind) {
        case tutor::ListKind::Written: return QStringLiteral("written");
        case tutor::ListKind::Generated: return QStringLiteral("generated");
        case tutor::ListKind::Short: return QStringLiteral("short");
    }
    return {};
}

}  // namespace tessaro
