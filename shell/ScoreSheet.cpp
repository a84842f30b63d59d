/*
 * Paints the match score sheet as a fixed design-size layout, scaled to fit its rectangle. place()
 * sets the scale from the width and sets the geometry, and setLines() copies the hands and
 * repaints. paintEvent() adds every line into the running totals but draws only the last ten, then
 * draws a totals row pinned at the bottom.
 */
#include "shell/ScoreSheet.h"

#include <QPainter>
#include <algorithm>

namespace shell {

namespace {

constexpr int kSheetWidth = 190;
constexpr int kRowHeight = 16;
constexpr int kHeaderRows = 2;  // the title and the column names
constexpr int kFooterRows = 1;  // the totals
constexpr int kMargin = 8;
constexpr int kMostShownLines = 10;  // older lines scroll off the top
constexpr int kTextPixels = 12;

const QColor kPaper(250, 246, 228, 235);
const QColor kInk(40, 40, 60);
const QColor kRule(200, 80, 80);

}  // namespace

ScoreSheet::ScoreSheet(QWidget* parent) : QWidget(parent) {
    setObjectName("scoreSheet");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(designSize());
}

void ScoreSheet::setLines(const std::vector<play::MatchLine>& lines) {
    lines_ = lines;
    update();
}

QSize ScoreSheet::designSize() {
    // Two header rows, ten line rows and one totals row plus margins: 2*8 + 13*16 = 224 high, 190
    // wide.
    return {kSheetWidth, 2 * kMargin + (kHeaderRows + kMostShownLines + kFooterRows) * kRowHeight};
}

QSize ScoreSheet::sizeHint() const { return designSize() * scale_; }

void ScoreSheet::place(const QRect& widgetRect) {
    // The scale follows the width only and is floored at 0.1, so a zero-width rectangle still
    // gives a positive scale; the rectangle's height plays no part.
    scale_ = std::max(0.1, double(widgetRect.width()) / kSheetWidth);
    setGeometry(widgetRect);
    update();
}

void ScoreSheet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawn at its design size and scaled with the table.
    p.scale(scale_, scale_);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(designSize())).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    const int left = kMargin;
    const QSize design = designSize();
    const int inner = design.width() - 2 * kMargin;
    const int numberWidth = 24;
    // A 24-pixel hand-number column, then the rest of the inner width split in two: (174 - 24) / 2
    // = 75 per score column.
    const int column = (inner - numberWidth) / 2;
    const QRect numberCell(left, 0, numberWidth, kRowHeight);
    const QRect playerCell(left + numberWidth, 0, column, kRowHeight);
    const QRect computerCell(left + numberWidth + column, 0, column, kRowHeight);
    int y = kMargin;

    QFont plain = font();
    plain.setPixelSize(kTextPixels);
    QFont bold = plain;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRect(left, y, inner, kRowHeight), Qt::AlignCenter, tr("Match to 100"));
    y += kRowHeight;
    p.drawText(playerCell.translated(0, y), Qt::AlignCenter, tr("You"));
    p.drawText(computerCell.translated(0, y), Qt::AlignCenter, tr("Computer"));
    y += kRowHeight;
    p.setPen(QPen(kRule, 1));
    p.drawLine(left, y, left + inner, y);
    // The vertical rule between the score columns runs from below the title to the top of the
    // totals row.
    p.drawLine(playerCell.left() + column, kMargin + kRowHeight, playerCell.left() + column,
               design.height() - kMargin - kRowHeight);

    p.setFont(plain);
    p.setPen(kInk);
    play::MatchTotals running;
    const int firstShown = std::max(0, static_cast<int>(lines_.size()) - kMostShownLines);
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const play::MatchLine& line = lines_[static_cast<std::size_t>(i)];
        running.player += line.player;
        running.computer += line.computer;
        if (i < firstShown) continue;
        p.drawText(numberCell.translated(0, y), Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
        // A tie puts a dash in both columns; a side's running total is written only on a line
        // where that side scored, so the other cell stays blank.
        if (line.tie) {
            p.drawText(playerCell.translated(0, y), Qt::AlignCenter, "-");
            p.drawText(computerCell.translated(0, y), Qt::AlignCenter, "-");
        }
        if (line.player > 0) p.drawText(playerCell.translated(0, y), Qt::AlignCenter, QString::number(running.player));
        if (line.computer > 0) {
            p.drawText(computerCell.translated(0, y), Qt::AlignCenter, QString::number(running.computer));
        }
        y += kRowHeight;
    }

    // The totals row is placed from the bottom of the design size, not after the last line, so it
    // keeps its place however many lines are shown.
    const int totalsTop = design.height() - kMargin - kRowHeight;
    p.setPen(QPen(kRule, 1));
    p.drawLine(left, totalsTop, left + inner, totalsTop);
    p.setPen(kInk);
    p.setFont(bold);
    p.drawText(playerCell.translated(0, totalsTop), Qt::AlignCenter, QString::number(running.player));
    p.drawText(computerCell.translated(0, totalsTop), Qt::AlignCenter, QString::number(running.computer));
}

}  // namespace shell
