#pragma once
// Shows a widget of fixed design size scaled uniformly to fill the view,
// centred on the background colour where the aspects differ. The widget stays
// a real widget: clicks, hover and keys reach it through its proxy.
#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace tessaro {

class ScaledView final : public QGraphicsView {
    Q_OBJECT
public:
    // The smallest share of the design size the view may shrink to.
    static constexpr double kMinimumScale = 0.75;

    // Takes ownership of `content`, whose own size is its design size.
    explicit ScaledView(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    // How much the content is enlarged (or shrunk) on the screen.
    double scale() const { return scale_; }
    // Where a point of the content shows in the view's viewport.
    QPoint viewportPoint(QPoint contentPoint) const;

    // Scales the content to the view's present size.
    void fitContent();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* content_;
    QGraphicsProxyWidget* proxy_;
    double scale_ = 1.0;
};

}  // namespace tessaro
