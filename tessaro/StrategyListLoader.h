#pragma once
// The games' strategy lists for the window: a list already made is handed out
// at once; one still to be made is made on a worker thread, and `ready` tells
// when it can be asked for again. Making one takes seconds (tens for some
// games), the window never waits, and closing never waits for one either.
#include <QObject>
#include <QThreadPool>
#include <map>
#include <stop_token>
#include <string>
#include <tuple>

#include "tutor/StrategyList.h"

namespace tessaro {

class StrategyListLoader final : public QObject {
    Q_OBJECT
public:
    explicit StrategyListLoader(QObject* parent = nullptr);
    // Lists still being made are given up; the workers end within a moment.
    ~StrategyListLoader() override;

    // The list, or null while it is being made. Asking for another game's list
    // gives up the lists still being made for other games.
    const tutor::StrategyList* list(poker::GameId game, tutor::ListKind kind);

signals:
    // A list was made, or one given up has stopped: ask again.
    void ready();

private:
    // The game, the kind, and the pays: a custom game saved anew has a list of its own.
    using Key = std::tuple<int, int, std::string>;
    void made(Key key, const tutor::StrategyList* list);
    void stopOtherGames(int game);
    // Scores the written list over every deal in the background, once, so that
    // where the list is chosen its cost against perfect play can be shown.
    void scoreWrittenList(poker::GameId game);

    std::map<Key, const tutor::StrategyList*> made_;
    std::map<Key, std::stop_source> pending_;
    bool writtenScoring_ = false;
    QThreadPool workers_;  // its own, so that closing waits for nothing else
};

// The list a game teaches: the kind asked for when the game has it, else the game's default kind.
tutor::ListKind listKindFor(poker::GameId game, const QString& stored);
// "written", "generated", "short": as the settings keep the kinds.
QString storedListKind(tutor::ListKind kind);

}  // namespace tessaro
