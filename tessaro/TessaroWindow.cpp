#include "tessaro/TessaroWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <cmath>

#include "cardkit/CardLibrary.h"
#include "cardkit/FlightPath.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/QuitOnSignal.h"
#include "poker/Category.h"
#include "poker/Games.h"
#include "poker/PayTable.h"
#include "store/SettingsStore.h"
#include "tessaro/AboutDialog.h"
#include "tessaro/AnalysisPanel.h"
#include "tessaro/CountUp.h"
#include "tessaro/ErrorBox.h"
#include "tessaro/ExitDialog.h"
#include "tessaro/HandAnalyzerDialog.h"
#include "tessaro/HelpViewer.h"
#include "tessaro/MultiHandPanel.h"
#include "tessaro/OptionsDialog.h"
#include "tessaro/PayTableEditor.h"
#include "tessaro/PayTablePanel.h"
#include "tessaro/PokerTableView.h"
#include "tessaro/PracticeSummaryDialog.h"
#include "tessaro/ScaledView.h"
#include "tessaro/SessionReportDialog.h"
#include "tessaro/SpeedCalibration.h"
#include "tessaro/StatisticsDialog.h"
#include "tessaro/StatusStrip.h"
#include "tessaro/StrategyListDialog.h"
#include "tessaro/StrategyListLoader.h"
#include "tessaro/StrategyPanel.h"
#include "tessaro/TableArt.h"
#include "tessaro/TessaroLinks.h"
#include "tessaro_files/TrainerStatsFile.h"
#include "tutor/ListLine.h"
#include "tutor/PracticeSession.h"

namespace tessaro {
namespace {

constexpr int kMinimumTableWidth = 640;
constexpr int kMargin = 12;
constexpr int kDefaultBackDesign = 65;
// The Reject stack is never shown; its place fixes the Deck's.
const QPoint kRejectPlace(107, 97);

// Layout arithmetic rounds halves to the even neighbour.
int even(double v) { return static_cast<int>(std::nearbyint(v)); }

const QString kDefaultBackground = QStringLiteral("vpokerwood.jpg");
// At the fastest pace the waits of a hand keep this share of their length,
// so the player still sees the cards land and the payout counted.
constexpr double kFastestWaitShare = 0.2;
// However the pace factor is stored, no flight takes longer than this.
constexpr double kLongestFlightSeconds = 2.0;
// The pauses of a hand, at the full pace.
constexpr int kClearedTablePauseMs = 600;  // before a deal when a hand was on the table
constexpr int kDealtFacesPauseMs = 650;    // between the last dealt back and the faces
constexpr int kHeldOverlayPauseMs = 600;   // between the held cards' overlay and the draw's flights
constexpr int kDrawnFacesPauseMs = 250;    // between the draw's last back and its faces
constexpr int kFinishedHandPauseMs = 200;  // between the finished hand and its payout
constexpr int kCountUpStepMs = 500;        // each step of a count-up
constexpr int kStatusFadeSteps = 25;
constexpr int kStatusFadeStepMs = 20;
constexpr int kFirstDealPauseMs = 1000;
// Further hands turn up one after another, each after this pause, however
// many there are within the longest reveal.
constexpr int kOtherHandPauseMs = 150;
constexpr int kLongestRevealMs = 1500;
constexpr std::string_view kDealSound = "deal.wav";
const QPoint kPayTablePlace(272, 20);

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The words of the judgement's best line, in whichever list judged it.
QString listLineName(const tutor::HoldJudgement& j) {
    if (!j.listLineText.empty()) return QString::fromStdString(j.listLineText).simplified();
    if (j.listCategory < 1 || j.listCategory > poker::kCategoryCount) return {};
    const auto caption = poker::kCategoryCaptions[j.listCategory - 1];
    return QString::fromUtf8(caption.data(), static_cast<int>(caption.size())).simplified();
}

}  // namespace

TessaroWindow::TessaroWindow(QWidget* parent)
    : QMainWindow(parent),
      table_(new PokerTableView(sprites_)),
      panel_(new StrategyPanel(table_)),
      status_(new StatusStrip(table_)),
      payTable_(new PayTablePanel(table_)),
      advisor_(*panel_),
      round_(advisor_) {
    setObjectName("frmMain");
    lists_ = new StrategyListLoader(this);
    connect(lists_, &StrategyListLoader::ready, this, [this] { applyStrategyList(); });
    advisor_.setDealtHandSource([this] {
        tutor::Hand dealt{};
        for (int i = 0; i < 5; ++i) dealt[i] = round_.pokerDeck()[i];
        return dealt;
    });

    analysis_ = new AnalysisPanel;
    analysis_->setObjectName("analysisPanel");
    analysis_->hide();
    auto* central = new QWidget;  // embedded in the scaled view, which owns it
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    multiHand_ = new MultiHandPanel(sprites_);
    multiHand_->hide();
    row->addWidget(table_);
    row->addWidget(multiHand_);
    row->addWidget(analysis_);
    row->setSizeConstraint(QLayout::SetFixedSize);
    scaledView_ = new ScaledView(central);
    setCentralWidget(scaledView_);

    connect(table_, &PokerTableView::deckClicked, this, [this] { pressDeck(poker::DeckRequest::Click); });
    connect(table_, &PokerTableView::slotPressed, this, [this](int slot) { toggleHold(slot); });
    connect(table_, &PokerTableView::tablePressed, this, [this] { completeCountUp(); });
    connect(status_, &StatusStrip::clicked, this, [this] { openCasinoPage(); });
    advisor_.onJudged = [this](const tutor::HoldJudgement& j) { explain(j); };
    showPayTable(currentGame(), settings_.coins);
    connect(&animations_, &AnimationQueue::idle, this, [this] { showNextStep(); });
    animations_.onFailure = [](const std::exception& e) { showErrorBox(procedureErrorText("showPokerHand", e)); };
    buildMenus();
    buildKeys();
}

TessaroWindow::~TessaroWindow() = default;

// Every item has an access key of its own within its menu, and "..." when it
// opens a window. A new screen keeps its own key (Ctrl+V) beside the desktop's
// New key (Ctrl+N); Ctrl+Q quits and F1 opens the help.
void TessaroWindow::buildMenus() {
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName("mnuGame");
    QAction* poker = game->addAction(tr("Play &Video Poker"), this, [this] { initPokerScreen(); });
    poker->setObjectName("mnuPoker");
    poker->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    analysisAction_ = game->addAction(tr("Show &Analysis"));
    analysisAction_->setObjectName("mnuAnalysis");
    analysisAction_->setCheckable(true);
    connect(analysisAction_, &QAction::toggled, this, [this](bool on) { showAnalysis(on); });
    game->addAction(tr("&Options..."), this, [this] { showOptions(); })->setObjectName("mnuOptions");
    game->addAction(tr("&Statistics..."), this, [this] { showStatistics(); })->setObjectName("mnuStatistics");
    game->addAction(tr("Session &Report..."), this, [this] { showSessionReport(); })->setObjectName("mnuSessionReport");
    game->addAction(tr("Analyze a &Hand..."), this, [this] { showHandAnalyzer(); })->setObjectName("mnuAnalyzeHand");
    game->addAction(tr("Strategy &List..."), this, [this] { showStrategyList(); })->setObjectName("mnuStrategyList");
    game->addAction(tr("Pay &Tables..."), this, [this] { showPayTableEditor(); })->setObjectName("mnuPayTables");
    QMenu* hands = game->addMenu(tr("Ha&nds"));
    hands->setObjectName("mnuHands");
    handsChoice_ = new QActionGroup(this);
    const QString names[] = {tr("&Single Hand"), tr("&Three Hands"), tr("&Five Hands"),
                             tr("T&en Hands"),   tr("F&ifty Hands"), tr("One &Hundred Hands")};
    for (size_t i = 0; i < poker::kHandCounts.size(); ++i) {
        const int count = poker::kHandCounts[i];
        QAction* choice = hands->addAction(names[i], this, [this, count] { chooseHands(count); });
        choice->setObjectName(QStringLiteral("mnuHands%1").arg(count));
        choice->setCheckable(true);
        choice->setData(count);
        handsChoice_->addAction(choice);
    }
    practiceAction_ = game->addAction(tr("&Practice"));
    practiceAction_->setObjectName("mnuPractice");
    practiceAction_->setCheckable(true);
    connect(practiceAction_, &QAction::triggered, this,
            [this](bool on) { on ? startPractice() : (void)endPractice(); });
    game->addSeparator()->setObjectName("mnuSeparator");
    QAction* exit = game->addAction(tr("E&xit"), this, [this] { close(); });
    exit->setObjectName("mnuExit");
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* casino = menuBar()->addMenu(tr("&Casino Games"));
    casino->setObjectName("mnuCasinoSites");
    int index = 0;
    for (const QString& name : {tr("&Video Poker"), tr("&BlackJack"), tr("&Roulette"), tr("&Craps"), tr("&Slots")}) {
        casino->addAction(name, this, [this] { openCasinoPage(); })
            ->setObjectName(QStringLiteral("mnuSites%1").arg(index++));
    }

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("mnuHelp");
    QAction* contents = help->addAction(tr("&Contents"), this, [this] { showHelp(); });
    contents->setObjectName("mnuContents");
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(tr("&About Tessaro..."), this, [this] { showAbout(); })->setObjectName("mnuAbout");
}

// Trainer keys: 1-5 toggle the holds, Space or Enter deals or draws.
void TessaroWindow::buildKeys() {
    for (int slot = 0; slot < 5; ++slot) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + slot), this);
        connect(key, &QShortcut::activated, this, [this, slot] { toggleHold(slot); });
    }
    for (int k : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* key = new QShortcut(QKeySequence(k), this);
        connect(key, &QShortcut::activated, this, [this] { pressDeck(poker::DeckRequest::Key); });
    }
}

void TessaroWindow::loadAndStart() {
    runProcedure("Form_Load", [&] {
        // The player's own games first: the stored game may be one of them.
        if (const QString refused = loadCustomPayTables(); !refused.isEmpty()) showErrorBox(refused);
        readSettings();
        statsPath_ = tessaro_files::statsFilePath();
        tessaro_files::LoadedStats loaded = tessaro_files::loadStats(statsPath_);
        stats_ = std::move(loaded.stats);
        stats_.beginSession();
        if (!loaded.keptAs.isEmpty()) {
            showErrorBox("The statistics could not be read; the file is kept as " + loaded.keptAs +
                         " and the statistics start afresh.");
        }
        thePic_ = builtInTablePicture();
        table_->setBackground(thePic_);
        AutoSizeToPicture(thePic_);
        for (int i = 0; i < 5; ++i) table_->setSlotPlace(i, QRect(QPoint(), sprites_.cardSize()));
        if (settings_.flightDelay < 0) {
            try {
                settings_.flightDelay = InitAnimDelay(sprites_);
            } catch (const std::exception& e) {
                showErrorBox(QStringLiteral("Error in InitAnimDelay ") + e.what());
            }
        }
        FirstInit();
    });
}

void TessaroWindow::readSettings() {
    tessaro_files::removeInterruptedSaves();
    QString damage;
    const auto settingsStore = store::openSettingsStore(tessaro_files::kTessaroStore, &damage);
    if (!damage.isEmpty()) showErrorBox(damage);
    settings_ = tessaro_files::loadTessaroSettings(*settingsStore);
    // A design the card library does not know would leave the backs blank.
    table_->setBackDesign(cardkit::isLibraryBackDesign(settings_.backDesign) ? settings_.backDesign
                                                                             : kDefaultBackDesign);
    multiHand_->setBackDesign(cardkit::isLibraryBackDesign(settings_.backDesign) ? settings_.backDesign
                                                                                 : kDefaultBackDesign);
    applySettings();
}

// Everything a setting decides, applied at once: at load and at every change of the options.
void TessaroWindow::applySettings() {
    sound_.setEnabled(settings_.soundOn);
    round_.setAutoDeal(settings_.autoDeal);
    const BestPlayShown shown = bestPlayShown(settings_);
    round_.setShowBestPlay(shown == BestPlayShown::Always);
    advisor_.setRevealOnMistake(shown != BestPlayShown::Never);
    // The game and the coins are the next deal's; the hand in play keeps its own.
    round_.setGame(currentGame(), settings_.coins);
    round_.setHands(settings_.hands);
    if (QAction* chosen = handsAction(poker::validHandCount(settings_.hands))) chosen->setChecked(true);
    if (!isHandInPlay()) {
        showHandCount(poker::validHandCount(settings_.hands));
        // What the last hand paid belongs under its own table, not under another game's or bet's.
        const bool otherTable = currentGame() != payTableGame_ || poker::validCoins(settings_.coins) != payTableCoins_;
        payTable_->setLitRow(-1);
        showPayTable(currentGame(), settings_.coins);
        if (otherTable && !handNote_.isEmpty()) {
            handNote_.clear();
            status_->showMessage(QString());
            showNextStep();
        }
    }
    showHandGame();
    advisor_.setExactTolerance(settings_.exactTolerance * tessaro_files::TessaroSettings::kToleranceUnit);
    updateStatisticsDialog();
    table_->setHoldColour(colourFromStored(settings_.outlineColor));
}

// Every game has its list; until a list is made the exact tutor judges and the column stands empty.
void TessaroWindow::applyStrategyList() {
    const tutor::StrategyList* list = taughtList();
    if (list != advisor_.list()) {
        QStringList lines;
        if (list) {
            for (const tutor::StrategyLine& line : list->lines) lines << QString::fromStdString(line.text);
        }
        panel_->setLines(lines);
        advisor_.setList(list);
    }
    advisor_.setMode(settings_.tutorMode == "exact" || !list ? tutor::TutorMode::Exact
                                                             : tutor::TutorMode::StrategyList);
    panel_->setListShown(list != nullptr);
    updateStatisticsDialog();
}

const tutor::StrategyList* TessaroWindow::taughtList() const { return listOf(shownGame()); }

const tutor::StrategyList* TessaroWindow::listOf(poker::GameId game) const {
    return lists_->list(game, listKindFor(game, settings_.strategyList));
}

StrategyListDialog* TessaroWindow::showStrategyList() {
    const tutor::StrategyList* list = taughtList();
    if (!list) {
        status_->showMessage("The strategy list of this game is still being worked out");
        return nullptr;
    }
    auto* dialog = new StrategyListDialog(*list, fromView(poker::gameInfo(shownGame()).title), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

PayTableEditor* TessaroWindow::showPayTableEditor() {
    auto* editor = new PayTableEditor(this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &PayTableEditor::saved, this, [this](poker::GameId game) {
        if (options_) options_->close();  // its list of games is out of date
        settings_.gameKey = fromView(poker::gameInfo(game).key);
        applySettings();
        writeSettings();
    });
    connect(editor, &PayTableEditor::deleted, this, [this](poker::GameId game) {
        if (options_) options_->close();  // its list of games is out of date
        if (currentGame() != game) return;
        settings_.gameKey = fromView(poker::gameInfo(poker::kDefaultGame).key);
        applySettings();
        writeSettings();
    });
    editor->show();
    return editor;
}

OptionsDialog* TessaroWindow::showOptions() {
    if (!options_) {
        std::vector<GameChoice> games;
        for (const poker::GameInfo& g : poker::allGames())
            if (!isEditorScratchGame(g) && !isDeletedPayTable(g))
                games.push_back({fromView(g.key), fromView(g.title), true, g.hasStrategyList});
        options_ = new OptionsDialog(settings_, games, this);
        options_->setAttribute(Qt::WA_DeleteOnClose);
        connect(options_, &OptionsDialog::changed, this,
                [this](const tessaro_files::TessaroSettings& chosen) { takeOptions(chosen); });
    }
    options_->show();
    options_->raise();
    return options_;
}

// The options own only their own fields; the rest (the calibrated pace, the
// back design, the background) stays as the window has it.
void TessaroWindow::takeOptions(const tessaro_files::TessaroSettings& chosen) {
    settings_.flightsAnimated = chosen.flightsAnimated;
    settings_.pace = chosen.pace;
    settings_.autoDeal = chosen.autoDeal;
    settings_.autoDealPause = chosen.autoDealPause;
    settings_.showBestPlay = chosen.showBestPlay;
    settings_.hideBestPlay = chosen.hideBestPlay;
    settings_.soundOn = chosen.soundOn;
    settings_.outlineColor = chosen.outlineColor;
    settings_.coins = chosen.coins;
    settings_.gameKey = chosen.gameKey;
    settings_.tutorMode = chosen.tutorMode;
    settings_.exactTolerance = chosen.exactTolerance;
    settings_.strategyList = chosen.strategyList;
    applySettings();
    writeSettings();
}

poker::GameId TessaroWindow::currentGame() const {
    return poker::gameFromKey(settings_.gameKey.toStdString()).value_or(poker::kDefaultGame);
}

// A hand in play keeps the game and coins it was dealt in; between hands the
// chosen ones show.
poker::GameId TessaroWindow::shownGame() const { return isHandInPlay() ? round_.game() : currentGame(); }

int TessaroWindow::shownCoins() const { return isHandInPlay() ? round_.coins() : poker::validCoins(settings_.coins); }

// The tutor, its list and the title follow the hand on the table.
void TessaroWindow::showHandGame() {
    const poker::GameId game = shownGame();
    advisor_.setGame(game, shownCoins());
    applyStrategyList();
    setWindowTitle(fromView(poker::gameInfo(game).title) + QStringLiteral(" \u2014 Tessaro"));
}

void TessaroWindow::showPayTable(poker::GameId game, int coinsBet) {
    payTableGame_ = game;
    payTableCoins_ = poker::validCoins(coinsBet);
    const poker::GameInfo& info = poker::gameInfo(game);
    std::vector<PayRow> rows;
    for (int line = 0; line < static_cast<int>(info.lines.size()); ++line) {
        rows.push_back({fromView(info.lines[line].caption), poker::creditsFor(game, line, coinsBet)});
    }
    const QString coins = coinsBet == 1 ? QStringLiteral("1 coin") : QStringLiteral("%1 coins").arg(coinsBet);
    payTable_->setRows(fromView(info.title) + QStringLiteral(", ") + coins, std::move(rows));
    payTable_->move(kPayTablePlace);
    payTable_->show();
}

void TessaroWindow::lightPayRow(int payLine, int credits) {
    payTable_->setLitRow(payLine);
    const auto& lines = poker::gameInfo(round_.game()).lines;
    const QString caption = payLine >= 0 && payLine < static_cast<int>(lines.size()) ? fromView(lines[payLine].caption)
                                                                                     : QStringLiteral("The hand");
    // With no translation loaded tr() keeps the words as written: one text for each number form.
    handNote_ = (credits == 1 ? tr("%1 pays %n credit", nullptr, credits) : tr("%1 pays %n credits", nullptr, credits))
                    .arg(caption);
    status_->showMessage(handNote_);
}

// A refusal names the best play, frames its cards and says what the
// player's hold would cost; a hold let through by its exact value says so.
void TessaroWindow::explain(const tutor::HoldJudgement& j) {
    const poker::PokerHand& dealt = round_.pokerHand();
    // A hold played on several hands costs on every one of them.
    const double cost = j.costPerCredit() * static_cast<double>(round_.creditsBet());
    if (!j.accepted) recordMistake(j);
    if (j.accepted) {
        table_->setAdviceFrames(0);
        if (j.drawnAfterRefusal) {
            const QString cards = QString::fromStdString(tutor::heldCardsText(dealt, j.bestMask));
            handNote_ = tr("Drawn as you held, against the advice: the best play was %1 (your hold costs %2 credits)")
                            .arg(cards)
                            .arg(cost, 0, 'f', 2);
            status_->showMessage(handNote_);
        } else if (j.bestByExactValue) {
            handNote_ = "Best play by exact value; the strategy list prefers " + listLineName(j);
            status_->showMessage(handNote_);
        } else if (advisor_.mode() == tutor::TutorMode::Exact && j.playerMask != j.bestMask && cost > 0) {
            const QString cards = QString::fromStdString(tutor::heldCardsText(dealt, j.bestMask));
            handNote_ = tr("Within tolerance: the best play was %1 (costs %2)").arg(cards).arg(cost, 0, 'f', 2);
            status_->showMessage(handNote_);
        }
        return;
    }
    if (bestPlayShown(settings_) == BestPlayShown::Never) {
        status_->showMessage("Not the best play: change the holds, or draw again to keep them");
        return;
    }
    table_->setAdviceFrames(j.bestMask);
    const QString cards = QString::fromStdString(tutor::heldCardsText(dealt, j.bestMask));
    const QString line = listLineName(j);
    const QString best =
        !line.isEmpty() ? line + QStringLiteral(" \u2014 hold ") + cards : QStringLiteral("hold ") + cards;
    status_->showMessage(QStringLiteral("Best play: %1\nYour hold costs %2 credits").arg(best).arg(cost, 0, 'f', 2));
}

// Practice hands are counted apart from free play.
std::string TessaroWindow::gameKey() const {
    const std::string key(poker::gameInfo(round_.game()).key);
    return practice_ ? tutor::practiceKey(key) : key;
}

tutor::JudgedLine TessaroWindow::judgedLineOfDeal() const {
    const tutor::StrategyList* list = listOf(round_.game());
    if (!list) return {};
    std::array<int, 5> dealt{};
    for (int i = 0; i < 5; ++i) dealt[i] = round_.pokerDeck()[i];
    return {std::string(tutor::listKey(list->kind)), tutor::listLineOf(*list, dealt)};
}

// A hand counts at its first judgement, so a refused hold is never counted
// without its hand, even when the hand is given up before its draw.
void TessaroWindow::recordHand() {
    handCounted_ = true;
    stats_.handDealt(gameKey(), round_.coins(), judgedLineOfDeal(), round_.hands());
    saveStatistics();
}

void TessaroWindow::recordMistake(const tutor::HoldJudgement& j) {
    tutor::Mistake m;
    m.game = gameKey();
    m.coins = round_.coins();
    m.hands = round_.hands();
    for (int i = 0; i < 5; ++i) m.dealt[i] = round_.pokerDeck()[i];
    m.heldMask = j.playerMask;
    m.bestMask = j.bestMask;
    m.heldValue = j.playerValue;
    m.bestValue = j.bestValue;
    m.judged = judgedLineOfDeal();
    if (!handCounted_) recordHand();
    const tutor::StrategyList* list = listOf(round_.game());
    if (list && m.judged.line >= 0 && m.judged.line < static_cast<int>(list->lines.size()))
        m.lineText = list->lines[static_cast<size_t>(m.judged.line)].text;
    stats_.mistakeMade(m);
    // Drills weigh a line by what it costs a hand, however many hands were played.
    if (practice_) practice_->mistakeMade(m.handCost(), m.heldMask, m.bestMask);
    saveStatistics();
}

void TessaroWindow::saveStatistics() {
    if (!statsPath_.isEmpty()) tellIfNotSaved(tessaro_files::saveStats(statsPath_, stats_), "statistics");
    updateStatisticsDialog();
}

// The rows shown are those of the chosen game and the list in force, all of its lines.
void TessaroWindow::updateStatisticsDialog() {
    if (!statsDialog_) return;
    const poker::GameId game = currentGame();
    StatisticsRows rows;
    rows.gameKey = std::string(poker::gameInfo(game).key);
    const tutor::ListKind kind = listKindFor(game, settings_.strategyList);
    rows.listKey = std::string(tutor::listKey(kind));
    if (const tutor::StrategyList* list = listOf(game)) {
        for (const tutor::StrategyLine& line : list->lines)
            rows.lines << QString::fromStdString(line.text).simplified();
    }
    statsDialog_->showStats(stats_, rows);
}

StatisticsDialog* TessaroWindow::showStatistics() {
    if (!statsDialog_) {
        statsDialog_ = new StatisticsDialog(this);
        statsDialog_->setAttribute(Qt::WA_DeleteOnClose);
        connect(statsDialog_, &StatisticsDialog::resetConfirmed, this, [this] {
            stats_.reset();
            saveStatistics();
        });
        // The replay runs after the dialog's own handling of the choice is over.
        connect(statsDialog_, &StatisticsDialog::replayRequested, this, [this](const tutor::Mistake& m) {
            QMetaObject::invokeMethod(
                this, [this, m] { replay(m); }, Qt::QueuedConnection);
        });
    }
    updateStatisticsDialog();
    statsDialog_->show();
    statsDialog_->raise();
    return statsDialog_;
}

SessionReportDialog* TessaroWindow::showSessionReport() {
    const auto returnOf = [](poker::GameId game) {
        for (tutor::ListKind kind : tutor::listKindsOf(game))
            if (const tutor::StrategyList* list = tutor::keptStrategyList(game, kind)) return list->optimalReturn;
        return 0.0;
    };
    auto* report = new SessionReportDialog(stats_, returnOf, this);
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->show();
    return report;
}

HandAnalyzerDialog* TessaroWindow::showHandAnalyzer() {
    auto* dialog = new HandAnalyzerDialog(shownGame(), shownCoins(), taughtList(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    std::array<int, 5> onTable{};
    for (int slot = 0; slot < 5; ++slot) onTable[slot] = table_->faceOf(slot);
    dialog->setTableHand(onTable);
    dialog->show();
    return dialog;
}

// A practice session starts with a fresh deal.
void TessaroWindow::startPractice() {
    practiceAction_->setChecked(practice_ != nullptr);
    if (practice_ || isAnimating()) return;
    if (!round_.isDrawPending()) {
        beginPractice();
        return;
    }
    auto* ask =
        new QMessageBox(QMessageBox::Question, tr("Practice"), tr("Give up the hand in play and start practising?"),
                        QMessageBox::Yes | QMessageBox::No, this);
    ask->setObjectName("msgPractice");
    ask->setDefaultButton(QMessageBox::No);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowModality(Qt::WindowModal);
    connect(ask, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes && !practice_) beginPractice();
    });
    ask->open();
}

void TessaroWindow::beginPractice() {
    practiceAction_->setChecked(true);
    status_->setPracticeShown(true);
    practice_ = std::make_unique<tutor::PracticeSession>(listOf(currentGame()));
    planPracticeDeal();
    giveUpHand();
    tellIfRefused(round_.deal());
    showRoundEvents();
}

PracticeSummaryDialog* TessaroWindow::endPractice() {
    practiceAction_->setChecked(false);
    status_->setPracticeShown(false);
    if (!practice_) return nullptr;
    const std::unique_ptr<tutor::PracticeSession> ended = std::move(practice_);
    auto* summary = new PracticeSummaryDialog(ended->summary(), ended->list(), this);
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->show();
    return summary;
}

void TessaroWindow::planPracticeDeal() {
    const poker::GameId game = currentGame();
    const auto drill = practice_->planNextDeal(tutor::playerRecord(stats_, std::string(poker::gameInfo(game).key)),
                                               cards::programRandom());
    if (drill) round_.setNextDeal(*drill, game, poker::validCoins(settings_.coins));
}

// The mistake's hand is dealt again in its own game and coins. A hand in
// play is given up only when the player agrees.
void TessaroWindow::replay(tutor::Mistake mistake) {
    // A mistake made in practice is replayed in its own game too.
    const auto game = poker::gameFromKey(std::string(tutor::gameOfKey(mistake.game)));
    if (!game) return;  // a game this program does not have
    if (!round_.isDrawPending()) {
        dealReplay(mistake, *game);
        return;
    }
    QWidget* over = statsDialog_ ? static_cast<QWidget*>(statsDialog_) : this;
    auto* ask = new QMessageBox(QMessageBox::Question, tr("Replay a mistake"),
                                tr("Give up the hand in play and deal this hand again?"),
                                QMessageBox::Yes | QMessageBox::No, over);
    ask->setObjectName("msgReplay");
    ask->setDefaultButton(QMessageBox::No);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowModality(Qt::WindowModal);
    connect(ask, &QMessageBox::finished, this, [this, mistake, game = *game](int answer) {
        if (answer == QMessageBox::Yes) dealReplay(mistake, game);
    });
    ask->open();
}

void TessaroWindow::dealReplay(const tutor::Mistake& mistake, poker::GameId game) {
    giveUpHand();
    round_.setNextDeal(mistake.dealt, game, mistake.coins);
    tellIfRefused(round_.deal());
    showRoundEvents();
}

bool TessaroWindow::isHandInPlay() const {
    return round_.phase() == poker::RoundPhase::Dealt || round_.phase() == poker::RoundPhase::Paying;
}

// The table stops at once; a payout being counted is counted in full, and
// the counters show it.
void TessaroWindow::giveUpHand() {
    animations_.stop();
    table_->hideFlyingCard();
    round_.newScreen();
    for (const poker::RoundEvent& e : round_.takeEvents()) {
        if (e.kind == poker::RoundEvent::Kind::CountUpCompleted) panel_->showCounters(e.counters);
    }
    for (int i = 0; i < 5; ++i) table_->setHoldMarks(i, false);
}

// Between hands the status line says what to do next.
void TessaroWindow::showNextStep() {
    if (animations_.isBusy() || (round_.isDrawPending() && advisor_.isErrorShown())) return;
    if (round_.isDrawPending()) {
        status_->showMessage("Click the cards to hold, then the Deck to draw");
    } else if (!round_.autoDeal()) {
        const QString next = QStringLiteral("Click the Deck to deal the next hand");
        status_->showMessage(handNote_.isEmpty() ? next : handNote_ + '\n' + next);
    }
}

void TessaroWindow::writeSettings() {
    const auto settingsStore = store::openSettingsStore(tessaro_files::kTessaroStore);
    tellIfNotSaved(tessaro_files::saveTessaroSettings(*settingsStore, settings_), "settings");
}

// A failed save keeps the file saved before and the data in memory; the
// player hears of it once, and the next save tries again.
void TessaroWindow::tellIfNotSaved(const store::SaveResult& result, const QString& what) {
    const QString message = saveNotices_.messageFor(result, what);
    if (!message.isEmpty()) showErrorBox(message);
}

// The drawing area is the picture's width (at least 640) by its height plus
// the status bar and the top border.
void TessaroWindow::AutoSizeToPicture(const QPixmap& picture) {
    runProcedure("AutoSizeToPicture", [&] {
        const int width = std::max(picture.width(), kMinimumTableWidth);
        const int height = picture.height() + StatusStrip::kHeight + kBorderTopHeight;
        table_->setFixedSize(width, height);
        placeStatusAndPanel();
        fitWindowToContents();
    });
}

// The table (and the analysis panel when shown) keeps its design size and is
// shown scaled in a resizable window. A new design size keeps the scale the
// player chose; the first window shows the design size itself.
void TessaroWindow::fitWindowToContents() {
    // Taken before the window's least size follows the content and may stretch it.
    const double scale = isVisible() ? scaledView_->scale() : 1.0;
    const QSize chrome = isVisible() ? size() - scaledView_->size() : QSize();
    QWidget* content = scaledView_->content();
    content->layout()->activate();  // a panel just shown or hidden counts at once
    content->adjustSize();
    layout()->activate();  // the window's least size follows the new design size
    if (!isMaximized() && !isFullScreen()) {
        const QSize frame = isVisible() ? chrome : sizeHint() - scaledView_->sizeHint();
        resize(frame + (QSizeF(content->size()) * scale).toSize());
    }
    scaledView_->fitContent();
}

void TessaroWindow::placeStatusAndPanel() {
    const int height = table_->height();
    status_->move(kMargin, height - StatusStrip::kHeight - kMargin);
    panel_->layOut(height - 2 * kMargin);
    panel_->move(table_->width() - StrategyPanel::kWidth - kMargin, kMargin);
}

void TessaroWindow::FirstInit() {
    runProcedure("FirstInit", [&] {
        placeStatusAndPanel();
        if (firstInitDone_) return;
        firstInitDone_ = true;
        shuffleCards();
        initPokerScreen();
    });
}

void TessaroWindow::initPokerScreen() {
    runProcedure("initPokerScreen", [&] {
        table_->setDeckShown(false);
        for (int i = 0; i < 5; ++i) table_->setHoldMarks(i, false);
        const QString background = backgroundFile();
        if (!background.isEmpty()) {
            QPixmap picture;
            // A picture that does not load leaves the current one.
            if (picture.load(background)) {
                thePic_ = picture;
                table_->setBackground(thePic_);
            }
        }
        advisor_.resetToStripes();
        placeStatusAndPanel();
        show();
        shuffleCards();
        resetGraphics();
        table_->setDeckShown(true);
        giveUpHand();
        fadeInStatus();
        animations_.addPause(pacedMs(kFirstDealPauseMs));
        animations_.add([this] { dealOrDraw(poker::DeckRequest::Program); });
    });
}

// The background's file: the stored name when it is a plain name of a
// regular file in pics/, else the default picture, else none.
QString TessaroWindow::backgroundFile() {
    for (const QString& name : {settings_.tableBackground, kDefaultBackground}) {
        if (!store::isPlainFileName(name)) continue;
        const QString path = cardkit::programFile("pics/" + name);
        if (QFileInfo(path).isFile() && cardkit::FileExists(path)) return path;
    }
    return {};
}

void TessaroWindow::fadeInStatus() {
    status_->setInk(QColor(10, 7, 8));
    animations_.addAnimation(pacedMs(kStatusFadeSteps * kStatusFadeStepMs), [this](double progress) {
        const int n = 1 + static_cast<int>(std::lround(progress * (kStatusFadeSteps - 1)));
        status_->setInk(QColor(10 * n, 7 * n, 8 * n));
    });
}

// The poker layout: the Deck beside the hidden Reject stack, the five slots
// below it in a row.
void TessaroWindow::resetGraphics() {
    runProcedure("resetGraphics", [&] {
        const QSize card = sprites_.cardSize();
        const QSize reject(even(1.3 * card.width()), even(1.1 * card.height()));
        const QSize layer(even(1.1 * card.width()), even(1.1 * card.height()));
        const QPoint deck(even(kRejectPlace.x() + 0.75 * reject.width()),
                          even(kRejectPlace.y() - reject.height() / 4.0 + StatusStrip::kHeight / 2.0));
        table_->setDeckPlace(QRect(deck, layer));
        const int slotTop = even(deck.y() + 1.35 * layer.height());
        double left = 40;
        for (int i = 0; i < 5; ++i) {
            table_->setSlotPlace(i, QRect(QPoint(even(left), slotTop), card));
            left += 1.15 * card.width();
        }
        DrawDealDeck();
        placeStatusAndPanel();
        panel_->show();
    });
}

void TessaroWindow::DrawDealDeck() {
    runProcedure("DrawDealDeck", [&] { table_->update(table_->deckPlace().adjusted(0, 0, 8, 4)); });
}

// The poker deal has its own deck; what shows of a shuffle is the Deck pile.
void TessaroWindow::shuffleCards() {
    runProcedure("shuffleCards", [&] { DrawDealDeck(); });
}

// Any key or click completes a running count-up; otherwise input waits for
// nothing: while the table still shows the round's last command, the Deck
// and the holds are refused, as they are while cards fly.
void TessaroWindow::pressDeck(poker::DeckRequest request) {
    if (completeCountUp() || animations_.isBusy()) return;
    DrawDealDeck();
    if (round_.isDrawPending()) {
        table_->hideFlyingCard();
        table_->setAdviceFrames(0);
    }
    dealOrDraw(request);
    showNextStep();
}

void TessaroWindow::dealOrDraw(poker::DeckRequest request) {
    DrawDealDeck();
    tellIfRefused(round_.deck(request));
    showRoundEvents();
}

void TessaroWindow::tellIfRefused(const poker::CommandResult& result) {
    if (result.refusal != poker::Refusal::CreditsShort) return;
    handNote_ = tr("The credit meter cannot take a bet of %1 credits: choose fewer hands in Game, Hands")
                    .arg(static_cast<qint64>(poker::validCoins(settings_.coins)) * round_.hands());
    status_->showMessage(handNote_);
}

void TessaroWindow::chooseHands(int hands) {
    settings_.hands = poker::validHandCount(hands);
    applySettings();
    writeSettings();
}

QAction* TessaroWindow::handsAction(int hands) const {
    for (QAction* choice : handsChoice_->actions())
        if (choice->data().toInt() == hands) return choice;
    return nullptr;
}

void TessaroWindow::showHandCount(int hands) {
    const bool shown = hands > 1;
    if (multiHand_->isHidden() == shown) {
        multiHand_->setVisible(shown);
        fitWindowToContents();
    }
    if (shown && multiHand_->hands() != hands) {
        const qint64 bet = static_cast<qint64>(poker::validCoins(settings_.coins)) * hands;
        multiHand_->startDeal(hands, tr("%1 hands, %2 credits bet").arg(hands).arg(bet));
    }
}

void TessaroWindow::toggleHold(int slot) {
    if (completeCountUp() || animations_.isBusy()) return;
    round_.toggleHold(slot);
    showRoundEvents();
}

bool TessaroWindow::completeCountUp() { return animations_.complete(); }

void TessaroWindow::keyPressEvent(QKeyEvent* event) {
    if (!completeCountUp()) QMainWindow::keyPressEvent(event);
}

void TessaroWindow::showRoundEvents() {
    for (const poker::RoundEvent& e : round_.takeEvents()) showRoundEvent(e);
}

void TessaroWindow::showRoundEvent(const poker::RoundEvent& e) {
    using Kind = poker::RoundEvent::Kind;
    switch (e.kind) {
        case Kind::TableCleared:
            handCounted_ = false;
            showHandGame();
            showHandCount(e.hands);
            animations_.add([this, hands = e.hands] {
                clearTable();
                if (hands > 1) {
                    const qint64 bet = static_cast<qint64>(round_.coins()) * hands;
                    multiHand_->startDeal(hands, tr("%1 hands, %2 credits bet").arg(hands).arg(bet));
                }
            });
            if (e.handOnTable) animations_.addPause(pacedMs(kClearedTablePauseMs));
            break;
        case Kind::CountersChanged:
        case Kind::CountUpCompleted:
            animations_.add([this, counters = e.counters] { panel_->showCounters(counters); });
            break;
        case Kind::CardDealt: showDealtCard(e.slot); break;
        case Kind::CardsTurned: showCardsTurned(e); break;
        case Kind::BestPlayShown:
            animations_.add([this, category = e.category] { advisor_.showBestPlay(category); });
            break;
        case Kind::HoldChanged:
            animations_.add([this, slot = e.slot, held = e.held] { table_->setHoldMarks(slot, held); });
            break;
        case Kind::DrawRefused: animations_.add([this, sound = e.sound] { sound_.play(fromView(sound)); }); break;
        case Kind::DrawAccepted:
            analysis_->recordDraw(e.cards, e.heldMask);
            if (!handCounted_) recordHand();
            if (practice_) {
                practice_->handPlayed(e.cards);
                planPracticeDeal();
            }
            animations_.add([this, held = e.heldMask, hands = e.hands, dealt = e.cards] {
                if (hands > 1) multiHand_->showHeld(dealt, held);
                for (int i = 0; i < 5; ++i) {
                    table_->setHoldMarks(i, false);
                    if (held & (1u << i)) {
                        table_->setOverlay(i, true);
                    } else {
                        table_->hideSlot(i);
                    }
                }
            });
            animations_.addPause(pacedMs(kHeldOverlayPauseMs));
            break;
        case Kind::HandDrawn: showOtherHand(e); break;
        case Kind::HandsTallied: showTally(e); break;
        case Kind::Paid: showPayout(e); break;
        case Kind::HandOver:
            if (e.nextDealDue) {
                animations_.addPause(static_cast<int>(std::lround(settings_.autoDealPause * timeScale_)));
                animations_.add([this] { dealOrDraw(poker::DeckRequest::Program); });
            }
            break;
        case Kind::Failed: showErrorBox(QString::fromStdString(e.text)); break;
    }
}

// A deal begins: the table is cleared of the last hand and what it taught or won.
void TessaroWindow::clearTable() {
    table_->hideFlyingCard();
    table_->setAdviceFrames(0);
    handNote_.clear();
    payTable_->setLitRow(-1);
    showPayTable(round_.game(), round_.coins());
    for (int i = 0; i < 5; ++i) {
        table_->hideSlot(i);
        table_->setHoldMarks(i, false);
    }
    advisor_.resetToStripes();
}

void TessaroWindow::showDealtCard(int slot) {
    addFlight(flightStart(), table_->slotPlace(slot).topLeft());
    animations_.add([this, slot] {
        table_->showBack(slot);
        table_->hideFlyingCard();
        sound_.play(fromView(kDealSound));
    });
}

void TessaroWindow::showCardsTurned(const poker::RoundEvent& e) {
    animations_.add([this] { table_->hideFlyingCard(); });
    animations_.addPause(pacedMs(e.finished ? kDrawnFacesPauseMs : kDealtFacesPauseMs));
    animations_.add([this, e] {
        for (int i = 0; i < 5; ++i) {
            if (!(e.turnedMask & (1u << i))) continue;
            table_->showFace(i, e.cards[i]);
            if (e.finished) table_->setOverlay(i, true);
        }
    });
    if (e.finished) animations_.addPause(pacedMs(kFinishedHandPauseMs));
}

// The payout is recorded at once; the table marks the win and counts it up,
// and the round's hand is over when the count-up is complete.
void TessaroWindow::showPayout(const poker::RoundEvent& e) {
    stats_.credited(gameKey(), e.credits);
    saveStatistics();
    animations_.add([this, e] {
        advisor_.resetToStripes();
        if (e.category > 0) advisor_.showWin(e.category);
        lightPayRow(e.payLine, e.credits);
        if (e.hands > 1) {
            handNote_ = tr("%1 hands pay %2 credits").arg(e.hands).arg(e.credits);
            status_->showMessage(handNote_);
        }
    });
    const poker::Payout payout{e.credits, e.countUpStep, e.sound};
    const CountUpPlan plan = planCountUp(e.counters.total, payout, kCountUpStepMs * waitShare(), timeScale_);
    const int steps = static_cast<int>(plan.totals.size());
    auto shownSteps = std::make_shared<int>(0);
    animations_.addAnimation(
        static_cast<int>(std::lround(plan.milliseconds)),
        [this, e, plan, steps, shownSteps](double progress) {
            const int step = std::min(steps, 1 + static_cast<int>(progress * steps));
            bool sounds = false;
            for (int k = *shownSteps; k < step; ++k) sounds = sounds || plan.soundsAt(k);
            if (step <= *shownSteps) return;
            *shownSteps = step;
            poker::Counters shown = e.counters;
            shown.total = plan.totals[step - 1];
            panel_->showCounters(shown);
            if (sounds) sound_.play(fromView(e.sound));
        },
        true);
    animations_.add([this] {
        round_.completeCountUp();
        showRoundEvents();
    });
}

// Each further hand turns up in turn at the window's pace.
void TessaroWindow::showOtherHand(const poker::RoundEvent& e) {
    const int others = std::max(1, e.hands - 1);
    animations_.addPause(pacedMs(std::min(kOtherHandPauseMs, kLongestRevealMs / others)));
    animations_.add([this, e] { multiHand_->showHand(e.hand, e.cards, e.credits > 0); });
}

void TessaroWindow::showTally(const poker::RoundEvent& e) {
    std::vector<TallyRow> rows;
    const auto& lines = poker::gameInfo(round_.game()).lines;
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        const poker::LineTally counted = e.tally.line(line);
        rows.push_back({fromView(lines[static_cast<size_t>(line)].caption), counted.hands, counted.credits});
    }
    animations_.add([this, rows, total = e.tally.credits] { multiHand_->showTally(rows, total); });
}

QPoint TessaroWindow::flightStart() const { return table_->deckPlace().topLeft() + QPoint(8, 4); }

// A flight keeps a steady pace in time: each pixel of the major axis takes
// one step's time, and each frame shows where the card is by then.
void TessaroWindow::addFlight(QPoint from, QPoint to) {
    const cardkit::FlightPath path(from, to);
    const double longestStep = kLongestFlightSeconds / std::max(1, path.stepCount());
    const double stepSeconds =
        std::min(flightStepSeconds(settings_.flightDelay), longestStep) * paceShare() * timeScale_;
    if (!settings_.flightsAnimated || stepSeconds <= 0 || path.stepCount() <= 1) {
        animations_.add([this, to] { table_->showFlyingCard(to); });
        return;
    }
    const int steps = path.stepCount();
    const int milliseconds = static_cast<int>(std::lround(stepSeconds * steps * 1000));
    animations_.addAnimation(milliseconds, [this, path, steps, to](double progress) {
        const int step = 1 + static_cast<int>(progress * steps);
        table_->showFlyingCard(step >= steps ? to : path.at(step));
    });
}

double TessaroWindow::paceShare() const {
    return static_cast<double>(settings_.pace) / tessaro_files::TessaroSettings::kFullPace;
}

// The hand's pauses shrink with the pace, down to a share that still shows each step.
double TessaroWindow::waitShare() const { return kFastestWaitShare + (1.0 - kFastestWaitShare) * paceShare(); }

int TessaroWindow::pacedMs(int milliseconds) const {
    return static_cast<int>(std::lround(milliseconds * waitShare() * timeScale_));
}

void TessaroWindow::showAnalysis(bool shown) {
    analysis_->setVisible(shown);
    fitWindowToContents();
}

void TessaroWindow::openCasinoPage() {
    try {
        RunShellExecute("open", casinoGamesAddress());
    } catch (const std::exception& e) {
        showErrorBox(QStringLiteral("statusclick") + e.what());
    }
}

void TessaroWindow::showHelp() {
    auto* viewer = new HelpViewer(this);
    viewer->showContents();
    viewer->show();
}

void TessaroWindow::showAbout() { (new AboutDialog(this))->show(); }

// Closing: the card library ends, the settings are written, and the exit
// offer is shown before the program ends.
void TessaroWindow::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    unloading_ = true;
    animations_.stop();  // a hand being shown is left as it is
    runProcedure("Form_Unload", [&] {
        cardkit::cdtTerm();
        writeSettings();
        hide();
        if (exitDialogEnabled_ && !cardkit::sessionEnding()) {
            ExitDialog exit(sprites_);
            exit.exec();
        }
    });
    event->accept();
    emit programEnded();
}

}  // namespace tessaro
