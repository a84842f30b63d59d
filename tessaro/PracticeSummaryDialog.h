#pragma once
// The end of a practice session: the hands played (and how many were drills
// of the weak lines), the mistakes by strategy line, and what they cost per
// hundred hands, and every hand missed with the best play and its cost.
#include <QDialog>

#include "tutor/PracticeSession.h"

class QLabel;
class QListWidget;
class QTableWidget;

namespace tessaro {

class PracticeSummaryDialog final : public QDialog {
    Q_OBJECT
public:
    PracticeSummaryDialog(const tutor::PracticeSummary& summary, const tutor::StrategyList* list,
                          QWidget* parent = nullptr);

    QLabel* handsValue() const { return hands_; }
    QLabel* mistakesValue() const { return mistakes_; }
    QLabel* costValue() const { return cost_; }
    QTableWidget* linesTable() const { return lines_; }
    QListWidget* missedList() const { return missed_; }

private:
    QLabel* hands_ = nullptr;
    QLabel* mistakes_ = nullptr;
    QLabel* cost_ = nullptr;
    QTableWidget* lines_ = nullptr;
    QListWidget* missed_ = nullptr;
};

}  // namespace tessaro
