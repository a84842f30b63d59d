#include "tessaro/StatusStrip.h"

#include <QMouseEvent>

namespace tutor {

StatusStrip::StatusStrip(QWidget* parent) : QLabel("Welcome to Tessaro", parent) {
    setObjectName("picStatusBar");
    setFixedSize(kWidth, kHeight);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setPixelSize(20);
    f.setBold(true);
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

void StatusStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace tutor
