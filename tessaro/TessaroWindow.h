#pragma once
// The main window of Tessaro: the table with the five card slots and the
// Deck, the strategy panel, the status bar and the menus. It shows the hand's
// course, animating the round's events, and hands clicks and keys to the
// round as its commands.
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "cardkit/SoundPlayer.h"
#include "poker/PokerRound.h"
#include "store/SaveNotices.h"
#include "tessaro/AnimationQueue.h"
#include "tessaro/CardSprites.h"
#include "tessaro_files/TessaroSettings.h"
#include "tutor/Advisor.h"
#include "tutor/StrategyList.h"
#include "tutor/TrainerStats.h"

class QAction;
class QActionGroup;

namespace tutor {
class PracticeSession;
}

namespace tessaro {

class AnalysisPanel;
class HandAnalyzerDialog;
class MultiHandPanel;
class PracticeSummaryDialog;
class OptionsDialog;
class PayTableEditor;
class PayTablePanel;
class StatisticsDialog;
class PokerTableView;
class ScaledView;
class SessionReportDialog;
class StatusStrip;
class StrategyListDialog;
class StrategyListLoader;
class StrategyPanel;

class TessaroWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit TessaroWindow(QWidget* parent = nullptr);
    ~TessaroWindow() override;

    // Reads the settings, calibrates the flight speed on the first start and
    // opens the first poker screen, which deals the first hand.
    void loadAndStart();

    // Scales every pause, card flight and count-up; 0 makes them instant. Tests use it.
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // The table is still showing what the round did.
    bool isAnimating() const { return animations_.isBusy(); }
    // The exit offer after closing; tests turn it off.
    void setExitDialogEnabled(bool on) { exitDialogEnabled_ = on; }

    // Commands, as the menus, clicks and keys give them.
    void initPokerScreen();
    // The Deck: the draw when a hand is open, else the deal.
    void pressDeck(poker::DeckRequest request);
    void toggleHold(int slot);
    // "Options...": shown modeless; every change applies at once and is stored.
    OptionsDialog* showOptions();
    // "Statistics...": shown modeless.
    StatisticsDialog* showStatistics();
    // "Analyze a Hand...": the current game at the coins bet, the hand on the table offered.
    HandAnalyzerDialog* showHandAnalyzer();
    // "Session Report...": this session's figures, misplays and costliest lines.
    SessionReportDialog* showSessionReport();
    // "Practice": drills of the player's weak lines. Ending it shows the session's summary.
    // A hand in play is given up only when the player agrees.
    void startPractice();
    PracticeSummaryDialog* endPractice();
    // "Strategy List...": the taught list with its print and export.
    StrategyListDialog* showStrategyList();
    // "Pay Tables...": a table saved there becomes a game, chosen at once.
    PayTableEditor* showPayTableEditor();
    // The list the tutor teaches in the game of the hand on the table (between
    // hands the chosen game's); null while it is being made.
    const tutor::StrategyList* taughtList() const;
    bool isPractising() const { return practice_ != nullptr; }
    QAction* practiceAction() const { return practiceAction_; }
    const tutor::TrainerStats& stats() const { return stats_; }

    poker::PokerRound& round() { return round_; }
    tutor::Advisor& advisor() { return advisor_; }
    PokerTableView* table() const { return table_; }
    StrategyPanel* strategyPanel() const { return panel_; }
    StatusStrip* statusStrip() const { return status_; }
    AnalysisPanel* analysisPanel() const { return analysis_; }
    // The hands after the first and the tally of their pays, shown while several hands are played.
    MultiHandPanel* multiHandPanel() const { return multiHand_; }
    // "Hands": the hands played from each deal, from the next deal on; stored at once.
    void chooseHands(int hands);
    QAction* handsAction(int hands) const;
    PayTablePanel* payTable() const { return payTable_; }
    // The table shown scaled to the window.
    ScaledView* scaledView() const { return scaledView_; }
    QAction* analysisAction() const { return analysisAction_; }
    const tessaro_files::TessaroSettings& settings() const { return settings_; }

signals:
    // The exit offer is over: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void applySettings();
    void takeOptions(const tessaro_files::TessaroSettings& chosen);
    QString backgroundFile();
    void showPayTable(poker::GameId game, int coins);
    void showHandGame();
    poker::GameId shownGame() const;
    int shownCoins() const;
    const tutor::StrategyList* listOf(poker::GameId game) const;
    void lightPayRow(int payLine, int credits);
    poker::GameId currentGame() const;
    // The round's events: what they record happens at once, what they show
    // is queued for the table.
    void showRoundEvents();
    void showRoundEvent(const poker::RoundEvent& event);
    void showDealtCard(int slot);
    void showCardsTurned(const poker::RoundEvent& event);
    void showPayout(const poker::RoundEvent& event);
    void showOtherHand(const poker::RoundEvent& event);
    void showTally(const poker::RoundEvent& event);
    // The panel of further hands shows while `hands` are played; the window follows its size.
    void showHandCount(int hands);
    // A deal (or a draw) through the round; a deal the credit meter cannot take is explained.
    void dealOrDraw(poker::DeckRequest request);
    void tellIfRefused(const poker::CommandResult& result);
    void clearTable();
    bool completeCountUp();
    // The hand on the table is given up at once, its animations stopped.
    void giveUpHand();
    bool isHandInPlay() const;
    void dealReplay(const tutor::Mistake& mistake, poker::GameId game);
    double waitShare() const;
    int pacedMs(int milliseconds) const;
    void explain(const tutor::HoldJudgement& judgement);
    void showNextStep();
    double paceShare() const;
    void buildKeys();
    void readSettings();
    void writeSettings();
    void tellIfNotSaved(const store::SaveResult& result, const QString& what);
    void AutoSizeToPicture(const QPixmap& picture);
    void placeStatusAndPanel();
    void fitWindowToContents();
    void FirstInit();
    void resetGraphics();
    void DrawDealDeck();
    void shuffleCards();
    void fadeInStatus();
    void addFlight(QPoint from, QPoint to);
    void showAnalysis(bool shown);
    void openCasinoPage();
    void showHelp();
    void showAbout();
    QPoint flightStart() const;

    tessaro_files::TessaroSettings settings_;
    CardSprites sprites_;
    double timeScale_ = 1.0;
    AnimationQueue animations_;
    cardkit::SoundPlayer sound_;
    PokerTableView* table_ = nullptr;
    StrategyPanel* panel_ = nullptr;
    StatusStrip* status_ = nullptr;
    AnalysisPanel* analysis_ = nullptr;
    MultiHandPanel* multiHand_ = nullptr;
    QActionGroup* handsChoice_ = nullptr;
    PayTablePanel* payTable_ = nullptr;
    poker::GameId payTableGame_ = poker::kDefaultGame;  // the table shown
    int payTableCoins_ = 0;
    ScaledView* scaledView_ = nullptr;
    QPointer<OptionsDialog> options_;
    void recordHand();
    bool handCounted_ = false;  // the hand on the table is in the statistics
    void recordMistake(const tutor::HoldJudgement& judgement);
    void saveStatistics();
    void replay(tutor::Mistake mistake);
    std::string gameKey() const;
    QString handNote_;
    tutor::TrainerStats stats_;
    QString statsPath_;
    store::SaveNotices saveNotices_;
    QPointer<StatisticsDialog> statsDialog_;  // what the finished hand taught or won, kept until the next deal
    QAction* analysisAction_ = nullptr;
    // The list in force for the hand's game and the line of the dealt hand in it.
    tutor::JudgedLine judgedLineOfDeal() const;
    void updateStatisticsDialog();
    void applyStrategyList();
    StrategyListLoader* lists_ = nullptr;
    void planPracticeDeal();
    void beginPractice();
    std::unique_ptr<tutor::PracticeSession> practice_;
    QAction* practiceAction_ = nullptr;
    tutor::Advisor advisor_;
    poker::PokerRound round_;
    QPixmap thePic_;
    bool firstInitDone_ = false;
    bool exitDialogEnabled_ = true;
    bool unloading_ = false;
};

}  // namespace tessaro
