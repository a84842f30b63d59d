#include "tessaro/StatusStrip.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace tessaro {
namespace {

constexpr int kLargestType = 20;
constexpr int kSmallestType = 10;
constexpr int kInnerMargin = 8;

}  // namespace

StatusStrip::StatusStrip(QWidget* parent) : QLabel("Welcome to Tessaro", parent) {
    setObjectName("picStatusBar");
    setFixedSize(kWidth, kHeight);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(kLargestType);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setInk(QColor(255, 255, 192));
}

void StatusStrip::setInk(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void StatusStrip::showMessage(const QString& text) {
    QFont f = font();
    const QRect room = rect().adjusted(kInnerMargin, 2, -kInnerMargin, -2);
    for (int px = kLargestType; px >= kSmallestType; --px) {
        f.setPixelSize(px);
        const QRect needed = QFontMetrics(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (room.contains(needed)) break;
    }
    setFont(f);
    setWordWrap(true);
    setText(text);
}

void StatusStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace tessaro
