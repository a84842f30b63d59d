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
constexpr int kEdgeGap = 28;         // clear of the table's frame

const QColor kPaper(250, 246, 228, 235);
const QColor kInk(40, 40, 60);
const QColor kRule(200, 80, 80);

}  // namespace

ScoreSheet::ScoreSheet(QWidget* parent) : QWidget(parent) {
    setObjectName("scoreSheet");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
}

void ScoreSheet::setLines(const std::vector<play::MatchLine>& lines) {
    lines_ = lines;
    update();
}

QSize ScoreSheet::sizeHint() const {
    return {kSheetWidth, 2 * kMargin + (kHeaderRows + kMostShownLines + kFooterRows) * kRowHeight};
}

void ScoreSheet::placeOn(const QRect& tableArea, const QRect& betweenHands) {
    resize(sizeHint());
    const int x = tableArea.right() - width() - kEdgeGap;
    const int y = betweenHands.center().y() - height() / 2;
    move(x, std::max(tableArea.top(), y));
}

void ScoreSheet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 6, 6);

    const int left = kMargin;
    const int inner = width() - 2 * kMargin;
    const int numberWidth = 24;
    const int column = (inner - numberWidth) / 2;
    const QRect numberCell(left, 0, numberWidth, kRowHeight);
    const QRect playerCell(left + numberWidth, 0, column, kRowHeight);
    const QRect computerCell(left + numberWidth + column, 0, column, kRowHeight);
    int y = kMargin;

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRect(left, y, inner, kRowHeight), Qt::AlignCenter, "Match to 100");
    y += kRowHeight;
    p.drawText(playerCell.translated(0, y), Qt::AlignCenter, "You");
    p.drawText(computerCell.translated(0, y), Qt::AlignCenter, "Computer");
    y += kRowHeight;
    p.setPen(QPen(kRule, 1));
    p.drawLine(left, y, left + inner, y);
    p.drawLine(playerCell.left() + column, kMargin + kRowHeight, playerCell.left() + column,
               height() - kMargin - kRowHeight);

    p.setFont(font());
    p.setPen(kInk);
    play::MatchTotals running;
    const int firstShown = std::max(0, static_cast<int>(lines_.size()) - kMostShownLines);
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const play::MatchLine& line = lines_[static_cast<std::size_t>(i)];
        running.player += line.player;
        running.computer += line.computer;
        if (i < firstShown) continue;
        p.drawText(numberCell.translated(0, y), Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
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

    const int totalsTop = height() - kMargin - kRowHeight;
    p.setPen(QPen(kRule, 1));
    p.drawLine(left, totalsTop, left + inner, totalsTop);
    p.setPen(kInk);
    p.setFont(bold);
    p.drawText(playerCell.translated(0, totalsTop), Qt::AlignCenter, QString::number(running.player));
    p.drawText(computerCell.translated(0, totalsTop), Qt::AlignCenter, QString::number(running.computer));
}

}  // namespace shell
