/*
 * Draws a panel of small hands and a pay-line tally that takes no mouse input. startDeal sizes it
 * for every hand but one and clears the tally. showHeld then puts the held cards into every small
 * hand, showHand fills in one hand's draw, and showTally fills the tally rows. layOut finds the
 * card size and the column count that best fit the grid between the title and the tally, and
 * paintEvent draws from that state. layOut must run again whenever the size, the hand count or the
 * number of tally lines changes.
 */
#include "tessaro/MultiHandPanel.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "tessaro/CardSprites.h"

namespace tessaro {
namespace {

constexpr int kPadding = 8;
constexpr int kTitleHeight = 18;
constexpr int kTallyRowHeight = 13;
constexpr int kTallyGap = 6;
constexpr double kCardAspect = 96.0 / 71.0;  // height by width, as the card pictures
// Cards too small for their pictures show rank and suit side by side, on a
// card wider than high: the most legible use of a few pixels.
constexpr double kChipAspect = 0.8;
const QColor kPanelBack(0, 0, 40, 200);
const QColor kPanelInk(255, 255, 192);
const QColor kDimInk(150, 150, 120);
const QColor kPaidFrame(0, 192, 0);
const QColor kSmallBack(150, 30, 30);
const QColor kRedSuit(200, 0, 0);

QFont boldPixels(const QFont& base, int pixels) {
    QFont f = base;
    // A floor of 6 pixels keeps the letters on tiny cards from shrinking any further.
    f.setPixelSize(std::max(6, pixels));
    f.setBold(true);
    return f;
}

// Rank letters (T for ten, to fit) of card numbers 0-51: rank = v / 4 + 1 (ace low), suit = v % 4 (hearts, spades,
// diamonds, clubs).
QString rankText(int card) {
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    // Card 40 gives rank index 10, which is "J", and suit 40 % 4 = 0, which is hearts.
    return QString::fromLatin1(kRanks[card / 4]);
}

QString suitText(int card) {
    static const char16_t kSuits[] = {u'\u2665', u'\u2660', u'\u2666', u'\u2663'};
    return QString(QChar(kSuits[card % 4]));
}

bool isRed(int card) { return card % 4 == 0 || card % 4 == 2; }

}  // namespace

MultiHandPanel::MultiHandPanel(CardSprites& sprites, QWidget* parent) : QWidget(parent), sprites_(sprites) {
    setObjectName("multiHandPanel");
    // Clicks pass through the panel to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedWidth(kWidth);
}

void MultiHandPanel::setBackDesign(int design) {
    backDesign_ = design;
    update();
}

void MultiHandPanel::startDeal(int hands, const QString& title) {
    title_ = title;
    // hands - 1 entries, numbered 1 to hands - 1 in this panel; 0 or 1 hands leave none.
    hands_.assign(static_cast<size_t>(std::max(0, hands - 1)), SmallHand{});
    clearTally();
    layOut();
    update();
}

void MultiHandPanel::showHeld(const std::array<int, 5>& dealt, unsigned heldMask) {
    for (SmallHand& hand : hands_) {
        // Mask 5 (bits 0 and 2) keeps the cards in slots 0 and 2 and shows backs, as -1, in the
        // other three.
        for (int slot = 0; slot < 5; ++slot) hand.cards[slot] = heldMask & (1u << slot) ? dealt[slot] : -1;
        hand.paid = false;
    }
    update();
}

void MultiHandPanel::showHand(int hand, const std::array<int, 5>& cards, bool paid) {
    // Hand numbers outside 1 to hands_.size() are ignored.
    if (hand < 1 || hand > static_cast<int>(hands_.size())) return;
    hands_[static_cast<size_t>(hand - 1)] = {cards, paid};
    // Repaints just this hand, widened by 3 pixels to cover the paid frame drawn outside it.
    update(handPlace(hand).adjusted(-3, -3, 3, 3));
}

void MultiHandPanel::showTally(std::vector<TallyRow> rows, qint64 total) {
    tally_ = std::move(rows);
    total_ = total;
    tallyShown_ = true;
    // The tally's height depends on its line count, so the grid is laid out again only when that
    // count changes.
    if (static_cast<int>(tally_.size()) != tallyLines_) {
        tallyLines_ = static_cast<int>(tally_.size());
        layOut();
    }
    update();
}

void MultiHandPanel::clearTally() {
    // Captions are kept, so the rows still draw, showing dashes until the next showTally.
    for (TallyRow& row : tally_) row.hands = 0, row.credits = 0;
    total_ = 0;
    tallyShown_ = false;
    update();
}

void MultiHandPanel::resizeEvent(QResizeEvent*) { layOut(); }

// Room for at least 9 lines is always kept: 6 lines still take 11 rows, which is 143 pixels, while
// 12 lines take 14 rows.
int MultiHandPanel::tallyRows() const { return std::max(tallyLines_, 9) + 2; }  // a heading and the total

QRect MultiHandPanel::tallyArea() const {
    const int height = tallyRows() * kTallyRowHeight;
    // Anchored to the bottom edge; the grid gets whatever space is left above it.
    return QRect(kPadding, this->height() - kPadding - height, width() - 2 * kPadding, height);
}

QRect MultiHandPanel::gridArea() const {
    const int top = kPadding + kTitleHeight;
    return QRect(kPadding, top, width() - 2 * kPadding, tallyArea().top() - kTallyGap - top);
}

// The columns that give the largest cards; a card is never larger than its picture.
void MultiHandPanel::layOut() {
    // With no small hands the search still plans for one, so the card size comes from a one-hand
    // grid.
    const int count = std::max(1, static_cast<int>(hands_.size()));
    const QRect area = gridArea();
    // The largest card width, and its columns, for cards of `aspect`.
    const auto largest = [&](double aspect) {
        double best = 0;
        int bestColumns = 1;
        for (int columns = 1; columns <= count; ++columns) {
            // Take a 300 by 200 pixel area with 9 hands. One column gives 56 by width but 13 by
            // height, two columns give 27 and 24.7, and three columns give 18. Two columns
            // therefore win at 24.7, if the picture is at least that wide.
            const int rows = (count + columns - 1) / columns;
            // Per card: five cards and their gaps (a twelfth of a card) in a hand, a third of a card between hands.
            const double byWidth = area.width() / (columns * (5 + 4 / 12.0) + (columns - 1) / 3.0);
            const double byHeight = area.height() / (rows * aspect + (rows - 1) / 3.0);
            const double width = std::min({byWidth, byHeight, static_cast<double>(sprites_.cardSize().width())});
            // Only a strictly wider card changes the choice, so ties keep the fewer columns.
            if (width > best + 1e-9) {
                best = width;
                bestColumns = columns;
            }
        }
        return std::pair{best, bestColumns};
    };
    auto [best, columns] = largest(kCardAspect);
    double aspect = kCardAspect;
    // When cards are too small for their pictures, the search runs again with the chip shape,
    // which is wider than it is high.
    if (best < kSmallestPictureWidth) {
        aspect = kChipAspect;
        std::tie(best, columns) = largest(kChipAspect);
    }
    columns_ = columns;
    const int cardWidth = std::max(4, static_cast<int>(std::floor(best)));
    // Continuing the example, 24.7 floors to 24 and the height is round(24 × 96/71) = 32, with a
    // card gap of 2 and a hand gap of 8.
    card_ = QSize(cardWidth, static_cast<int>(std::lround(cardWidth * aspect)));
    cardGap_ = std::max(1, cardWidth / 12);
    handGap_ = std::max(3, cardWidth / 3);
    const int rows = (std::max(1, count) + columns_ - 1) / columns_;
    const int handWidth = 5 * card_.width() + 4 * cardGap_;
    const QSize grid(columns_ * handWidth + (columns_ - 1) * handGap_, rows * card_.height() + (rows - 1) * handGap_);
    // Centres the grid in its area, splitting the leftover space evenly on both sides.
    gridTopLeft_ = area.topLeft() + QPoint((area.width() - grid.width()) / 2, (area.height() - grid.height()) / 2);
}

QRect MultiHandPanel::handPlace(int hand) const {
    const int index = hand - 1;
    const int handWidth = 5 * card_.width() + 4 * cardGap_;
    // Hands fill the rows left to right: with 2 columns, hand 3 (index 2) starts row 1 at column
    // 0.
    const QPoint at(gridTopLeft_.x() + (index % columns_) * (handWidth + handGap_),
                    gridTopLeft_.y() + (index / columns_) * (card_.height() + handGap_));
    return QRect(at, QSize(handWidth, card_.height()));
}

void MultiHandPanel::paintCard(QPainter& p, const QRect& place, int card) {
    // Uses the same threshold as layOut, so the card size chosen there decides between pictures
    // and chips; a card of -1 draws the back.
    if (place.width() >= kSmallestPictureWidth) {
        p.drawPixmap(place, card >= 0 ? sprites_.face(card) : sprites_.back(backDesign_));
        return;
    }
    const double radius = std::max(1.0, place.width() / 8.0);
    if (card < 0) {
        p.setPen(QPen(QColor(255, 255, 255, 160), 1));
        p.setBrush(kSmallBack);
        // The half-pixel inset puts the 1-pixel pen on pixel centres, so the edge stays sharp.
        p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        return;
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(isRed(card) ? kRedSuit : Qt::black);
    p.setFont(boldPixels(font(), place.height() - 2));
    // The rank sits right-aligned in the left half and the suit left-aligned in the right half;
    // the halves overlap by one pixel so the two meet at the centre.
    const QRect half(place.left(), place.top(), place.width() / 2 + 1, place.height());
    p.drawText(half, Qt::AlignRight | Qt::AlignVCenter, rankText(card));
    p.drawText(half.translated(half.width() - 1, 0), Qt::AlignLeft | Qt::AlignVCenter, suitText(card));
}

void MultiHandPanel::paintTally(QPainter& p) {
    const QRect area = tallyArea();
    const int creditsWidth = 70, handsWidth = 60;
    const auto rowRect = [&](int row) {
        return QRect(area.left() + 4, area.top() + row * kTallyRowHeight, area.width() - 8, kTallyRowHeight);
    };
    const auto drawRow = [&](int row, const QString& caption, const QString& hands, const QString& credits) {
        const QRect r = rowRect(row);
        p.drawText(r.adjusted(0, 0, -(creditsWidth + handsWidth), 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
        p.drawText(QRect(r.right() - creditsWidth - handsWidth, r.top(), handsWidth, r.height()),
                   Qt::AlignRight | Qt::AlignVCenter, hands);
        p.drawText(QRect(r.right() - creditsWidth, r.top(), creditsWidth, r.height()),
                   Qt::AlignRight | Qt::AlignVCenter, credits);
    };
    p.setFont(boldPixels(font(), kTallyRowHeight - 3));
    p.setPen(kPanelInk);
    drawRow(0, tr("Pay line"), tr("Hands"), tr("Credits"));
    for (int i = 0; i < static_cast<int>(tally_.size()); ++i) {
        const TallyRow& row = tally_[static_cast<size_t>(i)];
        // Before showTally, and for any line with no hands, a row is dimmed and shows dashes.
        const bool hit = tallyShown_ && row.hands > 0;
        p.setPen(hit ? kPanelInk : kDimInk);
        drawRow(i + 1, row.caption, hit ? QString::number(row.hands) : QStringLiteral("\u2013"),
                hit ? QString::number(row.credits) : QStringLiteral("\u2013"));
    }
    p.setPen(kPanelInk);
    const int totalRow = tallyRows() - 1;
    p.drawLine(rowRect(totalRow).topLeft(), rowRect(totalRow).topRight());
    int winners = 0;
    // The winner count sums the hands in the tally rows, not the small hands shown.
    for (const TallyRow& row : tally_) winners += row.hands;
    drawRow(totalRow, tr("Total"), tallyShown_ ? QString::number(winners) : QStringLiteral("\u2013"),
            tallyShown_ ? QString::number(total_) : QStringLiteral("\u2013"));
}

void MultiHandPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(QPen(kPanelInk, 1));
    p.setBrush(kPanelBack);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setFont(boldPixels(font(), kTitleHeight - 6));
    p.drawText(QRect(kPadding, kPadding, width() - 2 * kPadding, kTitleHeight - 4), Qt::AlignCenter, title_);
    for (int hand = 1; hand <= static_cast<int>(hands_.size()); ++hand) {
        const QRect place = handPlace(hand);
        const SmallHand& h = hands_[static_cast<size_t>(hand - 1)];
        for (int slot = 0; slot < 5; ++slot) {
            const QRect card(place.left() + slot * (card_.width() + cardGap_), place.top(), card_.width(),
                             card_.height());
            paintCard(p, card, h.cards[slot]);
        }
        // The paid frame lies 2 pixels outside the hand, inside the area that showHand repaints.
        if (h.paid) {
            p.setPen(QPen(kPaidFrame, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(place).adjusted(-2, -2, 2, 2), 3, 3);
        }
    }
    paintTally(p);
}

}  // namespace tessaro
