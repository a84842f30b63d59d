/*
 * Draws the pay table as a rounded, translucent panel: a centred title line, then one line per row
 * with its caption at the left and its pay right-aligned in a shared column. setRows sizes the
 * panel from the row count and then refits the type. fitFonts picks the largest bold size that
 * fits each row's height and the panel's width. The box methods give the rectangles paintEvent
 * draws into, and the accessible pane reports the same rectangles. Mouse events pass through the
 * panel to whatever lies beneath it.
 */
#include "tessaro/PayTablePanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "tessaro/PokerTableAccessible.h"

namespace tessaro {
namespace {

constexpr int kPadding = 6;
constexpr int kTextIndent = 4;  // from the row's edges
constexpr int kColumnGap = 8;   // between a caption and its pay
const QColor kPanelBack(0, 0, 40, 200);
const QColor kPanelInk(255, 255, 192);
const QColor kLitBack(0, 192, 0);

QFont boldFont(const QFont& base, int pixelSize) {
    QFont f = base;
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// The largest type from `largest` down whose every text fits `width` beside
// the widest of `right` (nothing there when empty) and the gap.
QFont fittingFont(const QFont& base, int largest, int width, const std::vector<QString>& left,
                  const std::vector<QString>& right) {
    // Steps down one pixel at a time and stops above kSmallestPixelSize. That smallest size is
    // then returned even if some text still overflows. For example, with largest 13 it tries 13
    // down to 9, then falls back to 8.
    for (int size = largest; size > PayTablePanel::kSmallestPixelSize; --size) {
        const QFont f = boldFont(base, size);
        const QFontMetrics metrics(f);
        int rightWidth = 0;
        for (const QString& text : right) rightWidth = std::max(rightWidth, metrics.horizontalAdvance(text));
        // Captions get the width left over after the widest pay and the gap. The title passes no
        // pays, so it gets the whole width.
        const int room = width - (right.empty() ? 0 : rightWidth + kColumnGap);
        const bool fits = std::all_of(left.begin(), left.end(),
                                      [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; });
        if (fits) return f;
    }
    return boldFont(base, PayTablePanel::kSmallestPixelSize);
}

}  // namespace

PayTablePanel::PayTablePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("payTable");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Runs before any rows are set, so only the empty title is measured, and both fonts start at
    // the largest size, 17 - 4 = 13.
    fitFonts();
    installPokerTableAccessible();  // screen readers read the pays
}

void PayTablePanel::setRows(const QString& title, std::vector<PayRow> rows) {
    title_ = title;
    rows_ = std::move(rows);
    lit_ = -1;
    // Example: 9 rows make 10 lines, and (220 - 12) / 10 = 20 is capped to 17, so the panel is 10
    // * 17 + 12 = 182 high. With 15 rows, 208 / 16 = 13 and the height is 220. The integer
    // division keeps the panel no higher than kHighest.
    const int lines = static_cast<int>(rows_.size()) + 1;  // the title and the rows
    rowHeight_ = std::min(kLargestRowHeight, (kHighest - 2 * kPadding) / lines);
    setFixedSize(kWidth, lines * rowHeight_ + 2 * kPadding);
    // Must follow the new rowHeight_, since fitFonts takes its largest size from it.
    fitFonts();
    update();
}

void PayTablePanel::fitFonts() {
    // With the full row height of 17, type starts at 13 pixels.
    const int largest = rowHeight_ - 4;
    // 210 - 12 - 8 = 190 pixels for the text of a row.
    const int textWidth = kWidth - 2 * kPadding - 2 * kTextIndent;
    std::vector<QString> captions, pays;
    for (const PayRow& row : rows_) {
        captions.push_back(row.caption);
        pays.push_back(QString::number(row.credits));
    }
    rowFont_ = fittingFont(font(), largest, textWidth, captions, pays);
    titleFont_ = fittingFont(font(), largest, textWidth, {title_}, {});
    const QFontMetrics metrics(rowFont_);
    // The widest pay in the row font sets the pay column's width, which captionBox leaves free.
    payWidth_ = 0;
    for (const QString& pay : pays) payWidth_ = std::max(payWidth_, metrics.horizontalAdvance(pay));
}

void PayTablePanel::setLitRow(int row) {
    // Any out-of-range value, including -1, leaves no row lit.
    lit_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
    update();
}

QRect PayTablePanel::rowBox(int row) const {
    // Row 0 starts one row height down, because the title takes the first line.
    return QRect(kPadding, kPadding + (row + 1) * rowHeight_, width() - 2 * kPadding, rowHeight_);
}

QRect PayTablePanel::titleBox() const {
    return QRect(kPadding, kPadding, width() - 2 * kPadding, rowHeight_).adjusted(kTextIndent, 0, -kTextIndent, 0);
}

QRect PayTablePanel::captionBox(int row) const {
    // The caption stops short of the pay column and the gap, so a caption never runs under a pay.
    return rowBox(row).adjusted(kTextIndent, 0, -(kTextIndent + payWidth_ + kColumnGap), 0);
}

QRect PayTablePanel::payBox(int row) const {
    const QRect line = rowBox(row).adjusted(0, 0, -kTextIndent, 0);
    // Every pay box ends at the same right edge, so pays of different lengths line up on the
    // right.
    return QRect(line.right() + 1 - payWidth_, line.top(), payWidth_, line.height());
}

void PayTablePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kPanelInk, 1));
    p.setBrush(kPanelBack);
    // The half-pixel inset keeps the antialiased one-pixel border inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setFont(titleFont_);
    p.drawText(titleBox(), Qt::AlignCenter, title_);
    p.setFont(rowFont_);
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        // The pen is set for every row, because the lit row switches it to black.
        if (i == lit_) {
            p.fillRect(rowBox(i), kLitBack);
            p.setPen(Qt::black);
        } else {
            p.setPen(kPanelInk);
        }
        p.drawText(captionBox(i), Qt::AlignLeft | Qt::AlignVCenter, rows_[i].caption);
        p.drawText(payBox(i), Qt::AlignRight | Qt::AlignVCenter, QString::number(rows_[i].credits));
    }
}

}  // namespace tessaro
