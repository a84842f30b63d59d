#pragma once
// "Statistics...": per game the hands, credits bet and won, the return and
// the mistakes with their cost; the chosen game's rows by the lines of the
// list in force, each line with its hands, mistakes and cost; and the latest
// mistakes, each naming its game and coins, each of which replays its hand.
#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <string>

#include "tutor/TrainerStats.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTableWidget;

namespace tessaro {

// Which rows the table by line shows: one game's (free play), one list's.
struct StatisticsRows {
    std::string gameKey;
    std::string listKey;
    QStringList lines;  // the list's lines, best first; empty while the list is being made
};

class StatisticsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsDialog(QWidget* parent = nullptr);

    void showStats(const tutor::TrainerStats& stats, const StatisticsRows& rows);
    QTableWidget* rowsTable() const { return rows_; }
    QTableWidget* gamesTable() const { return games_; }
    QListWidget* mistakesList() const { return mistakes_; }
    // Asks for the confirmation, then asks the window to reset.
    void confirmReset();

signals:
    void resetConfirmed();
    void replayRequested(const tutor::Mistake& mistake);

private:
    void chooseMistake(QListWidgetItem* item);

    QTableWidget* games_ = nullptr;
    QTableWidget* rows_ = nullptr;
    QLabel* rowsCaption_ = nullptr;
    QListWidget* mistakes_ = nullptr;
    std::deque<tutor::Mistake> shownMistakes_;
    int chosenRow_ = -1;
    QElapsedTimer sinceChosen_;
};

}  // namespace tessaro
