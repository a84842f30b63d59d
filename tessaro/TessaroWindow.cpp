#include "tessaro/TessaroWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QShortcut>
#include <cmath>

#include "cardkit/CardLibrary.h"
#include "cardkit/FlightPath.h"
#include "cardkit/ProgramFolder.h"
#include "records/SettingsStore.h"
#include "tessaro/AboutDialog.h"
#include "tessaro/AnalysisPanel.h"
#include "tessaro/ErrorBox.h"
#include "tessaro/ExitDialog.h"
#include "tessaro/HelpViewer.h"
#include "tessaro/PokerTableView.h"
#include "tessaro/SpeedCalibration.h"
#include "tessaro/StatusStrip.h"
#include "tessaro/StrategyPanel.h"
#include "tessaro/TableArt.h"
#include "tessaro/TessaroLinks.h"

namespace tutor {
namespace {

constexpr int kMinimumTableWidth = 640;
constexpr int kMargin = 12;
constexpr int kDefaultBackDesign = 65;
// The Reject stack is never shown; its place fixes the Deck's.
const QPoint kRejectPlace(107, 97);

// Layout arithmetic rounds halves to the even neighbour.
int even(double v) { return static_cast<int>(std::nearbyint(v)); }

// The layout is fixed in pixels for the card library's size and fills the
// built-in table; a larger picture would only add empty table, so it is
// scaled down to the built-in table's width.
QPixmap fittedTablePicture(const QPixmap& picture) {
    const int widest = builtInTablePicture().width();
    if (picture.width() <= widest) return picture;
    return picture.scaledToWidth(widest, Qt::SmoothTransformation);
}

// prfCardOutlineColor is stored as 0x00BBGGRR.
QColor fromStoredColour(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

TessaroWindow::TessaroWindow(QWidget* parent)
    : QMainWindow(parent),
      table_(new PokerTableView(sprites_)),
      panel_(new StrategyPanel(table_)),
      status_(new StatusStrip(table_)),
      advisor_(*panel_),
      round_(*this, advisor_) {
    setObjectName("frmMain");
    setWindowTitle("Jacks or Better Tessaro");

    analysis_ = new AnalysisPanel;
    analysis_->setObjectName("analysisPanel");
    analysis_->hide();
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(table_);
    row->addWidget(analysis_);
    row->setSizeConstraint(QLayout::SetFixedSize);
    setCentralWidget(central);

    connect(table_, &PokerTableView::deckClicked, this, [this](int layer) { picDeal_Click(layer); });
    connect(table_, &PokerTableView::slotPressed, this, [this](int slot) { picPoker_MouseDown(slot); });
    connect(status_, &StatusStrip::clicked, this, [this] { openCasinoPage(); });
    round_.onDrawAccepted = [this](const std::array<int, 5>& dealt, unsigned held) {
        analysis_->recordDraw(dealt, held);
    };
    buildMenus();
    buildKeys();
}

TessaroWindow::~TessaroWindow() = default;

void TessaroWindow::buildMenus() {
    QMenu* game = menuBar()->addMenu("&Game");
    game->setObjectName("mnuGame");
    QAction* poker = game->addAction("Play &Video Poker", this, [this] { initPokerScreen(); });
    poker->setObjectName("mnuPoker");
    poker->setShortcut(QKeySequence("Ctrl+V"));
    analysisAction_ = game->addAction("Show &Analysis");
    analysisAction_->setObjectName("mnuAnalysis");
    analysisAction_->setCheckable(true);
    connect(analysisAction_, &QAction::toggled, this, [this](bool on) { showAnalysis(on); });
    game->addSeparator()->setObjectName("mnuSeparator");
    game->addAction("E&xit", this, [this] { close(); })->setObjectName("mnuExit");

    QMenu* casino = menuBar()->addMenu("Casino Games");
    casino->setObjectName("mnuCasinoSites");
    int index = 0;
    for (const char* name : {"Video Poker", "BlackJack", "Roulette", "Craps", "Slots"}) {
        casino->addAction(name, this, [this] { openCasinoPage(); })
            ->setObjectName(QStringLiteral("mnuSites%1").arg(index++));
    }

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    help->addAction("&Contents", this, [this] { showHelp(); })->setObjectName("mnuContents");
    help->addAction("About Tessaro", this, [this] { showAbout(); })->setObjectName("mnuAbout");
}

// Trainer keys: 1-5 toggle the holds, Space or Enter deals or draws.
void TessaroWindow::buildKeys() {
    for (int slot = 0; slot < 5; ++slot) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + slot), this);
        connect(key, &QShortcut::activated, this, [this, slot] { picPoker_MouseDown(slot); });
    }
    for (int k : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* key = new QShortcut(QKeySequence(k), this);
        connect(key, &QShortcut::activated, this, [this] { picDeal_Click(3); });
    }
}

void TessaroWindow::Form_Load() {
    runProcedure("Form_Load", [&] {
        readSettings();
        thePic_ = builtInTablePicture();
        table_->setBackground(thePic_);
        AutoSizeToPicture(thePic_);
        for (int i = 0; i < 5; ++i) table_->setSlotPlace(i, QRect(QPoint(), sprites_.cardSize()));
        if (settings_.prfAnimationDelay < 0) {
            try {
                settings_.prfAnimationDelay = InitAnimDelay(sprites_, [] { QCoreApplication::processEvents(); });
            } catch (const std::exception& e) {
                showErrorBox(QStringLiteral("Error in InitAnimDelay ") + e.what());
            }
        }
        table_->setHoldColour(fromStoredColour(settings_.prfCardOutlineColor));
        FirstInit();
    });
}

void TessaroWindow::readSettings() {
    records::removeInterruptedStoreSaves(records::kTessaroStore);
    const auto store = records::openSettingsStore(records::kTessaroStore);
    settings_ = records::loadTessaroSettings(*store);
    // A design the card library does not know would leave the backs blank.
    table_->setBackDesign(table::isLibraryBackDesign(settings_.prfPKBackFace) ? settings_.prfPKBackFace
                                                                              : kDefaultBackDesign);
    sound_.setEnabled(settings_.prfSound);
    round_.setAutoDeal(settings_.prfPokerAutoDeal);
    round_.setShowBestPlay(settings_.prfShowPokerPlay);
}

void TessaroWindow::writeSettings() {
    const auto store = records::openSettingsStore(records::kTessaroStore);
    records::saveTessaroSettings(*store, settings_);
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

// The window is exactly as large as the table (and the analysis panel when shown).
void TessaroWindow::fitWindowToContents() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    centralWidget()->adjustSize();
    adjustSize();
    setFixedSize(sizeHint());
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
        const QString background = table::programFile("pics/" + settings_.prfPKBackground);
        if (table::FileExists(background)) {
            QPixmap picture;
            // A picture that does not load leaves the current one.
            if (picture.load(background)) {
                thePic_ = fittedTablePicture(picture);
                table_->setBackground(thePic_);
                AutoSizeToPicture(thePic_);
            }
        }
        advisor_.resetToStripes();
        placeStatusAndPanel();
        show();
        shuffleCards();
        resetGraphics();
        table_->setDeckShown(true);
        round_.newScreen();
        fadeInStatus();
        wait(1000);
        picDeal_Click(3);
    });
}

void TessaroWindow::fadeInStatus() {
    for (int n = 1; n <= 25; ++n) {
        status_->setInk(QColor(10 * n, 7 * n, 8 * n));
        wait(20);
    }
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

void TessaroWindow::picDeal_Click(int index) {
    DrawDealDeck();
    round_.deckClicked(index);
}

void TessaroWindow::picPoker_MouseDown(int index) { round_.toggleHold(index); }

QPoint TessaroWindow::flightStart() const { return table_->deckPlace().topLeft() + QPoint(8, 4); }

void TessaroWindow::prepareFlight() { table_->hideFlyingCard(); }

void TessaroWindow::flyBackToSlot(int slot) {
    AnimateCard(flightStart(), table_->slotPlace(slot).topLeft());
    table_->showBack(slot);
    table_->hideFlyingCard();
}

// A flight keeps a steady pace in time: each pixel of the major axis takes
// one step's time, and frames show where the card is by then.
void TessaroWindow::AnimateCard(QPoint from, QPoint to) {
    try {
        const table::FlightPath path(from, to);
        const double stepSeconds = flightStepSeconds(settings_.prfAnimationDelay) * pacer_.timeScale();
        if (settings_.prfAnimation && stepSeconds > 0 && path.stepCount() > 1) {
            QElapsedTimer clock;
            clock.start();
            for (;;) {
                const int step = 1 + static_cast<int>(clock.nsecsElapsed() / 1e9 / stepSeconds);
                if (step >= path.stepCount()) break;
                table_->showFlyingCard(path.at(step));
                if (!pacer_.frame()) throw poker::RoundAborted();
            }
        }
        table_->showFlyingCard(to);
    } catch (const poker::RoundAborted&) {
        throw;
    } catch (const std::exception& e) {
        showErrorBox(QStringLiteral("Error in AnimateCard  ") + e.what());
    }
}

void TessaroWindow::endFlights() { table_->hideFlyingCard(); }

void TessaroWindow::hideSlot(int slot) { table_->hideSlot(slot); }

bool TessaroWindow::isSlotShown(int slot) const { return table_->isSlotShown(slot); }

void TessaroWindow::showFace(int slot, int card) { table_->showFace(slot, card); }

void TessaroWindow::overlaySlot(int slot) { table_->setOverlay(slot, true); }

void TessaroWindow::setHoldMarks(int slot, bool shown) { table_->setHoldMarks(slot, shown); }

void TessaroWindow::wait(int milliseconds) {
    if (!pacer_.wait(milliseconds)) throw poker::RoundAborted();
}

void TessaroWindow::playSound(std::string_view file) {
    sound_.play(QString::fromUtf8(file.data(), static_cast<int>(file.size())));
}

void TessaroWindow::showCounters(const poker::Counters& counters) { panel_->showCounters(counters); }

void TessaroWindow::showError(const std::string& message) { showErrorBox(QString::fromStdString(message)); }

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
    pacer_.setClosing();  // a hand in its waits is left
    runProcedure("Form_Unload", [&] {
        table::cdtTerm();
        writeSettings();
        hide();
        if (exitDialogEnabled_) {
            ExitDialog exit(sprites_);
            exit.exec();
        }
    });
    event->accept();
    emit programEnded();
}

void TessaroWindow::changeEvent(QEvent* event) {
    // The window keeps the size of its table picture.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        runProcedure("Form_Resize", [&] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
    QMainWindow::changeEvent(event);
}

}  // namespace tutor
