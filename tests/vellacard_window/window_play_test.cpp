// Whole hands through the real main window, offscreen, with debug deals.
#include <QTest>

#include "WindowDriver.h"
#include "play/GinGame.h"
#include "table/GinTableWidget.h"

using testing_window::WindowDriver;

class WindowPlayTest : public QObject {
    Q_OBJECT

private slots:
    void firstHandIsDealtAndLaidOut();
};

void WindowPlayTest::firstHandIsDealtAndLaidOut() {
    WindowDriver d;
    d.start();
    const auto& s = d.game().state();
    QVERIFY(s.isHandInProgress);
    QCOMPARE(s.cards.dealDeck.size(), std::size_t(31));
    QCOMPARE(d.window().tableWidget().status(), QString("Click the Deck or Reject stack.."));
    d.screenshot("/tmp/table_first_hand.png");
}

QTEST_MAIN(WindowPlayTest)
#include "window_play_test.moc"
