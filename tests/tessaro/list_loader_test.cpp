// The window's strategy lists are made on worker threads: a list still being
// made is given up when another game is asked for and when the loader goes
// with the window, so that the program ends at once even in the middle of a
// game whose list takes tens of seconds to make.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "poker/Games.h"
#include "poker/PayTableFile.h"
#include "poker/analysis/GameTables.h"
#include "tessaro/StrategyListLoader.h"
#include "tutor/StrategyList.h"

namespace {

constexpr int kPromptlyMs = 5000;  // generous on a loaded machine; the list itself takes far longer

// A game of its own with Double Bonus 10/7's pays: its lists are never made by anything else.
poker::GameId slowGame(const char* name) {
    poker::PayTableDefinition table = poker::payTableOf(poker::GameId::DoubleBonus107);
    table.name = name;
    const poker::GameId game = poker::registerCustomGame(table).value();
    poker::analysis::drawTablesFor(game);  // shared tables, ready before the clock runs
    return game;
}

}  // namespace

class ListLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void closingGivesUpAListBeingMade() {
        const poker::GameId game = slowGame("Double Bonus closed early");
        auto loader = std::make_unique<tessaro::StrategyListLoader>();
        QVERIFY(!loader->list(game, tutor::ListKind::Generated));
        QTest::qWait(500);  // well into the making
        QElapsedTimer clock;
        clock.start();
        loader.reset();
        QVERIFY2(clock.elapsed() < kPromptlyMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(tutor::keptStrategyList(game, tutor::ListKind::Generated), nullptr);
    }

    // Another game's list is asked for: the first stops, says so, and is made
    // afresh when it is asked for again.
    void anotherGameGivesUpTheListBeingMade() {
        const poker::GameId game = slowGame("Double Bonus left early");
        tessaro::StrategyListLoader loader;
        QSignalSpy ready(&loader, &tessaro::StrategyListLoader::ready);
        QVERIFY(!loader.list(game, tutor::ListKind::Generated));
        QTest::qWait(500);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(loader.list(poker::GameId::JacksOrBetter96, tutor::ListKind::Written));
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, kPromptlyMs);
        QVERIFY2(clock.elapsed() < kPromptlyMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(tutor::keptStrategyList(game, tutor::ListKind::Generated), nullptr);
        QVERIFY(!loader.list(game, tutor::ListKind::Generated));  // being made again
        QTest::qWait(200);
        QCOMPARE(ready.size(), 1);
    }
};

QTEST_MAIN(ListLoaderTest)
#include "list_loader_test.moc"
