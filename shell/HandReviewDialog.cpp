/*
 * Lists each reviewed move with the Master's alternative, and for the selected one draws the hand
 * before the move and explains its figures. The list's currentRowChanged drives showEntry, which
 * refills ReviewHandView and the detail label; Previous and Next only move the list's current row.
 * ReviewHandView arranges the hand into melds and then deadwood through the exact solver, outlines
 * the played card in red and the Master's in green, and sets the upcard apart before a draw.
 * applyScale sizes type, margins, cards and window together from one design size.
 */
#include "shell/HandReviewDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <optional>

#include "cardkit/CardImages.h"
#include "cardkit/CardSize.h"
#include "opponent/MasterExplanation.h"
#include "rules/ExactSolver.h"

namespace shell {

namespace {

using Kind = play::MoveRecord::Kind;

// The review's cards against the table's: small enough for eleven in a row.
constexpr double kCardScale = 0.7;
// A card shows this part of its width under the next one.
constexpr double kCardStep = 0.4;
// Window size at scale 1; applyScale multiplies both sides, e.g. 1.5 gives 900 by 690.
constexpr QSize kDesignSize{600, 460};
const QColor kPlayedOutline(200, 40, 40);
// The red outline colour is also the text colour of mistaken entries in the list.
const QColor kMasterOutline(30, 150, 60);

QString cardName(int value) { return QString::fromStdString(opponent::cardName(value)); }

// "Threw Q♥", "Drew 9♣ from the Deck" for the move played; "throw Q♥",
// "draw from the Deck" for the Master's.
QString moveText(const play::ReviewMove& move, bool played) {
    switch (move.kind) {
        case Kind::DrawFromDeck:
            // A deck draw names its card only for the player's own move and only when the card is
            // known (card >= 0).
            return played && move.card >= 0 ? "Drew " + cardName(move.card) + " from the Deck" : "draw from the Deck";
        case Kind::TakeUpcard: return (played ? "Took the upcard " : "take the upcard ") + cardName(move.card);
        case Kind::Discard: return (played ? "Threw " : "throw ") + cardName(move.card);
        case Kind::Knock:
            // A knock with no card (card < 0) is worded as going gin.
            if (move.card < 0) return played ? "Went gin" : "go gin";
            return (played ? "Knocked, throwing " : "knock, throwing ") + cardName(move.card);
    }
    // Reached only for a kind outside the four cases; gives empty text.
    return {};
}

// One decimal place, e.g. 7 shows as 7.0.
QString deadwood(double value) { return QString::number(value, 'f', 1); }

// Card values of the set bits, lowest first: each pass records the lowest set bit's index, then
// clears that bit, e.g. mask 0b1010 gives {1, 3}.
std::vector<int> valuesOf(uint64_t mask) {
    std::vector<int> values;
    for (; mask; mask &= mask - 1) values.push_back(std::countr_zero(mask));
    return values;
}

// The hand as "Arrange Melds" shows it: its melds by their lowest card, then
// the deadwood by rank.
std::vector<std::vector<int>> groupsOf(opponent::CardMask hand) {
    const rules::ExactArrangement best = rules::exactMinimum(hand, false);
    std::vector<std::vector<int>> groups;
    for (int i = 0; i < best.meldCount; ++i) groups.push_back(valuesOf(best.melds[static_cast<size_t>(i)]));
    // Each meld's values are ascending, so the lexicographic sort orders the melds by their lowest
    // card.
    std::sort(groups.begin(), groups.end());
    std::vector<int> deadwood = valuesOf(best.leftovers);
    // Rank is value / 4, so values 0 to 3 share a rank; cards of equal rank keep the order
    // valuesOf gave them.
    std::stable_sort(deadwood.begin(), deadwood.end(), [](int a, int b) { return a / 4 < b / 4; });
    // A hand with no deadwood gets no empty trailing group.
    if (!deadwood.empty()) groups.push_back(std::move(deadwood));
    return groups;
}

}  // namespace

// --- The hand ---

ReviewHandView::ReviewHandView(const cardkit::CardImages& images, QWidget* parent) : QWidget(parent), images_(images) {
    setObjectName("picReviewHand");
}

void ReviewHandView::setEntry(const play::ReviewEntry& entry) {
    // Built from the hand before the move, so a card drawn by this move is not among the groups.
    groups_ = groupsOf(entry.handBefore);
    cards_.clear();
    for (const auto& group : groups_) cards_.insert(cards_.end(), group.begin(), group.end());
    // The upcard is set apart only for draw moves; a deck draw outlines no played card, since the
    // drawn card is not in the hand shown.
    const bool draw = entry.played.kind == Kind::DrawFromDeck || entry.played.kind == Kind::TakeUpcard;
    upcard_ = draw ? entry.upcard : -1;
    played_ = entry.played.kind == Kind::DrawFromDeck ? -1 : entry.played.card;
    // The Master's card is outlined only when the Master disagrees and its move is not a deck
    // draw.
    master_ = entry.masterAgrees || entry.master.kind == Kind::DrawFromDeck ? -1 : entry.master.card;
    update();
}

void ReviewHandView::setScale(double scale) {
    scale_ = scale;
    // updateGeometry makes the layout ask for the new sizeHint.
    updateGeometry();
    update();
}

QSize ReviewHandView::cardSize() const {
    const double s = scale_ * kCardScale;
    // Never smaller than 8 by 10 pixels, however small the scale.
    return {std::max(8, qRound(cardkit::kCardWidth * s)), std::max(10, qRound(cardkit::kCardHeight * s))};
}

QSize ReviewHandView::sizeHint() const {
    const QSize card = cardSize();
    // E.g. a 70-pixel card gives step 28: twelve steps (336) plus one and a half card widths (105)
    // plus 8 for the margins make 449 pixels wide, and the height is the card's plus 8.
    const int step = qRound(card.width() * kCardStep);
    // Eleven cards in up to four groups, or ten and the upcard apart.
    return {10 * step + 2 * step + card.width() + card.width() / 2 + 8, card.height() + 8};
}

void ReviewHandView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize card = cardSize();
    const int step = qRound(card.width() * kCardStep);
    // The outline is 3 pixels at scale 1 and never thinner than 2.
    const int outline = std::max(2, qRound(3 * scale_));
    auto drawCard = [&](int value, QPoint at) {
        const QRect place(at, card);
        painter.drawImage(place, images_.face(value));
        QColor color;
        if (value == master_) color = kMasterOutline;
        // Tested after the Master's, so red wins when both name the same card.
        if (value == played_) color = kPlayedOutline;
        if (!color.isValid()) return;
        painter.setPen(QPen(color, outline));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width so the stroke stays inside the card.
        painter.drawRoundedRect(place.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2), 4, 4);
    };
    int x = 4;
    int last = x;
    for (const auto& group : groups_) {
        for (int value : group) {
            drawCard(value, QPoint(x, 4));
            // last remembers the left edge of the last card drawn, which places the upcard.
            last = x;
            x += step;
        }
        // Groups are parted by an extra half step.
        x += step / 2;
    }
    // The upcard's left edge sits one and a third card widths past the last card's, a third of a
    // card clear of it.
    if (upcard_ >= 0) drawCard(upcard_, QPoint(last + card.width() + card.width() / 3, 4));
}

// --- The dialog ---

HandReviewDialog::HandReviewDialog(std::vector<play::ReviewEntry> entries, const cardkit::CardImages& images,
                                   QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)) {
    setObjectName("frmHandReview");
    setWindowTitle("Review Hand");
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    // The number of entries marked as mistakes decides the summary's wording.
    const auto differ =
        std::count_if(entries_.begin(), entries_.end(), [](const play::ReviewEntry& e) { return e.mistake; });
    summary_ = new QLabel(differ == 0 ? QString("The Master would have played this hand as you did.")
                                      : QString("The Master would have chosen otherwise %1 time%2 (in red). "
                                                "On the cards, yours is outlined in red, the Master's in green.")
                                            .arg(differ)
                                            .arg(differ == 1 ? "" : "s"));
    summary_->setObjectName("lblReviewSummary");
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    // Created without a parent; adding it to the layout gives it the dialog as parent.
    list_ = new QListWidget;
    list_->setObjectName("lstReviewMoves");
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto* item = new QListWidgetItem(entryText(entries_[i], static_cast<int>(i) + 1), list_);
        if (entries_[i].mistake) item->setForeground(kPlayedOutline);
    }
    layout->addWidget(list_, 1);

    hand_ = new ReviewHandView(images);
    layout->addWidget(hand_, 0, Qt::AlignHCenter);
    detail_ = new QLabel;
    detail_->setObjectName("lblReviewDetail");
    detail_->setWordWrap(true);
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(detail_);

    auto* buttons = new QHBoxLayout;
    previous_ = new QPushButton("< Previous");
    previous_->setObjectName("cmdReviewPrevious");
    next_ = new QPushButton("Next >");
    next_->setObjectName("cmdReviewNext");
    auto* close = new QPushButton("Close");
    close->setObjectName("cmdReviewClose");
    close->setDefault(true);
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Connected before the first setCurrentRow, so the initial selection already reaches
    // showEntry.
    connect(list_, &QListWidget::currentRowChanged, this, &HandReviewDialog::showEntry);
    connect(previous_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { step(+1); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    applyScale(1.0);
    // With no entries, showEntry(-1) hides the hand and disables both step buttons, leaving the
    // message set just before.
    if (entries_.empty()) {
        detail_->setText("You made no draw or discard in this hand.");
        showEntry(-1);
    } else {
        list_->setCurrentRow(0);
    }
}

void HandReviewDialog::applyScale(double scale) {
    // Scales a design length to whole pixels, at least 1, e.g. 13 at scale 0.5 gives 6.5, rounded
    // to "7px".
    auto px = [scale](double design) { return QString::number(std::max(1, qRound(design * scale))) + "px"; };
    setStyleSheet(
        "#frmHandReview QLabel, #frmHandReview QPushButton, #frmHandReview QListWidget { font-size: " + px(13) + "; }");
    const int margin = std::max(2, qRound(12 * scale));
    // layout() is the vertical layout the constructor installed on the dialog.
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(std::max(2, qRound(8 * scale)));
    hand_->setScale(scale);
    resize(qRound(kDesignSize.width() * scale), qRound(kDesignSize.height() * scale));
}

QString HandReviewDialog::entryText(const play::ReviewEntry& entry, int number) {
    QString text = QString::number(number) + ". " + moveText(entry.played, true);
    // When the Master agrees, the list line names only the player's move.
    if (entry.masterAgrees) return text;
    return text + "  \u2014  the Master: " + moveText(entry.master, false);
}

QString HandReviewDialog::detailText(const play::ReviewEntry& entry) {
    // The figures of a move: its deadwood and, where the look-ahead weighed
    // it, the points it is expected to bring.
    const auto figures = [](const play::ReviewMove& move, double expected, const std::optional<double>& points) {
        QString text = (move.kind == Kind::Knock ? ": deadwood " : ": expected deadwood ") + deadwood(expected);
        // The points figure appears only where the entry carries one.
        if (points) text += ", " + QString::number(*points, 'f', 1) + " points expected";
        return text + ".";
    };
    QString text = moveText(entry.played, true) + figures(entry.played, entry.expectedPlayed, entry.pointsPlayed);
    if (entry.masterAgrees) return text + "\nThe Master agrees: " + QString::fromStdString(entry.masterReason);
    text += "\nThe Master would " + moveText(entry.master, false) +
            figures(entry.master, entry.expectedMaster, entry.pointsMaster);
    const bool playedBetter =
        entry.pointsPlayed && entry.pointsMaster && *entry.pointsPlayed - *entry.pointsMaster > 2 * entry.pointsError;
    if (playedBetter) {
        text += "\nBy these figures your move is worth more: the Master did not weigh it forward.";
    } else if (!entry.mistake) {
        text += "\nA close call: the two moves are worth the same within the look-ahead's error (\u00b1" +
                QString::number(2 * entry.pointsError, 'f', 1) + " points).";
    }
    return text + "\n" + QString::fromStdString(entry.masterReason);
}

void HandReviewDialog::showEntry(int row) {
    // Row -1 arrives from an empty list or a cleared selection.
    const bool valid = row >= 0 && row < static_cast<int>(entries_.size());
    previous_->setEnabled(valid && row > 0);
    next_->setEnabled(valid && row + 1 < static_cast<int>(entries_.size()));
    hand_->setVisible(valid);
    if (!valid) return;
    const play::ReviewEntry& entry = entries_[static_cast<size_t>(row)];
    hand_->setEntry(entry);
    detail_->setText(detailText(entry));
}

void HandReviewDialog::step(int direction) {
    const int row = list_->currentRow() + direction;
    // Rows beyond either end are ignored; setCurrentRow emits currentRowChanged, which reaches
    // showEntry.
    if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
}

}  // namespace shell
