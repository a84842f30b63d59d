#pragma once
// Beside the table when several hands are played from one deal: the hands
// after the first, small and in a grid (their cards shrink as their number
// grows), and the tally of the draw by pay line. It only shows what it is told.
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace tessaro {

class CardSprites;

// One pay line of the tally: how many hands it paid and their credits.
struct TallyRow {
    QString caption;
    int hands = 0;
    qint64 credits = 0;
};

class MultiHandPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 360;
    // Below this width a card is drawn as its rank and suit, not as its picture.
    static constexpr int kSmallestPictureWidth = 30;

    MultiHandPanel(CardSprites& sprites, QWidget* parent = nullptr);

    void setBackDesign(int design);
    // A deal of `hands` hands: hands 1 and up are laid out face down, the tally is empty.
    void startDeal(int hands, const QString& title);
    // The held cards (card numbers 0-51, bit i = slot i) go to every hand; the others stay down.
    void showHeld(const std::array<int, 5>& dealt, unsigned heldMask);
    // Hand `hand` (1 and up) is finished; `paid` when it pays.
    void showHand(int hand, const std::array<int, 5>& cards, bool paid);
    // Every line of the game with what it paid; `total` the credits of every hand.
    void showTally(std::vector<TallyRow> rows, qint64 total);
    void clearTally();

    int hands() const { return static_cast<int>(hands_.size()) + 1; }
    const QString& title() const { return title_; }
    // Card numbers of a hand (1 and up); -1 for a card face down.
    std::array<int, 5> cardsOf(int hand) const { return hands_[static_cast<size_t>(hand - 1)].cards; }
    bool isPaid(int hand) const { return hands_[static_cast<size_t>(hand - 1)].paid; }
    QRect handPlace(int hand) const;
    QSize cardSize() const { return card_; }
    const std::vector<TallyRow>& tally() const { return tally_; }
    qint64 tallyTotal() const { return total_; }
    bool isTallyShown() const { return tallyShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct SmallHand {
        std::array<int, 5> cards{-1, -1, -1, -1, -1};
        bool paid = false;
    };
    void layOut();
    QRect gridArea() const;
    QRect tallyArea() const;
    int tallyRows() const;
    void paintCard(QPainter& p, const QRect& place, int card);
    void paintTally(QPainter& p);

    CardSprites& sprites_;
    int backDesign_ = 65;
    QString title_;
    std::vector<SmallHand> hands_;
    std::vector<TallyRow> tally_;
    qint64 total_ = 0;
    bool tallyShown_ = false;
    int tallyLines_ = 0;  // rows kept for the tally: the game's lines
    // The grid: columns, the card size and the gaps.
    int columns_ = 1;
    QSize card_;
    int cardGap_ = 1;
    int handGap_ = 4;
    QPoint gridTopLeft_;
};

}  // namespace tessaro
