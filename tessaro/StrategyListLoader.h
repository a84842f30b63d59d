#pragma once
// The games' strategy lists for the window: a list already made is handed out
// at once; one still to be made is made on a worker thread, and `ready` tells
// when it can be asked for again. Making one takes seconds, the window never waits.
#include <QObject>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "tutor/StrategyList.h"

namespace tessaro {

class StrategyListLoader final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The list, or null while it is being made.
    const tutor::StrategyList* list(poker::GameId game, tutor::ListKind kind);

signals:
    void ready();

private:
    // The game, the kind, and the pays: a custom game saved anew has a list of its own.
    using Key = std::tuple<int, int, std::string>;
    void made(Key key, const tutor::StrategyList* list);

    std::map<Key, const tutor::StrategyList*> made_;
    std::set<Key> pending_;
};

// The list a game teaches: the kind asked for when the game has it, else the game's default kind.
tutor::ListKind listKindFor(poker::GameId game, const QString& stored);
// "written", "generated", "short": as the settings keep the kinds.
QString storedListKind(tutor::ListKind kind);

}  // namespace tessaro
