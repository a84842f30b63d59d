#pragma once
// "Statistics" of the Game menu: the player's figures for one rule variant
// and difficulty at a time, a chart of the running score over the last
// hands, and "Reset", which asks first and then clears every figure.
#include <QDialog>
#include <QMap>
#include <functional>

#include "play/Statistics.h"

class QComboBox;
class QLabel;
class QChartView;
class QLineSeries;

namespace shell {

// The name a variant and difficulty go by in the dialog: "Standard, Classic".
QString statisticsKeyName(const play::StatisticsKey& key);

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // `save` stores the statistics after a reset; `shown` is chosen first.
    StatisticsDialog(play::Statistics& statistics, const play::StatisticsKey& shown, const QString& player,
                     std::function<void()> save, QWidget* parent = nullptr);

    // The variant and difficulty on show, and the chart's points (hand number,
    // running score) for tests and the screenshot.
    play::StatisticsKey shownKey() const;
    QList<QPointF> chartPoints() const;

    // Asks "Reset all statistics of <player>?"; Yes clears and saves.
    void resetStatistics();

private:
    void showFigures();

    play::Statistics& statistics_;
    QString player_;
    std::function<void()> save_;
    QComboBox* keys_ = nullptr;
    QMap<QString, QLabel*> figures_;
    QChartView* chartView_ = nullptr;
    QLineSeries* series_ = nullptr;
};

}  // namespace shell
