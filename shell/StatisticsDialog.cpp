/*
 * Builds the statistics dialog. A combo box offers every variant and difficulty pair, a grid of
 * labels shows that pair's figures, and a line chart plots its running score over the recent
 * hands. The combo box index is used directly as a position in kAllKeys, so the items must be
 * added in that list's order. showFigures reads the shared Statistics again and refills the labels
 * and the chart each time the selection changes and after a reset. Reset clears every pair, calls
 * the save callback and then redraws.
 */
#include "shell/StatisticsDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "cardkit/LocaleNumbers.h"
#include "play/OptionNames.h"
#include "shell/RulesText.h"

namespace shell {

namespace {

// Pairs every variant with every difficulty, variant first: with variants v0, v1 and difficulties
// d0, d1, the order is (v0,d0), (v0,d1), (v1,d0), (v1,d1). The combo box items follow this order,
// so an item's index is its key's position here.
const std::vector<play::StatisticsKey> kAllKeys = [] {
    std::vector<play::StatisticsKey> keys;
    for (play::Variant variant : play::kVariants) {
        for (play::Difficulty difficulty : play::kDifficulties) keys.push_back({variant, difficulty});
    }
    return keys;
}();

// One row of the figures grid. name becomes the label's object name "lbl_<name>" and its key in
// figures_, caption is translated when the row is built, and text formats the value from a
// statistics line.
struct Figure {
    const char* name;
    const char* caption;
    std::function<QString(const play::StatisticsLine&)> text;
};

// Integers are written with the locale's digit grouping.
QString count(int64_t value) { return cardkit::localInteger(value); }

// Built once, on first use. Its order is the grid's row order, and both the constructor and
// showFigures walk it, so each name is looked up in figures_ under the same name it was inserted
// with.
const std::vector<Figure>& figureList() {
    static const std::vector<Figure> figures = {
        {"handsPlayed", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Hands played"),
         [](auto& s) { return count(s.handsPlayed); }},
        {"handsWon", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Hands won"),
         [](auto& s) { return count(s.handsWon); }},
        {"gins", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Gins"), [](auto& s) { return count(s.gins); }},
        {"knocks", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Knocks"), [](auto& s) { return count(s.knocks); }},
        {"undercutsGiven", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Undercuts given"),
         [](auto& s) { return count(s.undercutsGiven); }},
        {"undercutsSuffered", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Undercuts suffered"),
         [](auto& s) { return count(s.undercutsSuffered); }},
        {"pointsFor", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Points for"),
         [](auto& s) { return count(s.pointsFor); }},
        {"pointsAgainst", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Points against"),
         [](auto& s) { return count(s.pointsAgainst); }},
        {"average", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Average points per hand"),
         [](auto& s) { return cardkit::localNumber(s.averagePointsPerHand(), 1); }},
        {"matchesWon", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Matches won"),
         [](auto& s) { return count(s.matchesWon); }},
        {"matchesLost", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Matches lost"),
         [](auto& s) { return count(s.matchesLost); }},
        {"longestStreak", QT_TRANSLATE_NOOP("shell::StatisticsDialog", "Longest winning streak"),
         [](auto& s) { return count(s.longestStreak); }},
    };
    return figures;
}

}  // namespace

QString statisticsKeyName(const play::StatisticsKey& key) {
    // Joins the variant title and the difficulty title with a comma.
    return QString("%1, %2").arg(variantTitle(key.variant), difficultyTitle(play::difficultyName(key.difficulty)));
}

StatisticsDialog::StatisticsDialog(play::Statistics& statistics, const play::StatisticsKey& shown,
                                   const QString& player, std::function<void()> save, QWidget* parent)
    : QDialog(parent), statistics_(statistics), player_(player), save_(std::move(save)) {
    setObjectName("frmStatistics");
    setWindowTitle(tr("Statistics - ") + player);
    auto* layout = new QVBoxLayout(this);

    keys_ = new QComboBox;
    keys_->setObjectName("cboRules");
    keys_->setAccessibleName(tr("Rules and opponent"));
    for (const play::StatisticsKey& key : kAllKeys) keys_->addItem(statisticsKeyName(key));
    // A shown key that is not in kAllKeys falls back to the first item.
    const auto current = std::find(kAllKeys.begin(), kAllKeys.end(), shown);
    keys_->setCurrentIndex(current == kAllKeys.end() ? 0 : static_cast<int>(current - kAllKeys.begin()));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Rules and opponent:")));
    top->addWidget(keys_, 1);
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    int row = 0;
    for (const Figure& figure : figureList()) {
        auto* value = new QLabel;
        value->setObjectName(QString("lbl_") + figure.name);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The caption is stored untranslated in figureList and translated here, in this class's
        // context.
        grid->addWidget(new QLabel(tr(figure.caption)), row, 0);
        grid->addWidget(value, row++, 1);
        figures_.insert(figure.name, value);
    }
    // An empty stretching row below the last figure keeps the rows packed at the top when the
    // chart makes the dialog taller.
    grid->setRowStretch(row, 1);
    body->addLayout(grid);

    series_ = new QLineSeries;
    auto* chart = new QChart;
    chart->addSeries(series_);
    chart->legend()->hide();
    chart->setTitle(tr("Running score over the last %1 hands").arg(play::kChartHands));
    auto* xAxis = new QValueAxis;
    auto* yAxis = new QValueAxis;
    xAxis->setLabelFormat("%d");
    yAxis->setLabelFormat("%d");
    // Both axes are added to the chart before the series attaches to them, because attachAxis
    // needs axes that already belong to the chart.
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series_->attachAxis(xAxis);
    series_->attachAxis(yAxis);
    chartView_ = new QChartView(chart);
    chartView_->setObjectName("chartRunningScore");
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(420, 280);
    chartView_->setAccessibleName(tr("Running score chart"));
    chartView_->setAccessibleDescription(tr("Your running score after each of the latest hands."));
    body->addWidget(chartView_, 1);
    layout->addLayout(body);

    auto* reset = new QPushButton(tr("Reset"));
    reset->setObjectName("cmdReset");
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName("cmdClose");
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // The current index was set before this connection exists, so the explicit showFigures call
    // below fills the dialog for the first key.
    connect(keys_, &QComboBox::currentIndexChanged, this, [this] { showFigures(); });
    connect(reset, &QPushButton::clicked, this, &StatisticsDialog::resetStatistics);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    showFigures();
}

play::StatisticsKey StatisticsDialog::shownKey() const {
    // An index of -1, meaning no current item, is clamped to 0.
    return kAllKeys[static_cast<std::size_t>(std::max(0, keys_->currentIndex()))];
}

QList<QPointF> StatisticsDialog::chartPoints() const { return series_->points(); }

void StatisticsDialog::showFigures() {
    const play::StatisticsLine line = statistics_.line(shownKey());
    for (const Figure& figure : figureList()) figures_.value(figure.name)->setText(figure.text(line));

    // Starts at the origin. Each hand appends (count of points so far, running total), so x counts
    // hands from 1. For example, recentHands {25, -10, 30} gives (0,0), (1,25), (2,15), (3,45).
    QList<QPointF> points{{0, 0}};
    int running = 0;
    for (const int score : line.recentHands) {
        running += score;
        points.append(QPointF(points.size(), running));
    }
    series_->replace(points);
    // The origin point keeps the list non-empty, so low and high always point at an element.
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.y() < b.y(); });
    auto* chart = chartView_->chart();
    // The constructor added exactly one horizontal and one vertical QValueAxis, so first() returns
    // the axis made there.
    auto* horizontal = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
    // The x range always spans at least 0 to 10. Three hands still show 0 to 10, while 41 points
    // show 0 to 40.
    horizontal->setRange(0, static_cast<double>(std::max<qsizetype>(10, points.size() - 1)));
    horizontal->applyNiceNumbers();
    // A little room above and below, and never a flat range.
    auto* vertical = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
    // For example, a lowest value of -5 and a highest of 45 give -15 to 55, and an all-zero line
    // gives -10 to 10.
    vertical->setRange(std::min(-10.0, low->y() - 10), std::max(10.0, high->y() + 10));
    vertical->applyNiceNumbers();
}

void StatisticsDialog::resetStatistics() {
    // No is the default button, so Enter or Escape leaves the statistics untouched.
    const auto answer = QMessageBox::question(
        this, tr("Reset statistics"),
        tr("Reset all statistics of %1?\nEvery figure of every variant starts again at 0.").arg(player_),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    // This clears every variant and difficulty, not only the one shown, then saves if a callback
    // was given and redraws the current key.
    statistics_.reset();
    if (save_) save_();
    showFigures();
}

}  // namespace shell
