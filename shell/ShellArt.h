#pragma once
// The pictures of the shell's own windows (login banner, splash, About and
// exit dialogs) are painted here rather than shipped as files: a felt panel
// with a fan of cards and the product title.
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

namespace shell {

// A fan of `cards` (card indexes 0-51) centred on `center`, each card
// `cardHeight` high, spread over `spreadDegrees`.
void paintCardFan(QPainter& painter, QPointF center, int cardHeight, const QList<int>& cards, double spreadDegrees);

// Deep green felt with a soft vignette filling `area`.
void paintFelt(QPainter& painter, const QRectF& area);

class ArtBanner : public QWidget {
public:
    enum class Kind { Login, Splash, About, Exit };
    explicit ArtBanner(Kind kind, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(class QPaintEvent*) override;

private:
    Kind kind_;
};

}  // namespace shell
