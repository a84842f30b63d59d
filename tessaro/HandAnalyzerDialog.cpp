/*
 * Lets the player build a five-card hand on a grid of 52 checkable card buttons, then lists every
 * hold of that hand, ranked by tutor::rankHolds, in a table. Each button's toggled signal goes to
 * toggleCard, which keeps picked_ in pick order. showPicked then either asks for the cards still
 * missing or, once there are five, passes them to analyze. analyze fills one row per hold with its
 * value, its loss against the best hold and its matching strategy line. takeTableHand and Clear
 * only check and uncheck buttons, so every change takes that same path.
 */
#include "tessaro/HandAnalyzerDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "cardkit/LocaleNumbers.h"
#include "poker/PokerHand.h"
#include "tessaro/ScreenFit.h"
#include "tutor/HoldJudgement.h"
#include "tutor/HoldRanking.h"

namespace tessaro {
namespace {

constexpr int kHandCards = 5;
constexpr int kRanks = 13, kSuits = 4;
constexpr int kValueDecimals = 4;
const QColor kBestRow(200, 240, 200);
const QColor kRedInk(170, 0, 0);  // readable on white and on the picked gold
const QColor kPicked(255, 210, 74);

enum Column { kRankColumn, kHoldColumn, kValueColumn, kLossColumn, kLineColumn, kColumnCount };

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// Items are enabled and selectable but not editable, so the table is read-only.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

}  // namespace

HandAnalyzerDialog::HandAnalyzerDialog(poker::GameId game, int coins, const tutor::StrategyList* list, QWidget* parent)
    : QDialog(parent), game_(game), coins_(poker::validCoins(coins)), list_(list) {
    setObjectName("frmAnalyzeHand");
    const auto title = poker::gameInfo(game).title;
    const QString gameTitle = QString::fromUtf8(title.data(), static_cast<int>(title.size()));
    setWindowTitle(coins_ == 1 ? tr("Analyze a Hand \u2014 %1, 1 coin").arg(gameTitle)
                               : tr("Analyze a Hand \u2014 %1, %2 coins").arg(gameTitle).arg(coins_));

    auto* grid = new QWidget;
    buildCardGrid(grid);
    hand_ = new QLabel;
    hand_->setObjectName("lblHand");
    takeTable_ = new QPushButton(tr("Hand on the &Table"));
    takeTable_->setObjectName("cmdTableHand");
    // Stays disabled until setTableHand supplies a valid hand.
    takeTable_->setEnabled(false);
    connect(takeTable_, &QPushButton::clicked, this, [this] { takeTableHand(); });
    clear_ = new QPushButton(tr("C&lear"));
    clear_->setObjectName("cmdClear");
    connect(clear_, &QPushButton::clicked, this, [this] {
        // Iterates over a copy, because each unchecking fires toggleCard, which erases from
        // picked_ while the loop is running.
        for (int card : std::vector<int>(picked_)) cardButtons_[card]->setChecked(false);
    });
    auto* handRow = new QHBoxLayout;
    handRow->addWidget(hand_, 1);
    handRow->addWidget(takeTable_);
    handRow->addWidget(clear_);

    holds_ = new QTableWidget(0, kColumnCount);
    holds_->setObjectName("tblHolds");
    holds_->setAccessibleName(tr("Holds of this hand"));
    holds_->setAccessibleDescription(tr("Every hold, best first, with its value and its strategy line."));
    holds_->setHorizontalHeaderLabels({tr("#"), tr("Hold"), tr("Value"), tr("Against best"), tr("Strategy line")});
    holds_->verticalHeader()->hide();
    holds_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    holds_->horizontalHeader()->setSectionResizeMode(kLineColumn, QHeaderView::Stretch);
    holds_->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button's rejected signal is tied to accept, so closing this way ends the dialog as
    // accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(
        new QLabel(tr("Pick five cards, or take the hand on the table. "
                      "Values are credits back per credit bet.")));
    column->addWidget(grid);
    column->addLayout(handRow);
    column->addWidget(holds_, 1);
    column->addWidget(buttons);
    fitToScreen(this, QSize(640, 720));
    // Starts in the empty state: the label reads "(pick 5 more)" and the table has no rows.
    showPicked();
}

void HandAnalyzerDialog::buildCardGrid(QWidget* grid) {
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int card = 0; card < kRanks * kSuits; ++card) {
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("card%1").arg(card));
        button->setText(fromStd(tutor::cardText(card)));
        button->setCheckable(true);
        button->setMinimumWidth(38);
        // The suit is card % 4; suits 0 and 2 get the red ink.
        const bool red = card % 4 == 0 || card % 4 == 2;  // hearts and diamonds
        button->setStyleSheet(QStringLiteral("QToolButton { color: %1; background-color: white; padding: 3px; }"
                                             "QToolButton:checked { background-color: %2; font-weight: bold; }")
                                  .arg(red ? kRedInk.name() : QStringLiteral("black"), kPicked.name()));
        connect(button, &QToolButton::toggled, this, [this, card](bool on) { toggleCard(card, on); });
        // Rows are suits and columns are ranks: card 13 goes to row 1, column 3.
        layout->addWidget(button, card % kSuits, card / kSuits);
        cardButtons_[card] = button;
    }
}

void HandAnalyzerDialog::setTableHand(const std::optional<std::array<int, 5>>& hand) {
    // A missing hand, or any card outside 0-51, leaves no table hand and disables the button.
    const bool valid = hand && std::all_of(hand->begin(), hand->end(), [](int c) { return c >= 0 && c < 52; });
    tableHand_ = valid ? hand : std::nullopt;
    takeTable_->setEnabled(tableHand_.has_value());
}

void HandAnalyzerDialog::takeTableHand() {
    if (!tableHand_) return;
    const std::array<int, 5> hand = *tableHand_;
    // Clearing first leaves room for all five cards, so none is refused as a sixth; each change
    // still runs through toggleCard.
    for (int card : std::vector<int>(picked_)) cardButtons_[card]->setChecked(false);
    for (int card : hand) cardButtons_[card]->setChecked(true);
}

// A sixth card is refused: the hand has five.
void HandAnalyzerDialog::toggleCard(int card, bool on) {
    const auto at = std::find(picked_.begin(), picked_.end(), card);
    // Checking a card that is already picked, or unchecking one that is not, leaves picked_
    // unchanged.
    if (on && at == picked_.end()) {
        if (static_cast<int>(picked_.size()) == kHandCards) {
            // Blocks the toggled signal so that unchecking the refused button does not re-enter
            // toggleCard; the picked list and the display stay as they were.
            const QSignalBlocker quiet(cardButtons_[card]);
            cardButtons_[card]->setChecked(false);
            return;
        }
        picked_.push_back(card);
    } else if (!on && at != picked_.end()) {
        picked_.erase(at);
    }
    showPicked();
}

void HandAnalyzerDialog::showPicked() {
    QStringList cards;
    for (int card : picked_) cards << fromStd(tutor::cardText(card));
    if (static_cast<int>(picked_.size()) < kHandCards) {
        const int missing = kHandCards - static_cast<int>(picked_.size());
        // With no cards picked the text starts with spaces, which trimmed removes, leaving "(pick
        // 5 more)".
        hand_->setText(tr("%1  (pick %2 more)").arg(cards.join(' ')).arg(missing).trimmed());
        holds_->setRowCount(0);
        return;
    }
    hand_->setText(cards.join(' '));
    std::array<int, 5> dealt{};
    // The cards go to analysis in the order they were picked.
    std::copy(picked_.begin(), picked_.end(), dealt.begin());
    analyze(dealt);
}

void HandAnalyzerDialog::analyze(const std::array<int, 5>& dealt) {
    const std::vector<tutor::RankedHold> ranked = tutor::rankHolds(game_, dealt, coins_);
    // With no list, a default ListPlay is used and every line is -1, which is shown as a dash.
    const tutor::ListPlay listPlay = list_ ? list_->playFor(dealt) : tutor::ListPlay{};
    const poker::PokerHand hand = poker::handFromValues(dealt);
    holds_->setRowCount(static_cast<int>(ranked.size()));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < static_cast<int>(ranked.size()); ++row) {
        const tutor::RankedHold& hold = ranked[row];
        const int line = list_ ? list_->lineOfHold(dealt, hold.heldMask) : -1;
        const QString held = hold.heldMask == 0 ? tr("draw five") : fromStd(tutor::heldCardsText(hand, hold.heldMask));
        QString lineText =
            line >= 0 ? QStringLiteral("%1. %2").arg(line + 1).arg(fromStd(list_->lines[line].text).simplified())
                      : QStringLiteral("\u2014");
        // Marks the row whose mask equals the list's play, but only when that hold matches a line.
        if (line >= 0 && hold.heldMask == listPlay.heldMask) lineText += tr("  \u2190 the list's play");
        holds_->setItem(row, kRankColumn, cell(QString::number(row + 1), right));
        holds_->setItem(row, kHoldColumn, cell(held));
        holds_->setItem(row, kValueColumn, cell(cardkit::localNumber(hold.value, kValueDecimals), right));
        holds_->setItem(
            row, kLossColumn,
            cell(hold.lossToBest > 0 ? cardkit::localNumber(-hold.lossToBest, kValueDecimals) : tr("best"), right));
        holds_->setItem(row, kLineColumn, cell(lineText));
        // Every row with no loss is highlighted, so tied best holds all show green.
        if (hold.lossToBest <= 0) {
            for (int c = 0; c < kColumnCount; ++c) {
                holds_->item(row, c)->setBackground(kBestRow);
                holds_->item(row, c)->setForeground(Qt::black);  // the light green row in any theme
            }
        }
        // The hold's mask is stored on its cell under Qt::UserRole, so a row can be traced back to
        // its hold.
        holds_->item(row, kHoldColumn)->setData(Qt::UserRole, hold.heldMask);
    }
}

}  // namespace tessaro
