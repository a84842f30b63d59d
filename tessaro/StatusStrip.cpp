/*
 * Draws a fixed-size black status strip whose message shrinks its type until it fits, with an
 * optional practice tag in the top-left corner. showMessage measures the text at each pixel size
 * and keeps the tag's width clear on both sides. setPracticeShown reruns it with the current text,
 * so the message refits whenever the tag appears or goes.
 */
#include "tessaro/StatusStrip.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace tessaro {
namespace {

constexpr int kLargestType = 20;
constexpr int kSmallestType = 10;
constexpr int kInnerMargin = 8;
constexpr int kTagType = 11;
constexpr int kTagMargin = 4;

}  // namespace

StatusStrip::StatusStrip(QWidget* parent) : QLabel(tr("Welcome to Tessaro"), parent) {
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

    practice_ = new QLabel(tr("PRACTICE"), this);
    practice_->setObjectName("lblPractice");
    QFont tag = practice_->font();
    tag.setBold(true);
    tag.setPixelSize(kTagType);
    practice_->setFont(tag);
    practice_->setStyleSheet(QStringLiteral("background: #ffd24a; color: black; padding: 1px 4px;"));
    practice_->adjustSize();
    practice_->move(kTagMargin, kTagMargin);
    practice_->hide();
}

void StatusStrip::setPracticeShown(bool shown) {
    practice_->setVisible(shown);
    showMessage(text());
}

bool StatusStrip::isPracticeShown() const { return !practice_->isHidden(); }

void StatusStrip::setInk(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void StatusStrip::showMessage(const QString& text) {
    QFont f = font();
    // The message stays centred and clear of the practice tag on either side.
    const int side = isPracticeShown() ? practice_->width() + 2 * kTagMargin : kInnerMargin;
    const QRect room = rect().adjusted(side, 2, -side, -2);
    const int margin = isPracticeShown() ? side : 0;
    setContentsMargins(margin, 0, margin, 0);
    // Tries 20 px down to 10 px and stops at the first size that fits; if none fits, the loop
    // leaves the font at 10 px.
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
