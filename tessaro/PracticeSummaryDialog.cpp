/*
 * Shows the results of a practice session. Three figures come first: hands, mistakes and cost per
 * 100 hands. Below them are a read-only table of strategy lines with their tallies and a list of
 * the hands missed, each with its held and best cards. Everything is built once from the summary
 * given, and nothing updates afterwards. The strategy list may be null, and then every line reads
 * "Outside the list".
 */
#include "tessaro/PracticeSummaryDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "cardkit/LocaleNumbers.h"
#include "poker/PokerHand.h"
#include "tessaro/ScreenFit.h"
#include "tutor/HoldJudgement.h"

namespace tessaro {
namespace {

enum Column { kLineColumn, kHandsColumn, kMistakesColumn, kCostColumn, kColumnCount };

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    // Without ItemIsEditable a cell can be selected but never edited.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QString lineName(const tutor::StrategyList* list, int line) {
    // A null list, or an index outside it such as -1, reads as outside the list.
    if (!list || line < 0 || line >= static_cast<int>(list->lines.size()))
        return QCoreApplication::translate("tessaro::PracticeSummaryDialog", "Outside the list");
    // Lines are numbered from 1. simplified folds newlines and runs of spaces into single spaces,
    // so a line fits in one cell.
    return QStringLiteral("%1. %2").arg(line + 1).arg(QString::fromStdString(list->lines[line].text).simplified());
}

QLabel* figure(const QString& name) {
    auto* l = new QLabel;
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

PracticeSummaryDialog::PracticeSummaryDialog(const tutor::PracticeSummary& summary, const tutor::StrategyList* list,
                                             QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmPracticeSummary");
    setWindowTitle(tr("Practice Summary"));

    hands_ = figure("lblPracticeHands");
    hands_->setText(tr("%1 (%2 drilled from your weak lines)").arg(summary.hands).arg(summary.drilledHands));
    mistakes_ = figure("lblPracticeMistakes");
    mistakes_->setText(QString::number(summary.mistakes));
    cost_ = figure("lblCostPerHundred");
    cost_->setText(tr("%1 credits").arg(cardkit::localNumber(summary.costPerHundredHands(), 2)));
    auto* form = new QFormLayout;
    form->addRow(tr("Hands:"), hands_);
    form->addRow(tr("Mistakes:"), mistakes_);
    form->addRow(tr("Cost per 100 hands:"), cost_);

    // The costliest lines first, then the ones most played.
    std::vector<std::pair<int, tutor::LineTally>> rows(summary.byLine.begin(), summary.byLine.end());
    // Ties on both cost and hands keep the order of byLine, since the sort is stable. Example: the
    // tallies 3.0/10, 3.0/25 and 5.0/2 come out as 5.0/2, then 3.0/25, then 3.0/10.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.second.cost != b.second.cost) return a.second.cost > b.second.cost;
        return a.second.hands > b.second.hands;
    });
    lines_ = new QTableWidget(static_cast<int>(rows.size()), kColumnCount);
    lines_->setObjectName("tblPracticeLines");
    lines_->setAccessibleName(tr("Mistakes by strategy line"));
    lines_->setHorizontalHeaderLabels({tr("Strategy line"), tr("Hands"), tr("Mistakes"), tr("Cost")});
    lines_->verticalHeader()->hide();
    lines_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The line column takes all the width left over; the number columns fit their contents.
    lines_->horizontalHeader()->setSectionResizeMode(kLineColumn, QHeaderView::Stretch);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const auto& [line, tally] = rows[row];
        lines_->setItem(row, kLineColumn, cell(lineName(list, line), false));
        lines_->setItem(row, kHandsColumn, cell(QString::number(tally.hands), true));
        lines_->setItem(row, kMistakesColumn, cell(QString::number(tally.mistakes), true));
        lines_->setItem(row, kCostColumn, cell(cardkit::localNumber(tally.cost, 2), true));
    }

    missed_ = new QListWidget;
    missed_->setObjectName("lstMissed");
    missed_->setAccessibleName(tr("Hands missed"));
    for (const tutor::PracticeSummary::Missed& m : summary.missed) {
        const poker::PokerHand hand = poker::handFromValues(m.dealt);
        // Mask bit i picks card i of the dealt hand, so 0x1F lists all five cards.
        const auto cards = [&](unsigned mask) { return QString::fromStdString(tutor::heldCardsText(hand, mask)); };
        missed_->addItem(tr("%1  \u2014  held %2, best %3  \u2014  %4 credits  (%5)")
                             .arg(cards(0x1F), cards(m.heldMask), cards(m.bestMask))
                             .arg(m.cost, 0, 'f', 2)
                             .arg(lineName(list, m.line)));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close sends rejected, which is routed to accept, so closing through the button leaves the
    // dialog accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(new QLabel(tr("Mistakes by strategy line:")));
    // The table and the list both stretch with factor 1, so they share any extra height equally.
    column->addWidget(lines_, 1);
    column->addWidget(new QLabel(tr("Hands missed:")));
    column->addWidget(missed_, 1);
    column->addWidget(buttons);
    fitToScreen(this, QSize(560, 560));
}

}  // namespace tessaro
