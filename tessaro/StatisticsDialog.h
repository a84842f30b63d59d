#pragma once
// "Statistics...": per game the hands, credits bet and won, the return and
// the mistakes with their cost; per strategy row of the list game its hands
// and mistakes; and the latest mistakes, each of which replays its hand.
#include <QDialog>
#include <QElapsedTimer>

#include "tutor/TrainerStats.h"

class QListWidget;
class QListWidgetItem;
class QTableWidget;

namespace tessaro {

class StatisticsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsDialog(QWidget* parent = nullptr);

    void showStats(const tutor::TrainerStats& stats);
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
    QListWidget* mistakes_ = nullptr;
    std::deque<tutor::Mistake> shownMistakes_;
    int chosenRow_ = -1;
    QElapsedTimer sinceChosen_;
};

}  // namespace tessaro
