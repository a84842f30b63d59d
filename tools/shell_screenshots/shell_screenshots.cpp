// Pictures of the shell's windows for a look by eye: login, splash, menus,
// preferences, About, exit, the table with other backgrounds and themes, the
// end of a hand with lay-offs and a hand review.
// Usage: shell_screenshots <output folder>   (program folder from
// LARKSPIN_TEST_PROGRAM_DIR, settings and data in temporary folders)
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "cardkit/CardImages.h"
#include "cardkit/ProgramFolder.h"
#include "play/GinGame.h"
#include "records/MatchFile.h"
#include "records/VellacardSettings.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMenus.h"
#include "shell/CardPictures.h"
#include "shell/DataFolder.h"
#include "shell/ExitDialog.h"
#include "shell/FirstRunDialog.h"
#include "shell/HandReviewDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowLoad.h"
#include "shell/MatchKeeper.h"
#include "shell/MatchOverDialog.h"
#include "shell/PreferencesDialog.h"
#include "shell/SplashWindow.h"
#include "shell/Startup.h"
#include "shell/StatisticsDialog.h"
#include "store/SettingsStore.h"
#include "store/VersionedFile.h"
#include "table/HandKeyboard.h"

namespace {

// Lets the windows draw and the table's flights land before a picture.
void settle(int milliseconds) { QTest::qWait(milliseconds); }

void save(QWidget& widget, const QString& folder, const QString& name) {
    widget.show();
    settle(50);
    widget.grab().save(folder + '/' + name + ".png");
}

int16_t card(int rank, int suit) { return static_cast<int16_t>((rank - 1) * 4 + suit); }

// These first cards of a deck, then the rest in order.
std::vector<int16_t> completed(std::vector<int16_t> d) {
    for (int16_t i = 0; i < 52; ++i) {
        if (std::find(d.begin(), d.end(), i) == d.end()) d.push_back(i);
    }
    return d;
}

// A hand the player knocks at once with 5 (three melds and a five), the
// computer holding nothing; then the rest of the deck in order.
std::vector<int16_t> knockDeck() {
    return completed({card(1, 1),  card(3, 3),  card(5, 2),  card(6, 1),  card(8, 1),  card(9, 0),
                      card(10, 2), card(11, 3), card(12, 0), card(13, 2), card(2, 0),  card(3, 0),
                      card(4, 0),  card(7, 0),  card(7, 1),  card(7, 2),  card(11, 1), card(12, 1),
                      card(13, 1), card(5, 3),  card(13, 3), card(9, 3)});
}

// The end of the hand that ends a match, on the windows of three screens:
// the result panel, the score sheet and the match-over dialog in their places.
void matchHandEnds(const QString& out, bool spread, const std::vector<QSize>& screens) {
    for (const QSize screen : screens) {
        QTemporaryDir data;
        QDir().mkpath(data.path() + "/Ann");
        records::saveMatch(records::playerFilePath(data.path() + "/", "Ann", records::kMatchFileName),
                           {{40, 0, false}, {0, 30, false}, {56, 0, false}});
        shell::MainWindow window;
        window.setPaceFactor(0.0);
        window.setScreenArea(QRect(QPoint(0, 0), screen));
        window.setBackgroundPicture(QImage(cardkit::programFile("pics/tableau2.jpg")));
        records::VellacardSettings settings = window.settings();
        settings.matchPlay = true;
        settings.simpleRules = false;
        settings.standardRules = true;
        settings.soundOn = false;
        settings.usesCustomBack = true;
        settings.spreadHand = spread;
        window.applySettings(settings);
        window.cardImages().loadFromProgramFolder();
        window.cardImages().setBack(cardkit::maskMagenta(shell::customBackPicture(settings)));
        shell::MatchKeeper keeper(window, data.path() + "/", "Ann");
        const std::vector<int16_t> deck = knockDeck();
        window.game().options().debugDeal = true;
        window.game().options().preparedDeck = [deck] { return deck; };
        window.resize(screen - QSize(8, 38));  // maximised under a title bar
        window.show();
        window.layOutTable();
        settle(800);
        window.action("mnuDrawDeck")->trigger();
        settle(300);
        QImage shot;
        QTimer grabber;
        QObject::connect(&grabber, &QTimer::timeout, [&] {
            auto* over = qobject_cast<shell::MatchOverDialog*>(QApplication::activeModalWidget());
            if (!over) return;
            grabber.stop();
            // The window with the dialog drawn where it stands on it.
            shot = window.grab().toImage();
            QPainter painter(&shot);
            painter.drawImage(window.mapFromGlobal(over->frameGeometry().topLeft()), over->grab().toImage());
            painter.end();
            over->accept();
        });
        grabber.start(50);
        window.action("mnuKnock")->trigger();
        settle(1500);
        grabber.stop();
        if (shot.isNull()) shot = window.grab().toImage();
        shot.save(out + QString("/match-hand-end-%1x%2%3.png")
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(spread ? "-spread" : ""));
        window.close();
    }
}

// A window of a 1366x768 screen dealing this deck to a player who opens.
std::unique_ptr<shell::MainWindow> dealtWindow(const std::vector<int16_t>& deck) {
    const QSize screen(1366, 768);
    auto window = std::make_unique<shell::MainWindow>();
    window->setPaceFactor(0.0);
    window->setScreenArea(QRect(QPoint(0, 0), screen));
    window->setBackgroundPicture(QImage(cardkit::programFile("pics/tableau2.jpg")));
    records::VellacardSettings settings = window->settings();
    settings.matchPlay = false;
    settings.simpleRules = false;
    settings.standardRules = true;
    settings.soundOn = false;
    window->applySettings(settings);
    window->cardImages().loadFromProgramFolder();
    window->game().options().debugDeal = true;
    window->game().options().preparedDeck = [deck] { return deck; };
    window->resize(screen - QSize(8, 38));
    window->show();
    window->layOutTable();
    settle(800);
    return window;
}

// The end of a hand where the computer lays off its 5 and 7 on the player's
// melds, and the review of a hand where the player kept a nine and threw a five.
void layOffsAndReview(const QString& out) {
    {
        auto window = dealtWindow(completed(
            {card(1, 1),  card(3, 3),  card(5, 0),  card(6, 1), card(8, 1),  card(9, 0), card(7, 3), card(11, 3),
             card(12, 0), card(13, 2), card(2, 0),  card(3, 0), card(4, 0),  card(7, 0), card(7, 1), card(7, 2),
             card(11, 1), card(12, 1), card(13, 1), card(5, 3), card(13, 3), card(9, 3)}));
        window->action("mnuDrawDeck")->trigger();
        settle(300);
        window->action("mnuKnock")->trigger();
        settle(1000);
        window->grab().save(out + "/hand-end-layoffs-1366x768.png");
    }
    auto window = dealtWindow(knockDeck());
    play::GinGame& game = window->game();
    window->action("mnuDrawDeck")->trigger();
    settle(300);
    game.discardCard(card(5, 3));
    settle(1000);
    window->action("mnuDrawDeck")->trigger();
    settle(300);
    window->action("mnuKnock")->trigger();
    settle(1000);
    window->action("mnuReviewHand")->trigger();
    settle(300);
    auto* review = window->findChild<shell::HandReviewDialog*>();
    if (!review) return;
    review->entryList()->setCurrentRow(1);
    settle(100);
    review->grab().save(out + "/hand-review-1366x768.png");
    // The review where it stands over the window.
    QImage shot = window->grab().toImage();
    QPainter painter(&shot);
    painter.drawImage(window->mapFromGlobal(review->frameGeometry().topLeft()), review->grab().toImage());
    painter.end();
    shot.save(out + "/hand-review-window-1366x768.png");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? argv[1] : QDir::tempPath();
    QDir().mkpath(out);
    if (!qEnvironmentVariableIsEmpty("LARKSPIN_TEST_PROGRAM_DIR")) {
        cardkit::setProgramFolder(qEnvironmentVariable("LARKSPIN_TEST_PROGRAM_DIR"));
    }
    QTemporaryDir data, settingsFolder;
    store::setSettingsFolder(settingsFolder.path());
    shell::setDataFolder(data.path());
    QDir().mkpath(data.path() + "/Alice");
    QDir().mkpath(data.path() + "/Bob42");
    shell::setCurrentPlayer("Alice");

    shell::LoginDialog login("Alice", shell::dataFolder());
    save(login, out, "login");
    shell::SplashWindow splash(true);
    save(splash, out, "splash");
    shell::AboutDialog about;
    save(about, out, "about");
    shell::ExitDialog exitDialog("Germany", nullptr);
    save(exitDialog, out, "exit");
    {
        const records::VellacardSettings defaults;
        shell::FirstRunDialog firstRun(defaults);
        save(firstRun, out, "first-run");
    }

    // The game's own messages ("Scoring will be disabled ...") are answered at once.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    answer.start(20);

    auto store = store::openSettingsStore(records::kVellacardStore);
    shell::MainWindow window;
    window.setPaceFactor(0.0);
    shell::loadMainWindow(window, *store, false);
    settle(300);
    // The menus, each opened under its title, with their access keys and shortcuts.
    for (QAction* title : window.menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (!menu) continue;
        menu->popup(window.mapToGlobal(window.menuBar()->actionGeometry(title).bottomLeft()));
        settle(50);
        menu->grab().save(out + "/menu-" + menu->objectName() + ".png");
        menu->hide();
    }

    records::VellacardSettings& settings = window.settings();
    QList<QImage> faces = shell::currentCardFaces(window);
    shell::PreferencesDialog prefs(settings, faces, true, {});
    save(prefs, out, "preferences-game");
    auto* tabs = prefs.findChild<QTabWidget*>();
    for (int i = 1; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        save(prefs, out, QString("preferences-%1").arg(i));
    }

    const QStringList looks[] = {{"tableau2.jpg", "cats", "custom6.bmp"},
                                 {"winter.jpg", "dogs", "custom1.bmp"},
                                 {"beach2.jpg", "holidays", "custom3.bmp"}};
    for (const QStringList& look : looks) {
        shell::LoadBackGroundPic(window, look[0]);
        settings.customBackPicture = look[2];
        QList<QImage> court = shell::currentCardFaces(window);
        shell::reloadCourtCards(look[1], court);
        shell::setCardFaces(window, court, shell::kFirstCourtCard);
        window.cardImages().setBack(cardkit::maskMagenta(shell::customBackPicture(settings)));
        window.redrawTable();
        settle(300);
        save(window, out, "table-" + look[1]);
    }

    // A match under way on the score sheet, and the statistics behind it.
    settings.matchPlay = true;
    window.applySettings(settings);
    shell::MatchKeeper keeper(window, shell::dataFolder(), "Alice");
    const auto knock = [](rules::Side knocker, rules::HandEnd end, int knockerDeadwood, int defenderDeadwood) {
        rules::HandResult r;
        r.end = end;
        r.knocker = knocker;
        r.knockerDeadwood = knockerDeadwood;
        r.defenderDeadwood = defenderDeadwood;
        r.scored = true;
        return r;
    };
    using rules::HandEnd;
    using rules::Side;
    const rules::HandResult played[] = {knock(Side::Player, HandEnd::Knock, 3, 21),
                                        knock(Side::Computer, HandEnd::Gin, 0, 17),
                                        knock(Side::Player, HandEnd::Undercut, 8, 6),
                                        knock(Side::Player, HandEnd::Gin, 0, 24),
                                        [] {
                                            rules::HandResult tie;
                                            tie.scored = true;
                                            return tie;
                                        }(),
                                        knock(Side::Computer, HandEnd::Knock, 5, 9)};
    for (const rules::HandResult& r : played) keeper.countHand(r);
    save(window, out, "table-score-sheet");
    window.settings().matchPlay = false;  // more hands for the chart, no match to end
    for (int i = 0; i < 60; ++i)
        keeper.countHand(knock(i % 3 ? Side::Computer : Side::Player, HandEnd::Knock, 2, 4 + i % 7));
    play::Statistics statistics = keeper.statistics();
    shell::StatisticsDialog statisticsDialog(statistics, keeper.currentKey(), "Alice", {});
    save(statisticsDialog, out, "statistics");
    play::Match finished;
    for (const rules::HandResult& r : played) finished.record(r);
    finished.record(knock(Side::Player, HandEnd::Gin, 0, 60));
    shell::MatchOverDialog over(*finished.summary());
    save(over, out, "match-over");
    // The table scaled to the windows of two screens: the hand arranged by
    // melds with its deadwood, a card in keyboard focus, and at the larger
    // size the marker of a hand shown and not scored.
    window.arrangeMelds();
    window.handKeyboard().focusNext(+1);
    window.handKeyboard().focusNext(+1);
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        if (size.width() > 1366) window.action("mnuShowComputerHand")->trigger();
        window.resize(size);
        settle(300);
        save(window, out, QString("table-%1x%2").arg(size.width()).arg(size.height()));
    }
    matchHandEnds(out, false, {QSize(800, 600), QSize(1366, 768), QSize(1920, 1080)});
    matchHandEnds(out, true, {QSize(1366, 768)});
    layOffsAndReview(out);
    return 0;
}
