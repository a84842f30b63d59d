/*
 * Shows the trainer's statistics in three parts: a table of every game, a table of one game's
 * results by strategy line, and a list of recent mistakes. The constructor only builds the empty
 * widgets; showStats fills all three from a TrainerStats and a StatisticsRows choice, and must be
 * called again to refresh them. It keeps a copy of the listed mistakes in shownMistakes_, so a
 * chosen list row maps back to its Mistake by index and is emitted as replayRequested. The Reset
 * button goes through a confirmation and only emits resetConfirmed; the receiver of that signal
 * does the clearing.
 */
#include "tessaro/StatisticsDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "cardkit/LocaleNumbers.h"
#include "poker/Category.h"
#include "poker/Games.h"
#include "poker/PokerHand.h"
#include "tessaro/ScreenFit.h"
#include "tutor/HoldJudgement.h"

namespace tessaro {
namespace {

// A key that names no game is shown as it stands, without the practice suffix.
QString gameTitle(const std::string& key) {
    const auto game = poker::gameFromKey(tutor::gameOfKey(key));
    if (!game) return QString::fromStdString(key);
    const auto title = poker::gameInfo(*game).title;
    const QString text = QString::fromUtf8(title.data(), static_cast<int>(title.size()));
    return tutor::isPracticeKey(key) ? QObject::tr("%1 (practice)").arg(text) : text;
}

QString cardsText(const tutor::Mistake& m, unsigned mask) {
    return QString::fromStdString(tutor::heldCardsText(poker::handFromValues(m.dealt), mask));
}

// Each hold is followed by its value to four decimals.
QString mistakeText(const tutor::Mistake& m) {
    QString coins = m.coins == 1 ? QObject::tr("1 coin") : QObject::tr("%1 coins").arg(m.coins);
    if (m.hands > 1) coins = QObject::tr("%1 on %2 hands").arg(coins).arg(m.hands);
    return QObject::tr("%1, %2: %3  \u2014  held %4 (%5)  \u2014  best %6 (%7)")
        .arg(gameTitle(m.game), coins, cardsText(m, 0x1F), cardsText(m, m.heldMask))
        .arg(m.heldValue, 0, 'f', 4)
        .arg(cardsText(m, m.bestMask))
        .arg(m.bestValue, 0, 'f', 4);
}

// Cells are enabled and selectable but not editable, so both tables are read-only.
void setCell(QTableWidget* table, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, column, item);
}

}  // namespace

StatisticsDialog::StatisticsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmStatistics");
    setWindowTitle(tr("Statistics"));
    games_ = new QTableWidget(0, 7);
    games_->setObjectName("tblGames");
    games_->setAccessibleName(tr("Games"));
    games_->setHorizontalHeaderLabels(
        {tr("Game"), tr("Hands"), tr("Bet"), tr("Won"), tr("Return"), tr("Mistakes"), tr("Cost")});
    // Every column fits its contents except the game name, which takes the spare width.
    games_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    games_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    rows_ = new QTableWidget(0, 3);
    rows_->setObjectName("tblRows");
    rows_->setAccessibleName(tr("Strategy lines"));
    rows_->setHorizontalHeaderLabels({tr("Hands"), tr("Mistakes"), tr("Cost")});
    rows_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mistakes_ = new QListWidget;
    mistakes_->setObjectName("lstMistakes");
    mistakes_->setAccessibleName(tr("Latest mistakes"));
    mistakes_->setAccessibleDescription(tr("Select one to play its hand again."));
    // Only the player's choice replays: a click or Enter on a row. The list
    // taking focus, or the dialog coming to the front, moves no choice.
    connect(mistakes_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseMistake(item); });
    connect(mistakes_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { chooseMistake(item); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* reset = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
    reset->setObjectName("cmdReset");
    connect(reset, &QPushButton::clicked, this, [this] { confirmReset(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(games_);
    rowsCaption_ = new QLabel;
    rowsCaption_->setObjectName("lblRows");
    column->addWidget(rowsCaption_);
    column->addWidget(rows_);
    column->addWidget(new QLabel(tr("Latest mistakes (select one to play its hand again):")));
    column->addWidget(mistakes_);
    column->addWidget(buttons);
    fitToScreen(this, QSize(720, 640));
}

void StatisticsDialog::showStats(const tutor::TrainerStats& stats, const StatisticsRows& shown) {
    // Rows are written in the order stats.games() iterates, one per game key.
    games_->setRowCount(static_cast<int>(stats.games().size()));
    int row = 0;
    for (const auto& [key, g] : stats.games()) {
        setCell(games_, row, 0, gameTitle(key));
        setCell(games_, row, 1, cardkit::localInteger(g.hands));
        setCell(games_, row, 2, cardkit::localInteger(g.creditsBet));
        setCell(games_, row, 3, cardkit::localInteger(g.creditsWon));
        setCell(games_, row, 4, cardkit::localPercent(100.0 * g.returnRate(), 2));
        setCell(games_, row, 5, cardkit::localInteger(g.mistakes));
        setCell(games_, row, 6, cardkit::localNumber(g.mistakeCost, 2));
        ++row;
    }
    // Every line of the list, and any line played beyond it (a list made anew may be shorter).
    const auto game = stats.games().find(shown.gameKey);
    // A game with no record shows an all-zero table instead of failing the lookup.
    const tutor::ListRows& rows = game != stats.games().end() ? game->second.rowsOf(shown.listKey) : tutor::ListRows{};
    int count = static_cast<int>(std::min<qsizetype>(shown.lines.size(), tutor::kMostStrategyRows));
    for (int i = 0; i < tutor::kMostStrategyRows; ++i)
        if (rows[i].hands > 0 || rows[i].mistakes > 0) count = std::max(count, i + 1);
    rowsCaption_->setText(
        tr("%1, %2 list, by strategy line:").arg(gameTitle(shown.gameKey), QString::fromStdString(shown.listKey)));
    rows_->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const QString text = i < shown.lines.size() ? shown.lines[i] : tr("Line %1").arg(i + 1);
        rows_->setVerticalHeaderItem(i, new QTableWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(text)));
        setCell(rows_, i, 0, cardkit::localInteger(rows[i].hands));
        setCell(rows_, i, 1, cardkit::localInteger(rows[i].mistakes));
        setCell(rows_, i, 2, cardkit::localNumber(rows[i].mistakeCost, 2));
    }
    // The copy keeps the list's row indices matching their Mistakes even if stats changes later.
    shownMistakes_ = stats.mistakes();
    // The list's signals are blocked while it is cleared and refilled.
    const QSignalBlocker quiet(mistakes_);
    mistakes_->clear();
    for (const tutor::Mistake& m : shownMistakes_) mistakes_->addItem(mistakeText(m));
}

void StatisticsDialog::chooseMistake(QListWidgetItem* item) {
    const int row = mistakes_->row(item);
    // Ignores an item that is not in the list or has no matching Mistake.
    if (row < 0 || row >= static_cast<int>(shownMistakes_.size())) return;
    // A double click clicks and activates the row: one choice.
    const bool again =
        row == chosenRow_ && sinceChosen_.isValid() && sinceChosen_.elapsed() < QApplication::doubleClickInterval();
    chosenRow_ = row;
    sinceChosen_.start();
    if (again) return;
    // Copied before the emit, so the argument stays valid if a slot calls showStats and replaces
    // shownMistakes_.
    const tutor::Mistake chosen = shownMistakes_[row];
    emit replayRequested(chosen);
}

void StatisticsDialog::confirmReset() {
    // No is the default: one Enter must not wipe the record.
    const auto answer =
        QMessageBox::question(this, tr("Reset statistics"), tr("Forget every hand and mistake recorded so far?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Only Yes emits; No, or closing the box, does nothing.
    if (answer == QMessageBox::Yes) emit resetConfirmed();
}

}  // namespace tessaro
