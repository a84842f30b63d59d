#include "shell/MatchKeeper.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include "play/HandReview.h"
#include "play/MatchMistakes.h"
#include "records/MatchFile.h"
#include "records/PlayerRecord.h"
#include "records/StatisticsFile.h"
#include "records/VellacardSettings.h"
#include "shell/MainWindow.h"
#include "shell/MatchOverDialog.h"
#include "shell/ScoreSheet.h"
#include "shell/StatisticsDialog.h"
#include "shell/TableOverlays.h"
#include "table/GinTableWidget.h"
#include "table/QtTableView.h"

namespace shell {

namespace {

// An unreadable file goes aside before a fresh one is written over it.
void reportUnreadable(QWidget* parent, const QString& path, const QString& what, const QString& fresh) {
    const QString backup = store::keepAsBackup(path);
    const QString kept = backup.isEmpty() ? QString("It could not be kept aside and will be replaced.")
                                          : "The unreadable file is kept as " + QFileInfo(backup).fileName() + ".";
    QMessageBox::warning(
        parent, "Vellacard",
        "Your saved " + what + " could not be read (" + QFileInfo(path).fileName() + "), so " + fresh + ".\n" + kept);
}

}  // namespace

MatchKeeper::MatchKeeper(MainWindow& window, const QString& dataFolder, const QString& player, QObject* parent)
    : QObject(parent),
      window_(window),
      player_(player),
      matchPath_(records::playerFilePath(dataFolder, player, records::kMatchFileName)),
      statisticsPath_(records::playerFilePath(dataFolder, player, records::kStatisticsFileName)) {
    sheet_ = new ScoreSheet(&window.tableWidget());
    loadFiles();
    // The window may outlive the keeper: a hand that ends after it is gone counts nowhere.
    window.game().setResultListener([self = QPointer<MatchKeeper>(this)](const rules::HandResult& result) {
        if (self) self->countHand(result);
    });
    connect(&window, &MainWindow::settingsApplied, this, &MatchKeeper::showSheet);
    connect(&window, &MainWindow::tableLaidOut, this, &MatchKeeper::showSheet);
    connect(&window.tableWidget(), &table::GinTableWidget::layoutChanged, this, &MatchKeeper::showSheet);
    if (QAction* item = window.action("mnuStatistics")) {
        connect(item, &QAction::triggered, this, &MatchKeeper::showStatistics);
    }
    showSheet();
}

// The window may already be gone; the sheet went with it then.
MatchKeeper::~MatchKeeper() { delete sheet_.data(); }

void MatchKeeper::loadFiles() {
    std::vector<play::MatchLine> lines;
    loaded_.match = records::loadMatch(matchPath_, lines);
    match_ = play::Match(lines);
    loaded_.statistics = records::loadStatistics(statisticsPath_, statistics_);
    if (loaded_.match == store::FileLoad::Unreadable) {
        reportUnreadable(&window_, matchPath_, "match", "a new match starts");
    }
    if (loaded_.statistics == store::FileLoad::Unreadable) {
        reportUnreadable(&window_, statisticsPath_, "statistics", "they start again at 0");
    }
    // A finished match was already counted when its last hand ended.
    if (match_.isOver()) match_ = play::Match();
}

play::StatisticsKey MatchKeeper::currentKey() const {
    const play::GinOptions& options = window_.game().options();
    return {options.variant, options.difficulty};
}

void MatchKeeper::countHand(const rules::HandResult& result) {
    if (!result.scored) return;
    statistics_.recordHand(currentKey(), result);
    saveStatistics();
    if (!window_.settings().matchPlay || !match_.record(result)) return;
    const bool undercut = result.end == rules::HandEnd::Undercut && result.knocker == rules::Side::Player;
    matchHands_.push_back({window_.game().moves(), window_.game().handSerial(), undercut});
    saveMatch(match_.lines());
    sheet_->setLines(match_.lines());
    if (match_.isOver()) matchOver();
}

void MatchKeeper::matchOver() {
    if (matchOverPending_) return;
    matchOverPending_ = true;
    const play::MatchSummary summary = *match_.summary();
    statistics_.recordMatch(currentKey(), summary.winner == rules::Side::Player);
    saveStatistics();
    // Settled and counted: a program closed before the dialog is answered
    // starts a fresh match next time.
    saveMatch({});
    showMatchOverWhenIdle(summary);
}

// Runs the action from the event loop once the table has played every step
// of the hand's own end (sounds, waits, flights), never inside the game's
// procedures nor inside the table's.
void MatchKeeper::whenTableIdle(std::function<void()> action) {
    QTimer::singleShot(0, this, [this, action = std::move(action)]() mutable {
        window_.tableView().whenIdle([keeper = QPointer<MatchKeeper>(this), action = std::move(action)] {
            if (keeper) QTimer::singleShot(0, keeper.data(), action);
        });
    });
}

void MatchKeeper::showMatchOverWhenIdle(const play::MatchSummary& summary) {
    whenTableIdle([this, summary] {
        // A window closed meanwhile shows nothing; the match was settled already.
        if (window_.isVisible()) {
            // The reviews of the match's hands, once, as the match ends.
            std::vector<std::vector<play::ReviewEntry>> reviews;
            for (const CountedHand& hand : matchHands_) reviews.push_back(play::reviewHand(hand.moves, hand.undercut));
            const play::MatchMistakes mistakes = play::matchMistakes(reviews);
            MatchOverDialog dialog(summary, &window_, &mistakes);
            // Over the Deck and the Reject stack, clear of the panel, the sheet and the hands.
            dialog.followRoom([this] {
                const table::GinTableWidget& table = window_.tableWidget();
                const QRect room = table.tableToWidget(window_.overlayPlaces().matchOver);
                return MatchOverDialog::Room{QRect(table.mapToGlobal(room.topLeft()), room.size()), table.tableScale()};
            });
            dialog.exec();
        }
        startNewMatch();
    });
}

void MatchKeeper::startNewMatch() {
    matchOverPending_ = false;
    matchHands_.clear();
    match_ = play::Match();
    sheet_->setLines(match_.lines());
}

void MatchKeeper::showSheet() {
    if (!sheet_) return;
    sheet_->setLines(match_.lines());
    // It stands beside the result panel, between the hands, scaled with the table.
    const table::GinTableWidget& table = window_.tableWidget();
    sheet_->place(table.tableToWidget(window_.overlayPlaces().scoreSheet));
    sheet_->setVisible(window_.settings().matchPlay);
    // Under the score panel, which must stay clickable when it shows.
    sheet_->lower();
}

void MatchKeeper::saveStatistics() {
    const store::SaveResult saved = records::saveStatistics(statisticsPath_, statistics_);
    if (!saved.ok()) window_.showStatus("Your statistics could not be saved.");
    tellIfNotSaved(saved, "statistics");
}

void MatchKeeper::saveMatch(const std::vector<play::MatchLine>& lines) {
    tellIfNotSaved(records::saveMatch(matchPath_, lines), "match");
}

// The figures stay in memory and the next counted hand saves them again; the
// player is told once per file, not after every hand.
void MatchKeeper::tellIfNotSaved(const store::SaveResult& result, const QString& what) {
    const QString message = saveNotices_.messageFor(result, what);
    if (!message.isEmpty()) tellWhenIdle(message);
}

// Like the match-over dialog, the message waits for the hand's own end.
void MatchKeeper::tellWhenIdle(const QString& message) {
    whenTableIdle([this, message] {
        if (window_.isVisible()) QMessageBox::warning(&window_, "Vellacard", message);
    });
}

void MatchKeeper::showStatistics() {
    StatisticsDialog dialog(
        statistics_, currentKey(), player_, [this] { saveStatistics(); }, &window_);
    dialog.exec();
}

}  // namespace shell
