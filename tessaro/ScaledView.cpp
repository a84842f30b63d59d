#include "tessaro/ScaledView.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <algorithm>

namespace tessaro {

ScaledView::ScaledView(QWidget* content, QWidget* parent) : QGraphicsView(parent), content_(content) {
    setObjectName("scaledView");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Flights and count-ups repaint small parts often; the whole view keeps
    // the scaled edges clean.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setBackgroundBrush(palette().color(QPalette::Window));
    setFocusPolicy(Qt::StrongFocus);

    auto* scene = new QGraphicsScene(this);
    proxy_ = scene->addWidget(content_);
    setScene(scene);
    content_->installEventFilter(this);
    fitContent();
}

QPoint ScaledView::viewportPoint(QPoint contentPoint) const {
    return mapFromScene(proxy_->mapToScene(QPointF(contentPoint)));
}

QSize ScaledView::sizeHint() const { return content_->size(); }

QSize ScaledView::minimumSizeHint() const { return (QSizeF(content_->size()) * kMinimumScale).toSize(); }

void ScaledView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitContent();
}

bool ScaledView::eventFilter(QObject* watched, QEvent* event) {
    // A new design size keeps the present scale until the window follows it.
    if (watched == content_ && event->type() == QEvent::Resize) {
        scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(content_->size())));
        updateGeometry();
    }
    return QGraphicsView::eventFilter(watched, event);
}

// One factor for both directions keeps the cards' shapes; the scene is the
// content's rectangle, so the view centres it.
void ScaledView::fitContent() {
    const QSizeF design = content_->size();
    if (design.isEmpty()) return;
    const QSizeF room = viewport()->size();
    scale_ = std::min(room.width() / design.width(), room.height() / design.height());
    if (scale_ <= 0) scale_ = 1.0;
    scene()->setSceneRect(QRectF(QPointF(0, 0), design));
    setTransform(QTransform::fromScale(scale_, scale_));
}

}  // namespace tessaro
