// The drawing surface on its own: a card leaving the hand passes beneath its
// right-hand neighbours, the Deck thins by layers, the status line fades in.
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "cardkit/CardImages.h"
#include "table/GinTableWidget.h"

using namespace table;

namespace {

QImage solid(QRgb colour) {
    QImage image(cardkit::kCardWidth, cardkit::kCardHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Declared out here: moc reads the test class, and a type declared inside a
// slot's body would end its list of slots there.
struct ScaleCase {
    QSize widget;
    double scale;
    QPoint offset;
};

struct OutlineCase {
    const char* what;
    std::function<void()> show;
    QColor colour;
};

}  // namespace

class TableWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        images_ = std::make_unique<cardkit::CardImages>();
        for (int i = 0; i < 52; ++i) images_->setFace(i, solid(qRgb(200, 0, 0)));
        images_->setFace(51, solid(qRgb(0, 0, 200)));
        images_->setBack(solid(qRgb(0, 150, 0)));
        widget_ = std::make_unique<GinTableWidget>(*images_);
        QImage cloth(900, 660, QImage::Format_RGB32);
        cloth.fill(qRgb(10, 80, 40));
        widget_->setBackground(cloth);
        widget_->setTableLayout(layoutTable(cloth.size(), 25, QSize(268, 286)));
    }

    void leavingCardPassesBeneathItsRightHandNeighbours() {
        const TableLayout& t = widget_->tableLayout();
        std::vector<ShownCard> hand;
        const HandPositions pos = handPositions(25);
        for (int i = 0; i < 10; ++i) {
            if (i != 3) hand.push_back(ShownCard{i, QPoint(pos.left[i], 32), false});
        }
        widget_->setPlayerHand(hand);
        // Card 3 has risen a little from its slot toward the Reject stack.
        const QPoint at = t.playerHand.topLeft() + QPoint(pos.left[3], 20);
        widget_->setFlight(GinTableWidget::Flight{51, at, false, false, pos.left[4]});
        const QImage shot = widget_->snapshot();
        const QPoint overNeighbour = t.playerHand.topLeft() + QPoint(pos.left[4] + 5, 100);
        const QPoint overOwnStrip = t.playerHand.topLeft() + QPoint(pos.left[3] + 5, 100);
        QCOMPARE(QColor(shot.pixel(overNeighbour)), QColor(200, 0, 0));
        QCOMPARE(QColor(shot.pixel(overOwnStrip)), QColor(0, 0, 200));

        // Without the cover (a card arriving), the flying card is on top.
        widget_->setFlight(GinTableWidget::Flight{51, at, false, false, -1});
        QCOMPARE(QColor(widget_->snapshot().pixel(overNeighbour)), QColor(0, 0, 200));
    }

    void deckThinsLayerByLayer() {
        const QRect deck = widget_->tableLayout().deck;
        // Layer k shows 4 - k backs offset by (2, 1): the pile's far edge moves in.
        const QPoint farEdge = deck.topLeft() + QPoint(cardkit::kCardWidth + 5, cardkit::kCardHeight + 2);
        widget_->setDeckLayer(0);
        QCOMPARE(QColor(widget_->snapshot().pixel(farEdge)), QColor(0, 150, 0));
        widget_->setDeckLayer(3);
        QCOMPARE(QColor(widget_->snapshot().pixel(farEdge)), QColor(10, 80, 40));
        widget_->setDeckLayer(-1);
        QCOMPARE(QColor(widget_->snapshot().pixel(deck.topLeft() + QPoint(40, 40))), QColor(10, 80, 40));
        QCOMPARE(widget_->areaAt(deck.center()), Area::Table);
    }

    void backsAreLeftOutWithoutACustomBack() {
        widget_->setComputerHand({ShownCard{-1, QPoint(0, 0), false}});
        const QPoint inCard = widget_->tableLayout().computerHand.topLeft() + QPoint(60, 80);
        QCOMPARE(QColor(widget_->snapshot().pixel(inCard)), QColor(0, 150, 0));
        widget_->setBacksVisible(false);
        QCOMPARE(QColor(widget_->snapshot().pixel(inCard)), QColor(10, 80, 40));
    }

    void statusLineFadesInToItsColour() {
        widget_->setStatus("Click a card to discard");
        QCOMPARE(widget_->statusColour(), QColor(Qt::black));
        QTRY_VERIFY(!widget_->isStatusFading());
        QCOMPARE(widget_->statusColour(), QColor(200, 140, 160));
        widget_->setStatus(QString());
        QVERIFY(!widget_->isStatusFading());
    }

    // The table scales uniformly into any widget size, centred on the cloth
    // colour; what is drawn at a table point is found again at that point.
    void tableScalesUniformlyAndMapsBothWays() {
        const QRect hand = widget_->tableLayout().playerHand;
        widget_->setPlayerHand({ShownCard{51, QPoint(0, 32), false}});
        const QPoint inCard = hand.topLeft() + QPoint(60, 110);
        for (const ScaleCase& c : {ScaleCase{{1800, 1320}, 2.0, {0, 0}}, ScaleCase{{1800, 660}, 1.0, {450, 0}},
                                   ScaleCase{{450, 660}, 0.5, {0, 165}}}) {
            widget_->resize(c.widget);
            QCOMPARE(widget_->tableScale(), c.scale);
            QCOMPARE(widget_->tableToWidget(QPoint(0, 0)), c.offset);
            // Back to the table within one widget pixel: scaled down, one pixel covers two table points.
            const QPoint back = widget_->widgetToTable(widget_->tableToWidget(inCard));
            QVERIFY2(std::abs(back.x() - inCard.x()) <= std::ceil(1 / c.scale) &&
                         std::abs(back.y() - inCard.y()) <= std::ceil(1 / c.scale),
                     qPrintable(QString("%1,%2").arg(back.x()).arg(back.y())));
            const QImage shot = widget_->snapshot();
            QCOMPARE(QColor(shot.pixel(widget_->tableToWidget(inCard))), QColor(0, 0, 200));
            QCOMPARE(widget_->areaAt(widget_->widgetToTable(widget_->tableToWidget(inCard))), Area::PlayerHand);
            if (!c.offset.isNull()) QCOMPARE(QColor(shot.pixel(1, 1)), QColor(20, 96, 48));  // letterbox
        }
    }

    // The focus outline, the deadwood figure and the marker of an unscored hand.
    void focusDeadwoodAndNoticeAreDrawn() {
        const TableLayout& t = widget_->tableLayout();
        widget_->setPlayerHand({ShownCard{7, QPoint(0, 32), false}});
        const QPoint edge = t.playerHand.topLeft() + QPoint(0, 32) + QPoint(-1, 60);
        const QColor before = QColor(widget_->snapshot().pixel(edge));
        widget_->setFocusedCard(7);
        QVERIFY(QColor(widget_->snapshot().pixel(edge)) != before);
        widget_->setFocusedCard(-1);
        QCOMPARE(QColor(widget_->snapshot().pixel(edge)), before);

        auto inkIn = [&](const QRect& r) {
            const QImage shot = widget_->snapshot().copy(r);
            int ink = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) ink += QColor(shot.pixel(x, y)) != QColor(10, 80, 40);
            return ink;
        };
        QCOMPARE(inkIn(widget_->deadwoodRect()), 0);
        widget_->setDeadwoodFigure(11);
        QVERIFY(inkIn(widget_->deadwoodRect()) > 20);
        QCOMPARE(inkIn(widget_->noticeRect()), 0);
        widget_->setNotice("Show Hand is on: this hand is not scored");
        QVERIFY(inkIn(widget_->noticeRect()) > 200);
    }

    // Hint and focus outlines go around the card or pile they name, each in
    // its own colour: around the visible strip of a covered card (never over
    // the cards above it), and around the Deck's pile where it is drawn.
    void outlinesFollowWhatShowsOfTheirCard() {
        QCOMPARE(kHintColour == kFocusColour, false);
        const TableLayout& t = widget_->tableLayout();
        std::vector<ShownCard> hand;
        const HandPositions pos = handPositions(25);
        for (int i = 0; i < 10; ++i) hand.push_back(ShownCard{i, QPoint(pos.left[i], 32), false});
        widget_->setPlayerHand(hand);
        widget_->setDeckLayer(0);
        auto count = [](const QImage& shot, const QRect& r, const QColor& colour) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) n += QColor(shot.pixel(x, y)) == colour;
            return n;
        };
        const OutlineCase cases[] = {
            {"focus", [&] { widget_->setFocusedCard(4); }, kFocusColour},
            {"hint", [&] { widget_->setHint(4, false); }, kHintColour},
        };
        const QPoint cardTop = t.playerHand.topLeft() + QPoint(pos.left[4], 32);
        // The cards above card 4, well inside their edges.
        const QRect above(t.playerHand.left() + pos.left[5] + 4, cardTop.y() + 4,
                          pos.left[9] + cardkit::kCardWidth - pos.left[5] - 8, cardkit::kCardHeight - 8);
        // Just left of card 4 and along the top of its visible strip.
        const QRect leftEdge(cardTop.x() - 2, cardTop.y() + 20, 3, cardkit::kCardHeight - 40);
        const QRect topOfStrip(cardTop.x() + 6, cardTop.y() - 2, pos.left[5] - pos.left[4] - 10, 4);
        for (const OutlineCase& c : cases) {
            c.show();
            const QImage shot = widget_->snapshot();
            QVERIFY2(count(shot, leftEdge, c.colour) > 20, c.what);
            QVERIFY2(count(shot, topOfStrip, c.colour) > 5, c.what);
            QVERIFY2(count(shot, above, c.colour) == 0, c.what);
            widget_->setFocusedCard(-1);
            widget_->clearHint();
        }

        // The Deck's hint hugs the pile: the top card's far corner is inside
        // the outline, and nothing is drawn a card's width away.
        for (int layer : {0, 3}) {
            widget_->setDeckLayer(layer);
            widget_->setHint(-1, true);
            const QImage shot = widget_->snapshot();
            const int steps = 3 - layer;
            const QRect pile(t.deck.topLeft(), QSize(cardkit::kCardWidth + 2 * steps, cardkit::kCardHeight + steps));
            const QRect rightEdge(pile.right() - 1, pile.top() + 20, 3, pile.height() - 40);
            const QRect leftEdgeOfPile(pile.left() - 1, pile.top() + 20, 3, pile.height() - 40);
            QVERIFY(count(shot, rightEdge, kHintColour) > 20);
            QVERIFY(count(shot, leftEdgeOfPile, kHintColour) > 20);
            QCOMPARE(count(shot, pile.adjusted(6, 6, -6, -6), kHintColour), 0);
            QCOMPARE(count(shot, pile.translated(pile.width() + 8, 0), kHintColour), 0);
            widget_->clearHint();
        }
    }

private:
    std::unique_ptr<cardkit::CardImages> images_;
    std::unique_ptr<GinTableWidget> widget_;
};

QTEST_MAIN(TableWidgetTest)
#include "table_widget_test.moc"
