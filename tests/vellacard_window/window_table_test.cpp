// The table around the game through the real main window: it scales with the
// window and stays clickable where it is drawn, the keyboard plays a hand,
// Arrange Melds and the deadwood figure, the marker of an unscored hand, and
// the end of a hand showing every card once and the computer's runs in order.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <set>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "WindowDriver.h"
#include "cardkit/CardSize.h"
#include "play/GinGame.h"
#include "play/HandReview.h"
#include "play/MatchMistakes.h"
#include "records/MatchFile.h"
#include "records/PlayerRecord.h"
#include "records/VellacardSettings.h"
#include "shell/MatchKeeper.h"
#include "shell/MatchMistakesDialog.h"
#include "shell/MatchOverDialog.h"
#include "shell/RulesText.h"
#include "shell/ScoreSheet.h"
#include "shell/TableOverlays.h"
#include "store/VersionedFile.h"
#include "table/GinTableWidget.h"
#include "table/HandKeyboard.h"
#include "table/MeldArrangement.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"
#include "table/TableLayout.h"
#include "tests/common/TestCards.h"

using testing_window::WindowDriver;

namespace {

int16_t v(int rank, int suit) { return static_cast<int16_t>((rank - 1) * 4 + suit); }

// A debug deck: ten cards for the computer, ten for the player, the upcard,
// then the top of the Deck; the rest follow in value order.
std::vector<int16_t> deck(std::vector<int16_t> computer, std::vector<int16_t> player,
                          std::vector<int16_t> upcardAndDeckTop) {
    std::vector<int16_t> d = computer;
    d.insert(d.end(), player.begin(), player.end());
    d.insert(d.end(), upcardAndDeckTop.begin(), upcardAndDeckTop.end());
    return testcards::deckStartingWith(d);
}

// Computer: nothing melded. Player: 2-3-4 of clubs, three sevens, J-Q-K of
// diamonds and the five of spades: deadwood 5. Upcard K of spades, then the
// ace of spades on the Deck.
const std::vector<int16_t> kComputerLoose = {v(1, 1), v(3, 3),  v(5, 2),  v(6, 1),  v(8, 1),
                                             v(9, 0), v(10, 2), v(11, 3), v(12, 0), v(13, 2)};
const std::vector<int16_t> kPlayerThreeMelds = {v(2, 0), v(3, 0),  v(4, 0),  v(7, 0),  v(7, 1),
                                                v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(5, 3)};
const std::vector<int> kArranged = {v(2, 0), v(3, 0),  v(4, 0),  v(7, 0),  v(7, 1),
                                    v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(5, 3)};

void key(WindowDriver& d, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(&d.window(), k, mods);
    d.settle();
}

// A debug deck from card texts: the computer's ten, the player's ten, the
// upcard and the top of the Deck; the rest follow in value order.
std::vector<int16_t> deckOf(const char* text) { return testcards::deckStartingWith(text); }

int16_t c(const char* text) { return testcards::value(text); }

void activate(WindowDriver& d) {
    d.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d.window()));
}

QColor pixelAt(WindowDriver& d, QPoint tablePoint) {
    auto& table = d.window().tableWidget();
    const QImage shot = table.snapshot();
    const qreal dpr = shot.devicePixelRatio();
    return shot.pixelColor(d.onWidget(tablePoint) * dpr);
}

const QColor kCloth(18, 92, 52);

// The positions of the shown cards, in shown order.
std::vector<int> shownNumbers(const std::vector<table::ShownCard>& shown) {
    std::vector<int> numbers;
    for (const auto& card : shown) numbers.push_back(card.cardNumber);
    return numbers;
}

// Each meld's cards stand side by side, a run upward by rank.
bool meldsTogether(const std::vector<int>& shown, const std::vector<std::vector<int16_t>>& melds) {
    for (const auto& meld : melds) {
        const auto first = std::find(shown.begin(), shown.end(), meld.front());
        if (first == shown.end() || shown.end() - first < std::ptrdiff_t(meld.size())) return false;
        if (!std::equal(meld.begin(), meld.end(), first)) return false;
    }
    return true;
}

}  // namespace

class WindowTableTest : public QObject {
    Q_OBJECT

private slots:
    void resizedAndMaximisedMidHandTheCardsStayClickableWhereDrawn();
    void firstWindowFitsTheScreenAndItsSizeIsKept();
    void keyboardPlaysAWholeHand();
    void arrangeMeldsAndTheDeadwoodFigure();
    void sortingLaysTheArrangedHandOutAtTheStandardPlacesAgain();
    void unscoredHandsAreMarkedOnTheTable();
    void afterTheComputersKnockEveryCardShowsOnceAndRunsReadInOrder();
    void enterAfterArrangeMeldsThrowsTheOutlinedCard();
    void theDeadwoodFigureAtTheEndOfAHandCountsTheLayOffs();
    void theComputersGinShowsTheDrawnCardInItsMeldAndTheThrownCardOnTheStack();
    void overlaysKeepTheirOwnPlacesAtEverySize();
    void aTiedHandEndsWithThePanelAndBothHandsShown();
    void ginAfterTheDrawComesWithTheThrowAndTheHandIsArranged();
    void cardsLaidOffOntoTheComputersMeldsStandInItsRow();
    void theMatchOverBoxFollowsTheWindow();
    void theUnscoredBannerStaysOnTheClothWithASpreadHand();
    void theHintOutlineIsRepaintedWholeAtAnyScale();
    void theMatchSummaryCountsTheMistakesOfTheMatch();
    void theRulesStandWholeOnTheStatusLine();
};

void WindowTableTest::resizedAndMaximisedMidHandTheCardsStayClickableWhereDrawn() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3)}));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    const auto& s = game.state();
    auto& table = d.window().tableWidget();
    const QSize tableSize = table.tableSize();

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"larger", [&] { d.window().resize(1700, 1000); }},
        {"smaller", [&] { d.window().resize(820, 620); }},
        {"maximised", [&] { d.window().showMaximized(); }},
    };
    for (const Step& step : steps) {
        const QSize before = table.size();
        step.change();
        QTRY_VERIFY2(table.size() != before, step.name);
        if (QString(step.name) == "maximised") QVERIFY(d.window().isMaximized());
        QCOMPARE(table.tableSize(), tableSize);  // the layout stays in table coordinates
        const double scale =
            std::min(double(table.width()) / tableSize.width(), double(table.height()) / tableSize.height());
        QVERIFY2(std::abs(table.tableScale() - scale) < 1e-9, step.name);

        // A card is drawn where the pointer finds it, and the click takes it.
        QVERIFY2(pixelAt(d, d.cardPoint(4)) != kCloth, step.name);
        QVERIFY2(pixelAt(d, d.deckPoint()) != kCloth, step.name);
        d.click(d.deckPoint());
        QVERIFY2(s.hasDrawn, step.name);
        const int leaving = game.cards().playerHand[9].value;
        d.discard(9);
        QVERIFY(d.waitForPlayer());
        QVERIFY2(!s.hasDrawn, step.name);
        const auto values = d.playerValues();
        QVERIFY2(std::find(values.begin(), values.end(), leaving) == values.end(), step.name);
        QVERIFY(testing_window::allCardsAccountedFor(game));
        if ((game.phase() == play::Phase::HandOver)) break;
    }
}

void WindowTableTest::firstWindowFitsTheScreenAndItsSizeIsKept() {
    QImage picture(1024, 768, QImage::Format_RGB32);
    picture.fill(kCloth);
    struct Case {
        QSize screen;
        bool scaledDown;
    };
    for (const Case& c : {Case{{800, 600}, true}, Case{{1366, 768}, true}, Case{{1920, 1080}, false}}) {
        shell::MainWindow window;
        window.setScreenArea(QRect(QPoint(0, 0), c.screen));
        window.setBackgroundPicture(picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize frame = window.frameGeometry().size() - window.size();
        QVERIFY(window.height() + std::max(frame.height(), 30) <= c.screen.height());
        QVERIFY(window.width() <= c.screen.width());
        const auto& table = window.tableWidget();
        QCOMPARE(table.tableScale() < 1.0, c.scaledDown);
        // The whole table is inside the window.
        QVERIFY(table.rect().contains(table.tableToWidget(QRect(QPoint(0, 0), table.tableSize()))));

        // The size goes to the settings, and the maximised state with it.
        window.resize(900, 650);
        QTRY_COMPARE(window.size(), QSize(900, 650));
        QCOMPARE(window.settingsToStore().windowWidth, 900);
        QCOMPARE(window.settingsToStore().windowHeight, 650);
        QVERIFY(!window.settingsToStore().windowMaximized);
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        QVERIFY(window.settingsToStore().windowMaximized);
        // Maximised on the screen it is on, the frame and the whole table, status line included, still show.
        QTRY_VERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
        QVERIFY(table.rect().contains(table.tableToWidget(QRect(QPoint(0, 0), table.tableSize()))));
    }
    // The smallest window still fits an 800 x 600 screen with a title bar.
    {
        shell::MainWindow window;
        QVERIFY(window.minimumSize().width() <= 800 - 8);
        QVERIFY(window.minimumSize().height() <= 600 - 38);
    }
    // A stored size comes back, bounded by the screen; a new background then
    // rescales the table instead of resizing the window.
    records::VellacardSettings stored;
    stored.windowWidth = 1000;
    stored.windowHeight = 5000;
    shell::MainWindow window;
    window.setScreenArea(QRect(0, 0, 1366, 768));
    window.applySettings(stored);
    window.setBackgroundPicture(picture);
    QCOMPARE(window.width(), 1000);
    QVERIFY(window.height() < 768);
    QVERIFY(window.minimumSize().height() + 38 <= 600);
}

void WindowTableTest::keyboardPlaysAWholeHand() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3), v(9, 3), v(8, 2)}));
    d.useStandardRules();
    d.start();
    activate(d);
    auto& game = d.game();
    const auto& s = game.state();
    const auto& keys = d.window().handKeyboard();
    auto& table = d.window().tableWidget();

    // The shortcuts are in the menus.
    const std::vector<std::pair<const char*, QKeySequence>> shortcuts = {
        {"mnuDrawDeck", QKeySequence(Qt::Key_D)},
        {"mnuTakeReject", QKeySequence(Qt::Key_R)},
        {"mnuKnock", QKeySequence(Qt::Key_K)},
        {"mnuPeek", QKeySequence(Qt::Key_P)},
        {"mnuArrangeMelds", QKeySequence(Qt::Key_A)},
        {"mnuFocusLeft", QKeySequence(Qt::Key_Left)},
        {"mnuDiscardFocused", QKeySequence(Qt::Key_Return)}};
    for (const auto& [name, sequence] : shortcuts) QCOMPARE(d.window().action(name)->shortcut(), sequence);
    QVERIFY(d.window().action("mnuPlayRummy")->shortcuts().contains(QKeySequence(Qt::Key_F2)));

    // Right shows the focus on the first card; Shift+Right carries it along.
    QCOMPARE(table.focusedCard(), -1);
    key(d, Qt::Key_Right);
    QCOMPARE(keys.focusedSlot(), 0);
    const auto before = d.playerValues();
    QCOMPARE(table.focusedCard(), before[0]);
    key(d, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(keys.focusedSlot(), 1);
    QCOMPARE(d.playerValues()[1], before[0]);
    QCOMPARE(d.playerValues()[0], before[1]);
    QCOMPARE(table.focusedCard(), before[0]);

    // D draws; the focus reaches the drawn card, and Enter throws it back.
    key(d, Qt::Key_D);
    QVERIFY(s.hasDrawn);
    QCOMPARE(int(game.cards().playerHand[10].value), int(v(1, 3)));
    for (int i = 0; i < 12; ++i) key(d, Qt::Key_Right);
    QCOMPARE(keys.focusedSlot(), 10);
    const auto held = d.playerValues();
    key(d, Qt::Key_Return);
    QVERIFY(d.waitForPlayer());
    QVERIFY((game.phase() != play::Phase::HandOver));
    QCOMPARE(d.playerValues(), held);

    // The next draw; Space discards the focused card of the hand: the five.
    key(d, Qt::Key_D);
    QVERIFY(s.hasDrawn);
    const auto hand = d.playerValues();
    const int five = int(std::find(hand.begin(), hand.end(), v(5, 3)) - hand.begin());
    QVERIFY(five < 10);
    while (keys.focusedSlot() > five) key(d, Qt::Key_Left);
    while (keys.focusedSlot() < five) key(d, Qt::Key_Right);
    QCOMPARE(d.window().tableView().raisedCard(), five);  // the focused card is the lifted one
    key(d, Qt::Key_Space);
    QVERIFY(d.waitForPlayer());
    QVERIFY((game.phase() != play::Phase::HandOver));
    const auto after = d.playerValues();
    QVERIFY(std::find(after.begin(), after.end(), v(5, 3)) == after.end());

    // A third draw, and K knocks.
    key(d, Qt::Key_D);
    QVERIFY(s.hasDrawn);
    key(d, Qt::Key_K);
    QVERIFY((game.phase() == play::Phase::HandOver));
    QVERIFY(d.label("lblKnock").startsWith("You Knock"));
    QVERIFY(testing_window::allCardsAccountedFor(game));

    // F2 deals the next hand.
    key(d, Qt::Key_F2);
    QVERIFY(d.waitForPlayer());
    QVERIFY(game.isHandInProgress());
    QCOMPARE(table.focusedCard(), -1);
}

void WindowTableTest::arrangeMeldsAndTheDeadwoodFigure() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3), v(9, 3), v(8, 2)}));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    const auto& hand = d.window().tableView().playerPlaces();
    auto& table = d.window().tableWidget();
    QCOMPARE(table.deadwoodFigure(), std::optional<int>(5));

    d.trigger("mnuSortSuit");
    QVERIFY(d.playerValues() != kArranged);
    d.trigger("mnuArrangeMelds");
    QCOMPARE(d.playerValues(), kArranged);
    // Four groups: three small gaps, and the hand no wider than its box.
    const int step = d.window().tableView().spacing().cardSpacing;
    std::vector<int> gaps;
    for (int i = 1; i < 10; ++i) gaps.push_back(hand[i].left - hand[i - 1].left - step);
    QCOMPARE(gaps, (std::vector<int>{0, 0, step / 3, 0, 0, step / 3, 0, 0, step / 3}));
    QVERIFY(hand[9].right <= table.tableLayout().playerHand.width());
    // The shown hand is the arranged one, where the pointer finds it.
    QCOMPARE(table.shownHand(false)[3].cardNumber, kArranged[3]);
    QCOMPARE(table.shownHand(false)[3].pos.x(), hand[3].left);

    // With the preference, every draw arranges the hand; the figure counts the
    // drawn ace against the five that would go.
    records::VellacardSettings s = d.window().settings();
    s.arrangeMelds = true;
    d.window().applySettings(s);
    d.trigger("mnuSortSuit");
    d.click(d.deckPoint());
    QVERIFY(game.state().hasDrawn);
    QCOMPARE(d.playerValues(), kArranged);
    QCOMPARE(table.deadwoodFigure(), std::optional<int>(1));
    // And the discard: the ace goes, the hand stays arranged.
    d.trigger("mnuSortSuit");
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QCOMPARE(d.playerValues(), kArranged);
    QCOMPARE(table.deadwoodFigure(), std::optional<int>(5));
    // The next deal comes arranged as well.
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3), v(9, 3), v(8, 2)}));
    d.trigger("mnuPlayRummy");
    QVERIFY(d.waitForPlayer());
    QTRY_COMPARE(d.playerValues(), kArranged);
}

void WindowTableTest::sortingLaysTheArrangedHandOutAtTheStandardPlacesAgain() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3), v(9, 3), v(8, 2)}));
    d.start();
    const auto& places = d.window().tableView().playerPlaces();
    const auto& o = d.window().tableView().spacing();
    const table::HandPositions standard = table::handPositions(o.cardSpacing);
    for (const char* sort : {"mnuSortRank", "mnuSortSuit"}) {
        d.trigger("mnuArrangeMelds");  // three small gaps, where the standard places have two
        QVERIFY(places[3].left != standard.left[3] || places[6].left != standard.left[6]);
        d.trigger(sort);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(places[i].left, standard.left[i]);
            QCOMPARE(places[i].right, standard.right[i]);
            QCOMPARE(places[i].top, o.cardRaise);
        }
        QCOMPARE(d.window().tableWidget().shownHand(false)[3].pos.x(), standard.left[3]);
    }
}

void WindowTableTest::unscoredHandsAreMarkedOnTheTable() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3)}));
    records::VellacardSettings s = d.window().settings();
    s.computerHandHidden = false;  // the computer's hand is shown: kept from the last run
    d.window().applyLoadedSettings(s);
    d.useStandardRules();
    QStringList statuses;
    d.window().tableView().setPauseProbe([&] {
        const QString now = d.window().tableWidget().status();
        if (statuses.isEmpty() || statuses.last() != now) statuses << now;
    });
    d.start();
    auto& table = d.window().tableWidget();
    QVERIFY(!d.game().isScoring);
    QVERIFY(table.notice().contains("not scored"));
    QVERIFY2(statuses.filter("not scored").size() == 1, qPrintable(statuses.join(" | ")));

    // Hiding the hand again leaves this hand unscored, and says so.
    d.trigger("mnuShowComputerHand");
    QVERIFY(!d.game().isScoring);
    QVERIFY(table.notice().contains("not scored"));
    // The next hand counts: the marker goes.
    d.trigger("mnuPlayRummy");
    QVERIFY(d.waitForPlayer());
    QVERIFY(d.game().isScoring);
    QVERIFY(table.notice().isEmpty());
}

void WindowTableTest::afterTheComputersKnockEveryCardShowsOnceAndRunsReadInOrder() {
    WindowDriver d;
    // The player opens and knocks at once, so that the computer opens the second hand.
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(9, 3)}));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    d.click(d.deckPoint());
    d.trigger("mnuKnock");
    QVERIFY(game.phase() == play::Phase::HandOver);

    // The computer's runs of hearts and spades are dealt out of order, with
    // three eights and an ace: it knocks with 1 on its opening turn.
    d.setDebugDeck(deck({v(12, 3), v(4, 2), v(2, 2), v(8, 0), v(8, 1), v(8, 3), v(3, 2), v(11, 3), v(10, 3), v(1, 3)},
                        {v(1, 0), v(3, 1), v(5, 0), v(6, 2), v(7, 1), v(9, 1), v(10, 0), v(11, 2), v(12, 2), v(13, 3)},
                        {v(13, 0), v(12, 1)}));
    d.trigger("mnuPlayRummy");
    QVERIFY(d.waitForPlayer());
    QVERIFY(game.phase() == play::Phase::HandOver);
    QCOMPARE(d.label("lblKnock"), QString("Computer Knocks"));

    auto& table = d.window().tableWidget();
    // The player's king stands beside the computer's run it extends: the player's card, not counted here.
    QVERIFY(game.lastResult());
    QCOMPARE(game.lastResult()->laidOff.size(), std::size_t(1));
    const int laidOff = game.lastResult()->laidOff.front().value;
    QCOMPARE(laidOff, int(v(13, 3)));
    std::multiset<int> shown;
    for (const auto& card : table.shownHand(true)) {
        if (card.cardNumber != laidOff) shown.insert(card.cardNumber);
    }
    if (const auto& slot = table.drawSlot(true)) shown.insert(slot->cardNumber);
    const auto& reject = game.cards().rejectStack;
    shown.insert(reject.back().value);
    for (int value : shown) QVERIFY2(shown.count(value) == 1, qPrintable(QString("card %1 twice").arg(value)));
    QCOMPARE(int(shown.size()), 11);

    // The melds are laid down first, side by side, each run upward by rank;
    // the ace the computer knocked with comes last.
    const auto& cards = table.shownHand(true);
    QCOMPARE(cards.back().cardNumber, int(v(1, 3)));
    QVERIFY(cards.back().inverted);
    const std::vector<int> expected = {v(2, 2), v(3, 2),  v(4, 2),  v(8, 0), v(8, 1),
                                       v(8, 3), v(10, 3), v(11, 3), v(12, 3)};
    for (std::size_t i = 0; i < expected.size(); ++i) QCOMPARE(cards[i].cardNumber, expected[i]);
    QCOMPARE(cards[expected.size()].cardNumber, laidOff);  // beside the run it extends
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        const int a = cards[i].cardNumber, b = cards[i + 1].cardNumber;
        const bool sameSuit = a % 4 == b % 4;
        const bool neighbours = std::abs(a / 4 - b / 4) == 1;
        if (sameSuit && neighbours && !cards[i].inverted && !cards[i + 1].inverted) QVERIFY2(a < b, "run out of order");
    }
}

void WindowTableTest::enterAfterArrangeMeldsThrowsTheOutlinedCard() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3), v(9, 3), v(8, 2)}));
    d.useStandardRules();
    d.start();
    activate(d);
    auto& game = d.game();
    auto& table = d.window().tableWidget();
    d.trigger("mnuSortSuit");
    key(d, Qt::Key_D);
    QVERIFY(game.state().hasDrawn);
    // The focus goes to the fourth card; Arrange Melds moves it elsewhere.
    for (int i = 0; i < 4; ++i) key(d, Qt::Key_Right);
    const int outlined = table.focusedCard();
    const auto before = d.playerValues();
    key(d, Qt::Key_A);
    QVERIFY(d.playerValues() != before);
    QCOMPARE(table.focusedCard(), outlined);  // the outline went with its card
    QCOMPARE(int(game.cards().playerHand[d.window().handKeyboard().focusedSlot()].value), outlined);

    key(d, Qt::Key_Return);
    QVERIFY(d.waitForPlayer());
    // The player's discard is the outlined card, wherever Arrange Melds put it.
    const auto& moves = game.moves();
    const auto discard = std::find_if(moves.rbegin(), moves.rend(), [](const play::MoveRecord& m) {
        return m.seat == opponent::Seat::Player && m.kind == play::MoveRecord::Kind::Discard;
    });
    QVERIFY(discard != moves.rend());
    QCOMPARE(discard->card, outlined);
    const auto after = d.playerValues();
    QVERIFY(std::find(after.begin(), after.end(), outlined) == after.end());
}

void WindowTableTest::theDeadwoodFigureAtTheEndOfAHandCountsTheLayOffs() {
    WindowDriver d;
    // The computer knocks with three groups; the player's 3C lays off on its threes.
    d.setDebugDeck(deckOf("3H 3S 3D 8H 8S 8D KH KS KD 5C  AS 3C 4H 6C 7S 9D TH JC QS 5H  2C AH AC"));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    auto& table = d.window().tableWidget();
    d.click(d.deckPoint());
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.phase(), play::Phase::HandOver);
    QCOMPARE(d.label("lblKnock"), QString("Computer Knocks"));
    const int panelFigure = d.label("lblYourDeadWood").trimmed().toInt();
    const int unlaid = table::exactHandDeadwood(game.cards().playerHand, false).value_or(-1);
    QVERIFY2(panelFigure < unlaid, qPrintable(QString("%1 vs %2").arg(panelFigure).arg(unlaid)));
    // The figure beside the hand says what the panel says, after the lay-offs.
    QCOMPARE(table.deadwoodFigure(), std::optional<int>(panelFigure));
    // And again after the table is laid out anew.
    d.window().redrawTable();
    QCOMPARE(table.deadwoodFigure(), std::optional<int>(panelFigure));
}

void WindowTableTest::theComputersGinShowsTheDrawnCardInItsMeldAndTheThrownCardOnTheStack() {
    WindowDriver d;
    // The computer draws the KC to its three groups and the QC: gin, the QC thrown.
    d.setDebugDeck(deckOf("3H 3S 3D 8H 8S 8D KH KS KD QC  AS 2D 4H 6C 7S 9D TH JC QS 5H  2C AH KC"));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    auto& table = d.window().tableWidget();
    d.click(d.deckPoint());
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.phase(), play::Phase::HandOver);
    QCOMPARE(d.label("lblKnock"), QString("Computer Knocks Gin"));
    QCOMPARE(int(game.cards().rejectStack.back().value), int(c("QC")));
    QVERIFY(!table.rejectShown().empty());
    QCOMPARE(table.rejectShown().back(), int(c("QC")));
    // Nothing apart in the draw slot; the four kings lie together.
    QVERIFY(!table.drawSlot(true).has_value());
    std::vector<int> shown;
    for (const auto& card : table.shownHand(true)) shown.push_back(card.cardNumber);
    QCOMPARE(shown.size(), size_t(10));
    QVERIFY(std::find(shown.begin(), shown.end(), c("QC")) == shown.end());
    const auto kc = std::find(shown.begin(), shown.end(), c("KC"));
    QVERIFY(kc != shown.end());
    int kingsTogether = 0;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (*it / 4 == 12)
            ++kingsTogether;
        else if (kingsTogether > 0 && kingsTogether < 4)
            break;
    }
    QCOMPARE(kingsTogether, 4);
    QVERIFY(testing_window::allCardsAccountedFor(game));
}

// At the end of a hand of a match, on the three screens players use, the
// result panel, the score sheet and the match-over dialog each have their own
// place: none covers another, a hand or a draw slot, and each scales with the table.
void WindowTableTest::overlaysKeepTheirOwnPlacesAtEverySize() {
    const QSize screens[] = {{800, 600}, {1366, 768}, {1920, 1080}};
    for (const QSize screen : screens) {
        QTemporaryDir data;
        QDir().mkpath(data.path() + "/Ann");
        // The player is 96 up: the knock below ends the match.
        QVERIFY(records::saveMatch(records::playerFilePath(data.path() + "/", "Ann", records::kMatchFileName),
                                   {{40, 0, false}, {0, 30, false}, {56, 0, false}})
                    .ok());
        WindowDriver d;
        QImage cloth(1024, 768, QImage::Format_RGB32);
        cloth.fill(kCloth);
        d.window().setScreenArea(QRect(QPoint(0, 0), screen));
        d.window().setBackgroundPicture(cloth);
        records::VellacardSettings s = d.window().settings();
        s.matchPlay = true;
        d.window().applySettings(s);
        shell::MatchKeeper keeper(d.window(), data.path() + "/", "Ann");
        d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(9, 3)}));
        d.useStandardRules();
        d.window().resize(screen - QSize(8, 38));  // maximised under a title bar
        d.start();
        d.click(d.deckPoint());

        auto& window = d.window();
        auto& table = window.tableWidget();
        auto* sheet = table.findChild<shell::ScoreSheet*>();
        QVERIFY(sheet && sheet->isVisible());
        QRect dialogRect;
        double dialogScale = 0;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* over = qobject_cast<shell::MatchOverDialog*>(QApplication::activeModalWidget())) {
                dialogRect = QRect(table.mapFromGlobal(over->frameGeometry().topLeft()), over->frameGeometry().size());
                dialogScale = over->scale();
                over->accept();
            }
        });
        watch.start();
        d.trigger("mnuKnock");
        QVERIFY(d.game().phase() == play::Phase::HandOver);
        QTRY_VERIFY_WITH_TIMEOUT(!dialogRect.isNull(), 10000);
        watch.stop();

        const auto& layout = table.tableLayout();
        struct Named {
            const char* name;
            QRect rect;
        };
        const QRect panel = window.scorePanel().geometry();
        QVERIFY(window.scorePanel().isVisible());
        const std::vector<Named> places = {
            {"result panel", panel},
            {"score sheet", sheet->geometry()},
            {"match-over dialog", dialogRect},
            {"computer's hand", table.tableToWidget(layout.computerHand)},
            {"computer's draw slot", table.tableToWidget(layout.computerDraw)},
            {"player's hand", table.tableToWidget(layout.playerHand)},
            {"player's draw slot", table.tableToWidget(layout.playerDraw)},
            {"status line", table.tableToWidget(layout.status)},
        };
        const QString size = QString("%1x%2: ").arg(screen.width()).arg(screen.height());
        for (std::size_t i = 0; i < 3; ++i) {
            // Inside the table as the window shows it.
            QVERIFY2(table.rect().contains(places[i].rect), qPrintable(size + places[i].name));
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                QVERIFY2(!places[i].rect.intersects(places[j].rect),
                         qPrintable(size + places[i].name + " covers the " + places[j].name));
            }
        }
        // They scale with the table: the panel's size follows the table's scale.
        const double scale = table.tableScale();
        QVERIFY2(std::abs(panel.width() -
                          table::ScorePanelWidget::kDesignSize.width() * scale * window.overlayPlaces().scale) <= 2,
                 qPrintable(size + QString::number(panel.width())));
        QVERIFY(std::abs(sheet->width() -
                         shell::ScoreSheet::designSize().width() * scale * window.overlayPlaces().scale) <= 2);
        QVERIFY(dialogScale > 0 && dialogScale <= scale + 0.01);
        // Every caption of the panel's buttons is shown whole at this scale.
        for (const QPushButton* button : window.scorePanel().findChildren<QPushButton*>()) {
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(size + button->text() + " is cut"));
        }
    }
}

// The Deck runs down to its last cards on the computer's turn: the hand is a
// tie, and it ends like any other, with the panel, Play Again, both hands
// face up and a status line that says so.
void WindowTableTest::aTiedHandEndsWithThePanelAndBothHandsShown() {
    WindowDriver d;
    d.setDebugDeck(deckOf("3H 3S 3D 8H 8S 8D KH KS KD 5C  AS 2D 4H 6C 7S 9D TH JC QS 5H  2C AH AC"));
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    auto& deck = game.positionForSetUp().cards.dealDeck;
    deck.erase(deck.begin(), deck.end() - 4);
    d.click(d.deckPoint());
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.phase(), play::Phase::HandOver);
    QVERIFY(d.messages.contains("The game is a tie"));

    auto& panel = d.window().scorePanel();
    QTRY_VERIFY(panel.isVisible());
    QVERIFY(panel.playAgainButton()->isVisible() && panel.playAgainButton()->isEnabled());
    QCOMPARE(d.label("lblKnock"), QString("The game is a tie"));
    QCOMPARE(d.label("lblTotal").trimmed(), QString("0"));
    QCOMPARE(d.window().tableWidget().status(), QString("The game is a tie"));
    // Both hands face up, ten cards each, the computer's melds together.
    auto& table = d.window().tableWidget();
    const auto computer = shownNumbers(table.shownHand(true));
    QCOMPARE(int(computer.size()), 10);
    for (int number : computer) QVERIFY2(number >= 0 && number <= 51, "a card of the computer's still face down");
    QCOMPARE(int(table.shownHand(false).size()), 10);
    QVERIFY(meldsTogether(computer, {{c("3H"), c("3S"), c("3D")}, {c("8H"), c("8S"), c("8D")}}));
    // The player's figure on the panel is the hand's exact deadwood.
    QCOMPARE(d.label("lblYourDeadWood").trimmed().toInt(),
             table::exactHandDeadwood(game.cards().playerHand, false).value_or(-1));
    QTRY_VERIFY(d.window().action("mnuReviewHand")->isEnabled());

    for (const QSize screen : {QSize(1366, 768), QSize(800, 600)}) {
        qInfo("%s", qPrintable(d.screenshot("tie", screen)));
    }

    const uint64_t serial = game.handSerial();
    QTest::mouseClick(panel.playAgainButton(), Qt::LeftButton);
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.handSerial(), serial + 1);
    QVERIFY(d.window().tableWidget().status() != "The game is a tie");
}

// Simple rules: the upcard completes ten cards that meld. The hand goes on
// until the player throws the eleventh; then it is gin, laid out in melds.
void WindowTableTest::ginAfterTheDrawComesWithTheThrowAndTheHandIsArranged() {
    WindowDriver d;
    d.setDebugDeck(deckOf("AC 2D 4S KH JS 8C QD 2H TC 4D  3C 5H 6H 7H 6S 7S 8S 9D TD JD  9S KC"));
    d.useSimpleRules();
    d.start();
    auto& game = d.game();
    d.trigger("mnuSortSuit");  // the melds apart from each other: the end must arrange them
    d.click(d.rejectPoint());
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);
    QVERIFY(!d.window().scorePanel().isVisible());
    QVERIFY2(d.window().tableWidget().status().contains("here to knock"),
             qPrintable(d.window().tableWidget().status()));

    const auto held = d.playerValues();
    const int three = int(std::find(held.begin(), held.end(), c("3C")) - held.begin());
    QVERIFY(three < 10);
    d.discard(three);
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.phase(), play::Phase::HandOver);
    QCOMPARE(d.label("lblKnock"), QString("You Knock Gin"));
    QCOMPARE(int(game.cards().rejectStack.back().value), int(c("3C")));
    const auto& shown = d.window().tableWidget().shownHand(false);
    QCOMPARE(int(shown.size()), 10);
    for (const auto& card : shown) QVERIFY2(!card.inverted, "a card of a gin hand shown as deadwood");
    QVERIFY(meldsTogether(
        shownNumbers(shown),
        {{c("5H"), c("6H"), c("7H")}, {c("6S"), c("7S"), c("8S"), c("9S")}, {c("9D"), c("TD"), c("JD")}}));
    QVERIFY(testing_window::allCardsAccountedFor(game));
}

// The computer knocks and the player's 3C goes onto its threes: the card is
// drawn whole, in the computer's row, inside its hand's box.
void WindowTableTest::cardsLaidOffOntoTheComputersMeldsStandInItsRow() {
    WindowDriver d;
    d.setDebugDeck(deckOf("3H 3S 3D 8H 8S 8D KH KS KD 5C  AS 3C 4H 6C 7S 9D TH JC QS 5H  2C AH AC"));
    d.useStandardRules();
    d.start();
    d.click(d.deckPoint());
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QCOMPARE(d.label("lblKnock"), QString("Computer Knocks"));
    auto& table = d.window().tableWidget();
    const QRect box = table.tableLayout().computerHand;
    bool laidOffSeen = false;
    for (const auto& card : table.shownHand(true)) {
        laidOffSeen = laidOffSeen || card.cardNumber == c("3C");
        QCOMPARE(card.pos.y(), 0);
        QVERIFY(QRect(QPoint(0, 0), box.size())
                    .contains(QRect(card.pos, QSize(cardkit::kCardWidth, cardkit::kCardHeight))));
    }
    QVERIFY(laidOffSeen);
    QVERIFY(pixelAt(d, box.topLeft() + table.shownHand(true).back().pos + QPoint(20, cardkit::kCardHeight - 6)) !=
            kCloth);
}

// The match-over box is placed again when the window is resized under it:
// inside its own room, clear of the result panel and the score sheet.
void WindowTableTest::theMatchOverBoxFollowsTheWindow() {
    QTemporaryDir data;
    QDir().mkpath(data.path() + "/Ann");
    QVERIFY(records::saveMatch(records::playerFilePath(data.path() + "/", "Ann", records::kMatchFileName),
                               {{40, 0, false}, {0, 30, false}, {56, 0, false}})
                .ok());
    WindowDriver d;
    d.window().setScreenArea(QRect(0, 0, 1366, 768));
    records::VellacardSettings s = d.window().settings();
    s.matchPlay = true;
    d.window().applySettings(s);
    shell::MatchKeeper keeper(d.window(), data.path() + "/", "Ann");
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(9, 3)}));
    d.useStandardRules();
    d.window().resize(1358, 730);
    d.start();
    d.click(d.deckPoint());

    auto& table = d.window().tableWidget();
    QPointer<shell::MatchOverDialog> seen;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* over = qobject_cast<shell::MatchOverDialog*>(QApplication::activeModalWidget())) {
            if (seen) return;
            seen = over;
            d.window().resize(900, 650);
        }
    });
    QStringList problems;
    QTimer check;
    check.setInterval(10);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!seen || table.size().width() > 900) return;
        const QRect room = table.tableToWidget(d.window().overlayPlaces().matchOver);
        const QRect at(table.mapFromGlobal(seen->frameGeometry().topLeft()), seen->frameGeometry().size());
        if (!room.contains(at)) return;  // not yet placed again
        if (at.intersects(d.window().scorePanel().geometry())) problems << "covers the result panel";
        seen->accept();
        check.stop();
    });
    watch.start();
    check.start();
    d.trigger("mnuKnock");
    QTRY_VERIFY_WITH_TIMEOUT(!check.isActive(), 10000);
    watch.stop();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
}

// With the hand spread over the table's width the room beside the
// computer's draw slot is too narrow: the banner goes where it fits, on the
// cloth, clear of the cards, at the window's size and maximised.
void WindowTableTest::theUnscoredBannerStaysOnTheClothWithASpreadHand() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3)}));
    records::VellacardSettings s = d.window().settings();
    s.computerHandHidden = false;
    s.spreadHand = true;
    d.window().applyLoadedSettings(s);
    d.useStandardRules();
    d.window().resize(948, 730);
    d.start();
    auto& table = d.window().tableWidget();
    QVERIFY(table.notice().contains("not scored"));
    for (const bool maximised : {false, true}) {
        if (maximised) {
            d.window().showMaximized();
            QTRY_VERIFY(d.window().isMaximized());
        }
        const auto& layout = table.tableLayout();
        const QRect cloth = QRect(QPoint(0, 0), table.tableSize())
                                .adjusted(table.border().side, table.border().top, -table.border().side, 0);
        const QRect banner = table.noticeRect();
        QVERIFY2(cloth.contains(banner), maximised ? "maximised" : "948x730");
        for (const QRect& place :
             {layout.computerHand, layout.computerDraw, layout.reject, layout.deck, layout.playerHand, layout.status}) {
            QVERIFY(!banner.intersects(place));
        }
        QVERIFY(table.rect().contains(table.tableToWidget(banner)));
    }
}

// At a scale other than 1 the hint's whole outline is repainted when it
// appears, not a part of it in table coordinates.
void WindowTableTest::theHintOutlineIsRepaintedWholeAtAnyScale() {
    WindowDriver d;
    d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(1, 3), v(9, 3), v(8, 2)}));
    d.useStandardRules();
    d.start();
    auto& table = d.window().tableWidget();
    d.window().resize(1400, 1000);
    QTRY_VERIFY(table.tableScale() > 1.2);
    d.click(d.deckPoint());
    QVERIFY(d.game().state().hasDrawn);

    struct PaintRecorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    QTest::qWait(50);
    table.installEventFilter(&recorder);
    d.trigger("mnuHint");
    const auto outline = table.hintRect();
    QVERIFY(outline.has_value());
    const QRect shown = table.tableToWidget(*outline).intersected(table.rect());
    QTRY_VERIFY2(recorder.painted.intersected(shown) == QRegion(shown), "the outline was only partly repainted");
    table.removeEventFilter(&recorder);
}

// The hand that ends the match is reviewed with the others of the match:
// the match-over box lists the player's mistakes by kind, with the deadwood
// each kind gave away, as the reviews of those hands count them.
void WindowTableTest::theMatchSummaryCountsTheMistakesOfTheMatch() {
    for (const QSize screen : {QSize(1366, 768), QSize(800, 600)}) {
        QTemporaryDir data;
        QDir().mkpath(data.path() + "/Ann");
        QVERIFY(records::saveMatch(records::playerFilePath(data.path() + "/", "Ann", records::kMatchFileName),
                                   {{40, 0, false}, {0, 30, false}, {56, 0, false}})
                    .ok());
        WindowDriver d;
        d.window().setScreenArea(QRect(QPoint(0, 0), screen));
        records::VellacardSettings s = d.window().settings();
        s.matchPlay = true;
        d.window().applySettings(s);
        shell::MatchKeeper keeper(d.window(), data.path() + "/", "Ann");
        d.setDebugDeck(deck(kComputerLoose, kPlayerThreeMelds, {v(13, 3), v(9, 3)}));
        d.useStandardRules();
        d.window().resize(screen - QSize(8, 38));
        d.start();
        // The king that melds with nothing is taken, then thrown with the knock.
        d.click(d.rejectPoint());
        QVERIFY(d.game().state().hasDrawn);

        QString shot;
        QStringList rows;
        QString from;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* over = qobject_cast<shell::MatchOverDialog*>(QApplication::activeModalWidget());
            if (!over) return;
            watch.stop();
            auto* mistakesButton = over->findChild<QPushButton*>("cmdMistakes");
            QVERIFY(mistakesButton);
            mistakesButton->click();
            auto* summary = over->findChild<QDialog*>("frmMatchMistakes");
            QVERIFY(summary);
            QTRY_VERIFY(summary->isVisible());
            for (auto* label : summary->findChildren<QLabel*>()) {
                if (label->objectName().startsWith("lblMistake_")) rows << label->text();
            }
            if (auto* note = summary->findChild<QLabel*>("lblMistakesFrom")) from = note->text();
            // Centred on the window, as the desktop would place it.
            summary->move(d.window().geometry().center() - summary->rect().center());
            shot = d.screenshot("match_summary", screen, {over, summary});
            summary->close();
            over->accept();
        });
        watch.start();
        d.trigger("mnuKnock");
        QCOMPARE(d.game().phase(), play::Phase::HandOver);
        QTRY_VERIFY_WITH_TIMEOUT(!shot.isEmpty(), 30000);
        qInfo("%s", qPrintable(shot));

        // The same review the Review Hand dialog shows, tallied.
        const auto& result = d.game().lastResult();
        const bool undercut =
            result && result->end == rules::HandEnd::Undercut && result->knocker == rules::Side::Player;
        const play::MatchMistakes expected = play::matchMistakes({play::reviewHand(d.game().moves(), undercut)});
        QStringList expectedRows;
        for (const auto& tally : expected.byKind)
            expectedRows << shell::MatchMistakesDialog::mistakeKindText(tally.kind);
        QCOMPARE(rows, expectedRows);
        QVERIFY(!rows.isEmpty());  // taking a king that melds with nothing is never the Master's move
        QCOMPARE(from, QString("From the reviews of 1 hand(s)."));
    }
}

// The rules in force stand whole at the status line's right end, on the
// smallest table, for every variant and knock limit.
void WindowTableTest::theRulesStandWholeOnTheStatusLine() {
    WindowDriver d;
    QImage small(800, 600, QImage::Format_RGB32);
    small.fill(kCloth);
    d.window().setBackgroundPicture(small);
    d.start();
    auto& table = d.window().tableWidget();
    for (const play::Variant variant : {play::Variant::Simple, play::Variant::Standard, play::Variant::Oklahoma}) {
        for (const int limit : {1, 10}) {
            table.setRulesSource([variant, limit] { return shell::rulesInForce(variant, limit); });
            QCOMPARE(table.rulesShown(), table.rulesText());
        }
    }
}

QTEST_MAIN(WindowTableTest)
#include "window_table_test.moc"
