// Whole hands through the real main window, offscreen, with debug deals:
// every draw, discard, drag, sort and knock is a mouse event or a menu
// command, and the score panel and banks are read back from the window.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <set>

#include "WindowDriver.h"
#include "cards/Random.h"
#include "cards/Shuffle.h"
#include "diag/ErrorLog.h"
#include "opponent/MasterExplanation.h"
#include "play/GinGame.h"
#include "play/MasterHint.h"
#include "play/OptionNames.h"
#include "records/VellacardSettings.h"
#include "shell/DiscardsPanel.h"
#include "shell/KnockChoiceDialog.h"
#include "shell/MatchKeeper.h"
#include "table/GinTableWidget.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"

using testing_window::WindowDriver;

namespace {

int16_t v(int rank, int suit) { return static_cast<int16_t>((rank - 1) * 4 + suit); }

// The error log's text, after which the log goes back to its default place;
// empty when nothing was logged.
QByteArray takeLog() {
    const QString path = QString::fromStdString(diag::logFilePath().string());
    diag::setLogFolder({});
    QFile logged(path);
    return logged.open(QIODevice::ReadOnly) ? logged.readAll() : QByteArray();
}

// A debug deck: ten cards for the computer, ten for the player, the upcard,
// then the top of the Deck; the rest follow in value order.
std::vector<int16_t> deck(std::vector<int16_t> computer, std::vector<int16_t> player,
                          std::vector<int16_t> upcardAndDeckTop) {
    std::vector<int16_t> d = computer;
    d.insert(d.end(), player.begin(), player.end());
    d.insert(d.end(), upcardAndDeckTop.begin(), upcardAndDeckTop.end());
    std::set<int16_t> used(d.begin(), d.end());
    for (int16_t i = 0; i < 52; ++i) {
        if (!used.count(i)) d.push_back(i);
    }
    return d;
}

int number(const QString& text) { return text.trimmed().toInt(); }

QString name(int value) { return QString::fromStdString(opponent::cardName(value)); }

// Computer: no melds. Player: 2-3-4, three sevens, J-Q-K and a five: deadwood 5.
const std::vector<int16_t> kComputerLoose = {v(1, 1), v(3, 3),  v(5, 2),  v(6, 1),  v(8, 1),
                                             v(9, 0), v(10, 2), v(11, 3), v(12, 0), v(13, 2)};
const std::vector<int16_t> kPlayerFive = {v(2, 0), v(3, 0),  v(4, 0),  v(7, 0),  v(7, 1),
                                          v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(5, 3)};

std::vector<int> ranksOf(const play::GinGame& game) {
    std::vector<int> r;
    for (int i = 0; i < 10; ++i) r.push_back(game.cards().playerHand[i].rank);
    return r;
}

std::vector<int> suitsOf(const play::GinGame& game) {
    std::vector<int> s;
    for (int i = 0; i < 10; ++i) s.push_back(game.cards().playerHand[i].suit);
    return s;
}

}  // namespace

class WindowPlayTest : public QObject {
    Q_OBJECT

private slots:
    void playerArrangesDrawsAndKnocksByDoubleClick();
    void computerKnocksThenHasGin();
    void handsOnTheTableCountIntoTheMatchAndStatisticsUnlessShown();
    void tieAtTheEndOfTheDeckAsksForANewHand();
    void tableTakesTheSizeOfItsBackground();
    void aClickBetweenCardsBeforeAnyCardWasPointedAtDoesNothing();
    void aSecondDragStartedWhereTheFirstEndedMovesTheCardUnderThePointer();
    void aDragAfterASortUnderAStillPointerMovesTheCardNowThere();
    void wholeHandFollowingTheHints_data();
    void wholeHandFollowingTheHints();
    void theDiscardsPanelListsBothSidesInOrder();
    void theKnockGoesWithTheCardThePlayerPicks();
};

void WindowPlayTest::playerArrangesDrawsAndKnocksByDoubleClick() {
    WindowDriver d;
    // Computer: no melds. Player: 2-3-4, three sevens, J-Q-K and a five: deadwood 5.
    d.setDebugDeck(deck({v(1, 1), v(3, 3), v(5, 2), v(6, 1), v(8, 1), v(9, 0), v(10, 2), v(11, 3), v(12, 0), v(13, 2)},
                        {v(2, 0), v(3, 0), v(4, 0), v(7, 0), v(7, 1), v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(5, 3)},
                        {v(13, 3), v(9, 3), v(8, 2)}));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    const auto& s = game.state();
    QVERIFY(game.isHandInProgress() && game.phase() != play::Phase::ComputerTurn);

    d.trigger("mnuSortSuit");
    const auto suits = suitsOf(game);
    QVERIFY(std::is_sorted(suits.begin(), suits.end()));
    // Each suit runs upward by rank.
    const auto ranksBySuit = ranksOf(game);
    for (int i = 1; i < 10; ++i) QVERIFY(suits[i] != suits[i - 1] || ranksBySuit[i - 1] <= ranksBySuit[i]);
    d.trigger("mnuSortRank");
    const auto ranks = ranksOf(game);
    QVERIFY(std::is_sorted(ranks.begin(), ranks.end()));

    // Drag the card of slot 2 so that its left edge is released over slot 5.
    const auto before = d.playerValues();
    const auto& hand = d.window().tableView().playerPlaces();
    const int grab = d.cardPoint(2).x() - (d.window().tableWidget().tableLayout().playerHand.left() + hand[2].left);
    const QPoint drop(
        d.window().tableWidget().tableLayout().playerHand.left() + (hand[5].left + hand[5].right) / 2 + grab,
        d.cardPoint(5).y());
    d.drag(d.cardPoint(2), drop);
    const std::vector<int> dragged = {before[0], before[1], before[3], before[4], before[5],
                                      before[2], before[6], before[7], before[8], before[9]};
    QCOMPARE(d.playerValues(), dragged);
    // The hand is spaced by melds again: the cards keep increasing positions.
    for (int i = 1; i < 10; ++i) QVERIFY(hand[i].left > hand[i - 1].left);

    // A click puts a card first, a right click last.
    d.hover(d.tablePoint());
    d.click(d.cardPoint(7));
    QCOMPARE(d.playerValues()[0], dragged[7]);
    const int movedLast = d.playerValues()[3];
    d.click(d.cardPoint(3), Qt::RightButton);
    QCOMPARE(d.playerValues()[9], movedLast);

    // Take the upcard from the Reject stack and throw it back from the draw slot.
    const int upcard = game.cards().rejectStack.back().value;
    d.click(d.rejectPoint());
    QVERIFY(s.hasDrawn);
    QCOMPARE(int(game.cards().playerHand[10].value), upcard);
    d.click(d.rejectPoint());  // a second draw is refused
    QCOMPARE(game.cards().rejectStack.size(), std::size_t(1));
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QVERIFY((game.phase() != play::Phase::HandOver));
    QVERIFY(testing_window::allCardsAccountedFor(game));

    // Draw from the Deck; the knock is offered, and a double click on the table knocks.
    const std::size_t deckBefore = game.cards().dealDeck.size();
    d.click(d.deckPoint());
    QVERIFY(s.hasDrawn);
    QCOMPARE(game.cards().dealDeck.size(), deckBefore - 1);
    QVERIFY(d.window().tableWidget().status().startsWith("Click here to knock (deadwood "));
    d.doubleClick(d.tablePoint());
    QVERIFY((game.phase() == play::Phase::HandOver));
    QVERIFY(d.window().scorePanel().isVisible());
    QCOMPARE(d.label("lblKnock"), QString("You Knock"));
    const int mine = number(d.label("lblYourDeadWood"));
    const int theirs = number(d.label("lblComputerDeadwood"));
    QVERIFY(mine <= 10);
    QCOMPARE(number(d.label("lblTotal")), theirs - mine);
    QCOMPARE(game.playerBank, theirs - mine);
    QCOMPARE(number(d.label("lblStatsWon")), game.playerBank);
    QCOMPARE(number(d.label("lblStatsLost")), 0);
    QCOMPARE(d.label("lblStatsWonPercent"), QString("100.0%"));
    QVERIFY(testing_window::allCardsAccountedFor(game));

    // Clicks after the end neither draw nor score again.
    const int bank = game.playerBank;
    d.click(d.deckPoint());
    d.click(d.rejectPoint());
    d.doubleClick(d.tablePoint());
    QCOMPARE(game.playerBank, bank);
    QCOMPARE(game.computerBank, 0);

    // Play Again deals the next hand, which the computer opens.
    QTest::mouseClick(d.window().scorePanel().playAgainButton(), Qt::LeftButton);
    QVERIFY(d.waitForPlayer());
    QVERIFY(!d.window().scorePanel().isVisible());
    QVERIFY(game.isHandInProgress());
    QCOMPARE(game.cards().dealDeck.size() + game.cards().rejectStack.size(), std::size_t(31 + 2));
}

void WindowPlayTest::computerKnocksThenHasGin() {
    WindowDriver d;
    // First hand: the player opens and knocks at once with a dealt deadwood of 5,
    // so that the computer opens the second hand.
    d.setDebugDeck(deck({v(1, 1), v(3, 3), v(5, 2), v(6, 1), v(8, 1), v(9, 0), v(10, 2), v(11, 3), v(12, 0), v(13, 2)},
                        {v(2, 0), v(3, 0), v(4, 0), v(7, 0), v(7, 1), v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(5, 3)},
                        {v(13, 3), v(9, 3)}));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    d.click(d.deckPoint());
    d.trigger("mnuKnock");
    QVERIFY((game.phase() == play::Phase::HandOver));
    const int playerBank = game.playerBank;

    // Second hand, opened by the computer: three melds and an ace, it knocks with 1.
    d.setDebugDeck(deck({v(2, 2), v(3, 2), v(4, 2), v(8, 0), v(8, 1), v(8, 3), v(10, 3), v(11, 3), v(12, 3), v(1, 3)},
                        {v(1, 0), v(3, 1), v(5, 0), v(6, 2), v(7, 1), v(9, 1), v(10, 0), v(11, 2), v(12, 2), v(13, 3)},
                        {v(13, 0), v(12, 1)}));
    d.trigger("mnuPlayRummy");
    QVERIFY(d.waitForPlayer());
    QVERIFY((game.phase() == play::Phase::HandOver));
    QCOMPARE(d.label("lblKnock"), QString("Computer Knocks"));
    QCOMPARE(number(d.label("lblComputerDeadwood")), 1);
    const int total = number(d.label("lblTotal"));
    QCOMPARE(total, number(d.label("lblYourDeadWood")) - 1);
    QCOMPARE(game.computerBank, total);
    QCOMPARE(game.playerBank, playerBank);
    QCOMPARE(number(d.label("lblStatsLost")), game.computerBank);
    QVERIFY(testing_window::allCardsAccountedFor(game));

    // Third hand, opened by the player, who draws the card that completes the
    // computer's run and throws it away: the computer takes it and has gin.
    d.setDebugDeck(deck({v(2, 0), v(3, 0), v(4, 0), v(7, 0), v(7, 1), v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(13, 3)},
                        {v(1, 1), v(3, 3), v(5, 2), v(6, 1), v(8, 1), v(9, 0), v(10, 2), v(11, 3), v(12, 0), v(13, 2)},
                        {v(9, 3), v(5, 0), v(7, 3)}));
    d.trigger("mnuPlayRummy");
    QVERIFY(d.waitForPlayer());
    QVERIFY((game.phase() != play::Phase::HandOver));
    d.click(d.deckPoint());
    QCOMPARE(int(game.cards().playerHand[10].value), int(v(5, 0)));
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QVERIFY((game.phase() == play::Phase::HandOver));
    QCOMPARE(d.label("lblKnock"), QString("Computer Knocks Gin"));
    QCOMPARE(d.label("lblGin"), QString(" 25"));
    QCOMPARE(number(d.label("lblTotal")), 25 + number(d.label("lblYourDeadWood")));
    QCOMPARE(game.computerBank, total + number(d.label("lblTotal")));
    QVERIFY(testing_window::allCardsAccountedFor(game));
}

void WindowPlayTest::handsOnTheTableCountIntoTheMatchAndStatisticsUnlessShown() {
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath("Ada"));
    WindowDriver d;
    records::VellacardSettings settings = d.window().settings();
    settings.matchPlay = true;
    d.window().applySettings(settings);
    shell::MatchKeeper keeper(d.window(), data.path(), "Ada");
    // The player knocks with a dealt deadwood of 5 right after the first draw.
    d.setDebugDeck(deck({v(1, 1), v(3, 3), v(5, 2), v(6, 1), v(8, 1), v(9, 0), v(10, 2), v(11, 3), v(12, 0), v(13, 2)},
                        {v(2, 0), v(3, 0), v(4, 0), v(7, 0), v(7, 1), v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(5, 3)},
                        {v(13, 3), v(9, 3)}));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    d.click(d.deckPoint());
    d.trigger("mnuKnock");
    QVERIFY(game.phase() == play::Phase::HandOver);
    const play::StatisticsLine counted = keeper.statistics().line({play::Variant::Standard, game.options().difficulty});
    QCOMPARE(counted.handsPlayed, 1);
    QCOMPARE(counted.knocks, 1);
    QCOMPARE(counted.pointsFor, game.playerBank);
    QCOMPARE(keeper.match().totals().player, game.playerBank);
    QVERIFY(keeper.scoreSheet().isVisible());

    // With the computer's hand shown the next hand counts for nothing.
    d.trigger("mnuShowComputerHand");
    d.setDebugDeck(deck({v(2, 2), v(3, 2), v(4, 2), v(8, 0), v(8, 1), v(8, 3), v(10, 3), v(11, 3), v(12, 3), v(1, 3)},
                        {v(1, 0), v(3, 1), v(5, 0), v(6, 2), v(7, 1), v(9, 1), v(10, 0), v(11, 2), v(12, 2), v(13, 3)},
                        {v(13, 0), v(12, 1)}));
    d.trigger("mnuPlayRummy");
    QVERIFY(d.waitForPlayer());
    QVERIFY(game.phase() == play::Phase::HandOver);
    QCOMPARE(game.lastResult()->knocker, rules::Side::Computer);
    QVERIFY(!game.lastResult()->scored);
    QCOMPARE(keeper.statistics().line({play::Variant::Standard, game.options().difficulty}), counted);
    QCOMPARE(keeper.match().lines().size(), std::size_t{1});
}

void WindowPlayTest::tieAtTheEndOfTheDeckAsksForANewHand() {
    WindowDriver d;
    d.useSimpleRules();  // only gin ends a hand
    d.start();
    auto& game = d.game();
    const auto& s = game.state();
    // The real message box this time, answered Yes by the player.
    d.window().tableView().setPromptAnswerer(nullptr);
    QString question;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            question = box->text();
            if (auto* yes = box->button(QMessageBox::Yes)) {
                yes->click();
            } else {
                box->accept();
            }
        }
    });
    answer.start(20);
    // The player draws from the Deck and throws the card away until the Deck
    // runs out; a deal on which the computer finds gin first is replaced.
    for (uint64_t seed = 1; seed <= 12 && !question.startsWith("The Deck is down"); ++seed) {
        cards::EngineRandom random(seed);
        const auto order = cards::shuffledValues(random);
        d.setDebugDeck(std::vector<int16_t>(order.begin(), order.end()));
        d.trigger("mnuPlayRummy");
        QVERIFY(d.waitForPlayer());
        const uint64_t serial = game.handSerial();
        while (game.handSerial() == serial && (game.phase() != play::Phase::HandOver)) {
            d.click(d.deckPoint());
            if (game.handSerial() != serial) break;
            QVERIFY(s.hasDrawn);
            d.click(d.drawSlotPoint());
            QVERIFY(d.waitForPlayer());
            QVERIFY(testing_window::allCardsAccountedFor(game));
        }
    }
    QCOMPARE(question, QString("The Deck is down to 2 cards.\r\nThe game is a tie\r\nStart a new game?"));
    // Yes dealt a new hand, and the tie scored nothing.
    QVERIFY(d.waitForPlayer());
    QVERIFY(game.isHandInProgress() && (game.phase() != play::Phase::HandOver));
    QCOMPARE(game.cards().dealDeck.size() + game.cards().rejectStack.size(), std::size_t(31 + 2));
    QCOMPARE(game.playerBank, 0);
}

void WindowPlayTest::tableTakesTheSizeOfItsBackground() {
    WindowDriver d;
    d.start();
    QImage winter(1000, 720, QImage::Format_RGB32);
    winter.fill(qRgb(200, 210, 230));
    d.window().setBackgroundPicture(winter);
    d.window().redrawTable();
    QCOMPARE(d.window().tableWidget().tableSize(), QSize(1000, 720));
    QCOMPARE(d.window().tableWidget().tableLayout().area, QSize(1000, 720));
    // Maximising scales the table; its layout keeps the picture's size.
    d.window().showMaximized();
    QTRY_VERIFY(d.window().isMaximized());
    QCOMPARE(d.window().tableWidget().tableSize(), QSize(1000, 720));
    QCOMPARE(d.window().tableWidget().tableLayout().area, QSize(1000, 720));
    // The hand goes on over the new layout.
    QVERIFY(d.game().isHandInProgress());
    d.click(d.deckPoint());
    QVERIFY(d.game().state().hasDrawn);
}

void WindowPlayTest::aClickBetweenCardsBeforeAnyCardWasPointedAtDoesNothing() {
    QTemporaryDir logFolder;
    diag::setLogFolder(logFolder.path().toStdString());
    WindowDriver d;
    d.start();
    QVERIFY(!d.game().state().hasDrawn);
    const auto before = d.playerValues();

    // The very first pointer position over the hand is on the border between
    // two cards, where no card is under the pointer: neither button moves a
    // card, and nothing goes to the error log.
    const auto& hand = d.window().tableView().playerPlaces();
    const QRect box = d.window().tableWidget().tableLayout().playerHand;
    const QPoint border = box.topLeft() + QPoint(hand[4].right, 120);
    d.click(border);
    d.click(border, Qt::RightButton);
    QCOMPARE(d.playerValues(), before);
    const QByteArray logged = takeLog();
    QVERIFY2(logged.isEmpty(), logged.constData());
}

void WindowPlayTest::aSecondDragStartedWhereTheFirstEndedMovesTheCardUnderThePointer() {
    QTemporaryDir logFolder;
    diag::setLogFolder(logFolder.path().toStdString());
    WindowDriver d;
    d.start();
    QVERIFY(!d.game().state().hasDrawn);
    d.trigger("mnuSortRank");
    const auto& hand = d.window().tableView().playerPlaces();
    const QRect box = d.window().tableWidget().tableLayout().playerHand;
    auto* table = &d.window().tableWidget();
    const auto at = [&](int x) {
        for (int i = 0; i < 10; ++i) {
            if (hand[i].left < x && x < hand[i].right) return i;
        }
        return -1;
    };

    // First drag: slot 2 to over slot 5.
    const int grab1 = d.cardPoint(2).x() - (box.left() + hand[2].left);
    const QPoint drop(box.left() + (hand[5].left + hand[5].right) / 2 + grab1, d.cardPoint(5).y());
    d.drag(d.cardPoint(2), drop);

    // The button goes down again right there, before the pointer moved, and
    // the card under it is dragged so that its left edge ends over slot 0.
    const auto before = d.playerValues();
    const int held = at(drop.x() - box.left());
    QVERIFY(held > 1);
    const int grab2 = drop.x() - (box.left() + hand[held].left);
    const QPoint end(box.left() + (hand[0].left + hand[0].right) / 2 + grab2, drop.y());
    QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, drop);
    for (int i = 1; i <= 6; ++i) QTest::mouseMove(table, drop + (end - drop) * i / 6);
    QTest::mouseRelease(table, Qt::LeftButton, Qt::NoModifier, end);

    std::vector<int> expected = before;
    expected.erase(expected.begin() + held);
    expected.insert(expected.begin() + 1, before[held]);
    QCOMPARE(d.playerValues(), expected);
    const QByteArray logged = takeLog();
    QVERIFY2(logged.isEmpty(), logged.constData());
}

void WindowPlayTest::aDragAfterASortUnderAStillPointerMovesTheCardNowThere() {
    WindowDriver d;
    // Sorting by rank and by suit puts different cards under slot 6.
    d.setDebugDeck(deck({v(1, 1), v(3, 3), v(5, 2), v(6, 1), v(8, 1), v(9, 0), v(10, 2), v(11, 3), v(12, 0), v(13, 2)},
                        {v(2, 0), v(3, 0), v(4, 0), v(7, 0), v(7, 1), v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(5, 3)},
                        {v(13, 3), v(9, 3), v(8, 2)}));
    d.start();
    QVERIFY(!d.game().state().hasDrawn);
    d.trigger("mnuSortRank");
    const auto& hand = d.window().tableView().playerPlaces();
    const QRect box = d.window().tableWidget().tableLayout().playerHand;
    auto* table = &d.window().tableWidget();

    const QPoint press = d.cardPoint(6);
    d.hover(press);
    d.trigger("mnuSortSuit");
    const auto before = d.playerValues();
    const int grab = press.x() - (box.left() + hand[6].left);
    const QPoint end(box.left() + (hand[0].left + hand[0].right) / 2 + grab, press.y());
    QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, press);
    for (int i = 1; i <= 6; ++i) QTest::mouseMove(table, press + (end - press) * i / 6);
    QTest::mouseRelease(table, Qt::LeftButton, Qt::NoModifier, end);

    // The card that was under the pointer when the button went down moved.
    std::vector<int> expected = before;
    expected.erase(expected.begin() + 6);
    expected.insert(expected.begin() + 1, before[6]);
    QCOMPARE(d.playerValues(), expected);
}

// The player's last move of the hand so far, if any.
const play::MoveRecord* lastPlayerMove(const play::GinGame& game) {
    const auto& moves = game.moves();
    for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
        if (m->seat == opponent::Seat::Player) return &*m;
    }
    return nullptr;
}

// Whether the hint names a move the game takes now: a pile that can be
// drawn, a card of the hand other than the one just taken from the Reject
// stack, or the knock on offer with the card it lets go.
bool hintIsLegal(const play::GinGame& game, const play::Hint& hint) {
    using Action = play::Hint::Action;
    const auto& hand = game.cards().playerHand;
    switch (hint.action) {
        case Action::TakeUpcard:
            return game.check(play::Command::TakeUpcard).accepted() &&
                   hint.value == game.cards().rejectStack.back().value;
        case Action::DrawFromDeck: return game.check(play::Command::DrawFromDeck).accepted();
        case Action::Discard: {
            const play::MoveRecord* last = lastPlayerMove(game);
            const bool justTaken = last && last->kind == play::MoveRecord::Kind::TakeUpcard && last->card == hint.value;
            return game.check(play::Command::Discard).accepted() && hint.slot >= 0 &&
                   hand[hint.slot].value == hint.value && !justTaken;
        }
        case Action::Knock:
            return game.check(play::Command::AcceptKnockOffer).accepted() && hint.value == game.knockOfferDiscard();
        case Action::None: return false;
    }
    return false;
}

// The kind of move the game records for a hint followed.
play::MoveRecord::Kind recordedKind(play::Hint::Action action) {
    switch (action) {
        case play::Hint::Action::TakeUpcard: return play::MoveRecord::Kind::TakeUpcard;
        case play::Hint::Action::DrawFromDeck: return play::MoveRecord::Kind::DrawFromDeck;
        case play::Hint::Action::Knock: return play::MoveRecord::Kind::Knock;
        default: return play::MoveRecord::Kind::Discard;
    }
}

void WindowPlayTest::wholeHandFollowingTheHints_data() {
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<uint64_t>("seed");
    QTest::addColumn<bool>("knockHinted");  // the deal leads to a knock the hint advises
    QTest::newRow("against the Expert") << QString("Expert") << uint64_t(2024) << false;
    QTest::newRow("against the Master, the player knocks") << QString("Master") << uint64_t(19) << true;
    QTest::newRow("against the Master, the Deck runs down") << QString("Master") << uint64_t(5) << false;
}

// The player asks for a hint before every move (the key H) and does what the
// status line and the outline say with the mouse; the hint is the Master's
// whatever the computer plays. The hint names a legal move, explains it in
// one line, changes nothing by itself, and the hand ends with one result
// (a Deck run down is a tie once the player says yes).
void WindowPlayTest::wholeHandFollowingTheHints() {
    QFETCH(QString, difficulty);
    QFETCH(uint64_t, seed);
    QFETCH(bool, knockHinted);
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(seed));
    WindowDriver d;
    records::VellacardSettings settings = d.window().settings();
    settings.difficulty = difficulty;
    d.window().applySettings(settings);
    d.useStandardRules();
    d.answerYes = true;
    int results = 0;
    d.game().setResultListener([&](const rules::HandResult&) { ++results; });
    d.start();
    auto& game = d.game();
    const auto& s = game.state();
    QCOMPARE(game.options().difficulty, *play::difficultyNamed(difficulty.toStdString()));
    QVERIFY(game.computerStrategy() != nullptr);
    table::GinTableWidget& table = d.window().tableWidget();
    d.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d.window()));

    const uint64_t hand = game.handSerial();
    int moves = 0;
    bool sawEveryKind[5] = {};
    while (results == 0 && moves++ < 120) {
        QVERIFY(d.waitForPlayer());
        if ((game.phase() == play::Phase::HandOver)) break;
        const int rejectBefore = int(s.cards.rejectStack.size());
        const bool drawnBefore = s.hasDrawn;
        const size_t movesBefore = game.moves().size();
        QTest::keyClick(&d.window(), Qt::Key_H);
        // Asked again in the same position, the Master gives the same advice.
        const play::ExplainedHint explained = play::masterHint(game);
        const play::Hint& hint = explained.hint;
        sawEveryKind[int(hint.action)] = true;
        QVERIFY2(hintIsLegal(game, hint), qPrintable(table.status()));
        // One line: the move and its reason.
        QVERIFY(!explained.reason.empty());
        QVERIFY(table.status().startsWith(QString::fromStdString(explained.reason)));
        QVERIFY(!table.status().contains('\n'));
        QCOMPARE(int(s.cards.rejectStack.size()), rejectBefore);
        QCOMPARE(s.hasDrawn, drawnBefore);
        QCOMPARE(game.moves().size(), movesBefore);
        switch (hint.action) {
            case play::Hint::Action::TakeUpcard:
                QVERIFY(table.status().startsWith("Take "));
                QCOMPARE(table.hintCard(), hint.value);
                d.click(d.rejectPoint());
                break;
            case play::Hint::Action::DrawFromDeck:
                QVERIFY(table.status().startsWith("Draw from the Deck"));
                QVERIFY(table.hintsDeck());
                d.click(d.deckPoint());
                break;
            case play::Hint::Action::Discard:
                QVERIFY(table.status().contains("Discard "));
                QCOMPARE(table.hintCard(), hint.value);
                if (hint.slot == cards::kDrawnSlot) {
                    d.click(d.drawSlotPoint());
                } else {
                    d.discard(hint.slot);
                }
                break;
            case play::Hint::Action::Knock:
                QCOMPARE(table.hintCard(), hint.value);
                // The hint keeps the offer's words: a click on the status line knocks.
                QVERIFY(table.status().contains("Click here to knock"));
                d.click(table.tableLayout().status.center());
                break;
            case play::Hint::Action::None: QFAIL("no hint on the player's move"); break;
        }
        // Yes to the tie deals the next hand.
        if (game.handSerial() != hand) break;
        // The game did what the hint said, and acting takes the outline away.
        QVERIFY(game.moves().size() > movesBefore);
        QCOMPARE(game.moves()[movesBefore].seat, opponent::Seat::Player);
        QCOMPARE(game.moves()[movesBefore].kind, recordedKind(hint.action));
        if (hint.action != play::Hint::Action::DrawFromDeck) QCOMPARE(game.moves()[movesBefore].card, hint.value);
        QCOMPARE(table.hintCard(), -1);
        QVERIFY(!table.hintsDeck());
    }
    QVERIFY(d.waitForPlayer());
    QCOMPARE(results, 1);
    QVERIFY(game.lastResult().has_value());
    QVERIFY(sawEveryKind[int(play::Hint::Action::Discard)]);
    QVERIFY(testing_window::allCardsAccountedFor(game));
    if (game.lastResult()->end == rules::HandEnd::Tie) {
        QVERIFY(d.messages.join("|").contains("The Deck is down to 2 cards"));
        QVERIFY(game.handSerial() != hand);
    } else {
        QVERIFY((game.phase() == play::Phase::HandOver));
        QVERIFY(!d.label("lblKnock").isEmpty());
        QTest::keyClick(&d.window(), Qt::Key_H);  // nothing to advise once the hand is over
        QCOMPARE(table.hintCard(), -1);
    }
    QCOMPARE(sawEveryKind[int(play::Hint::Action::Knock)], knockHinted);
    cards::setProgramRandom(nullptr);
}

// The panel shows each side's turn as the other could see it: the upcard
// passed or taken and the card thrown, in the order they went; the menu
// item shows and hides it.
void WindowPlayTest::theDiscardsPanelListsBothSidesInOrder() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerFive, {v(13, 3), v(9, 3), v(8, 2)}));
    d.useStandardRules();
    d.start();
    auto& panel = d.window().discardsPanel();
    QAction* item = d.window().action("mnuShowDiscards");
    QVERIFY(item && item->isCheckable());
    QVERIFY(!panel.isVisible());
    d.trigger("mnuShowDiscards");
    QTRY_VERIFY(panel.isVisible());
    QVERIFY(item->isChecked());
    QVERIFY(panel.lines().isEmpty());

    // Two turns of the player, each answered by the computer.
    for (int turn = 0; turn < 2; ++turn) {
        d.click(d.deckPoint());
        d.click(d.drawSlotPoint());
        QVERIFY(d.waitForPlayer());
    }
    QTRY_COMPARE(panel.lines().size(), 4);
    const QStringList lines = panel.lines();
    QCOMPARE(lines[0], QString("You: passed %1, threw %2").arg(name(v(13, 3)), name(v(9, 3))));
    QVERIFY2(lines[1].startsWith("Computer: ") && lines[1].contains("threw "), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith("You: ") && lines[2].endsWith("threw " + name(v(8, 2))), qPrintable(lines[2]));
    QVERIFY2(lines[3].startsWith("Computer: "), qPrintable(lines[3]));
    // What the computer threw is what the player passed or took next.
    const QString computerThrew = lines[1].section("threw ", 1);
    QVERIFY2(lines[2].contains("passed " + computerThrew) || lines[2].contains("took " + computerThrew),
             qPrintable(lines.join(" | ")));
    for (const QSize screen : {QSize(1366, 768), QSize(800, 600)}) {
        qInfo("%s", qPrintable(d.screenshot("discards", screen)));
    }

    // Hidden again from the menu; a new hand starts an empty list.
    d.trigger("mnuShowDiscards");
    QTRY_VERIFY(!panel.isVisible());
    QVERIFY(!item->isChecked());
    d.trigger("mnuShowDiscards");
    d.trigger("mnuPlayRummy");
    QVERIFY(d.waitForPlayer());
    QTRY_VERIFY(panel.lines().size() <= 1);  // at most the computer's opening turn
}

// Two throws leave a knock: the player is asked which card goes, the
// program's choice preselected, and the hand is settled with the card picked.
void WindowPlayTest::theKnockGoesWithTheCardThePlayerPicks() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerFive, {v(13, 3), v(8, 2)}));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    d.click(d.deckPoint());
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);

    d.window().setKnockChooser(nullptr);  // the real question
    // Cancel keeps the hand going.
    d.trigger("mnuKnock");
    QPointer<shell::KnockChoiceDialog> cancelled = d.window().findChild<shell::KnockChoiceDialog*>("frmKnockChoice");
    QVERIFY(cancelled);
    cancelled->reject();
    QTRY_VERIFY(!cancelled);
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);

    d.trigger("mnuKnock");
    auto* choice = d.window().findChild<shell::KnockChoiceDialog*>("frmKnockChoice");
    QVERIFY(choice);
    QTRY_VERIFY(choice->isVisible());
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);  // nothing settled while the player chooses
    // Throwing the 8 leaves 5, the five leaves 8: the 8 is the program's pick.
    QCOMPARE(choice->chosenCard(), int(v(8, 2)));
    QVERIFY(choice->findChild<QWidget*>(QString("optKnock_%1").arg(v(5, 3))));
    for (const QSize screen : {QSize(1366, 768), QSize(800, 600)}) {
        d.window().resize(screen - QSize(8, 38));
        QTest::qWait(50);
        choice->move(d.window().geometry().center() - choice->rect().center());
        qInfo("%s", qPrintable(d.screenshot("knock_choice", screen, {choice})));
    }
    choice->choose(v(5, 3));
    QTest::mouseClick(choice->findChild<QPushButton*>("cmdKnock"), Qt::LeftButton);
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.phase(), play::Phase::HandOver);
    QCOMPARE(int(game.cards().rejectStack.back().value), int(v(5, 3)));
    QCOMPARE(number(d.label("lblYourDeadWood")), 8);
    QVERIFY(testing_window::allCardsAccountedFor(game));
}

QTEST_MAIN(WindowPlayTest)
#include "window_play_test.moc"
