#pragma once
// Drives frmMain offscreen the way a player would: clicks on the Deck, the
// Reject stack and the cards, drags, double clicks and menu commands, with
// short moves and pauses and message boxes answered by a script.
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/MainWindow.h"

namespace testing_window {

class WindowDriver {
public:
    WindowDriver();
    ~WindowDriver();

    shell::MainWindow& window() { return *window_; }
    play::GinGame& game();

    // The next deals use these card numbers (deck elements 0-9 the computer,
    // 10-19 the player, 20 the upcard, 21 the Deck's top ...).
    void setDebugDeck(std::vector<int16_t> values);
    void useStandardRules();
    void useSimpleRules();

    // Starts the first hand and waits for the player's or the end's turn.
    void start();
    bool waitForPlayer(int timeoutMs = 20000);
    // Waits until the table has shown everything the last command did. Every
    // click, drag and menu command below waits so.
    void settle();
    // False: input returns at once, as from inside a pause of the table.
    bool autoSettle = true;

    // The widget point where a point of the table is drawn, at any scale.
    QPoint onWidget(QPoint tablePoint) const;

    // Table coordinates of the places.
    QPoint deckPoint() const;
    QPoint rejectPoint() const;
    QPoint drawSlotPoint() const;
    QPoint cardPoint(int slot) const;  // middle of the card's visible strip
    QPoint tablePoint() const;         // empty cloth

    void hover(QPoint p);
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QPoint p);
    void drag(QPoint from, QPoint to);
    void trigger(const QString& actionName);
    // Hovers the card and clicks it: the discard of a player who has drawn.
    void discard(int slot);

    QString label(const QString& name) const;
    // Saves the window as it shows at the size of a screen players use,
    // with these windows of its own drawn over it where they stand, as
    // /tmp/vellacard_<name>_<w>x<h>.png; returns the path.
    QString screenshot(const QString& name, QSize screen, const QList<QWidget*>& above = {});
    std::vector<int> playerValues() const;

    // Message boxes seen so far (text), and the answer to the next questions.
    QStringList messages;
    bool answerYes = false;
    // The card a knock with several possible throws goes with (-1: the
    // program's choice), and how many throws the last such knock offered.
    int knockCard = -1;
    int knockChoicesSeen = 0;

private:
    std::unique_ptr<shell::MainWindow> window_;
    std::vector<int16_t> deck_;
};

// Every card is in exactly one place: hands, Deck and Reject stack hold the
// 52 cards once each (the drawn slot 10 aside while it is also in the hand).
bool allCardsAccountedFor(const play::GinGame& game, QString* why = nullptr);

}  // namespace testing_window
