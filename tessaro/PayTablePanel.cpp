#include "tessaro/PayTablePanel.h"

#include <QPainter>
#include <algorithm>

namespace tutor {
namespace {

constexpr int kPadding = 6;
const QColor kPanelBack(0, 0, 40, 200);
const QColor kPanelInk(255, 255, 192);
const QColor kLitBack(0, 192, 0);

}  // namespace

PayTablePanel::PayTablePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("payTable");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PayTablePanel::setRows(const QString& title, std::vector<PayRow> rows) {
    title_ = title;
    rows_ = std::move(rows);
    lit_ = -1;
    const int lines = static_cast<int>(rows_.size()) + 1;  // the title and the rows
    rowHeight_ = std::min(kLargestRowHeight, (kHighest - 2 * kPadding) / lines);
    setFixedSize(kWidth, lines * rowHeight_ + 2 * kPadding);
    update();
}

void PayTablePanel::setLitRow(int row) {
    lit_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
    update();
}

void PayTablePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kPanelInk, 1));
    p.setBrush(kPanelBack);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QFont f = font();
    f.setPixelSize(rowHeight_ - 4);
    f.setBold(true);
    p.setFont(f);
    const int inner = width() - 2 * kPadding;
    p.drawText(QRect(kPadding, kPadding, inner, rowHeight_), Qt::AlignCenter, title_);
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const QRect line(kPadding, kPadding + (i + 1) * rowHeight_, inner, rowHeight_);
        if (i == lit_) {
            p.fillRect(line, kLitBack);
            p.setPen(Qt::black);
        } else {
            p.setPen(kPanelInk);
        }
        p.drawText(line.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, rows_[i].caption);
        p.drawText(line.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(rows_[i].credits));
    }
}

}  // namespace tutor
