#pragma once
// "Review Hand": the player's draws and discards of the hand just played,
// each with the Master's other choice where it had one and the deadwood
// expected either way. Choosing an entry shows the hand as it was at that
// move, the card played and the Master's card outlined.
#include <QDialog>
#include <QWidget>
#include <vector>

#include "play/HandReview.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace cardkit {
class CardImages;
}

namespace shell {

// The cards of one moment of the hand, drawn overlapping like the table's hand.
class ReviewHandView : public QWidget {
    Q_OBJECT
public:
    ReviewHandView(const cardkit::CardImages& images, QWidget* parent = nullptr);
    void setEntry(const play::ReviewEntry& entry);
    void setScale(double scale);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The cards drawn, in their order (card values).
    const std::vector<int>& shownCards() const { return cards_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize cardSize() const;
    const cardkit::CardImages& images_;
    std::vector<std::vector<int>> groups_;  // the hand's melds, then its deadwood
    std::vector<int> cards_;                // the same cards in one row
    int upcard_ = -1;                       // shown apart before a draw
    int played_ = -1;
    int master_ = -1;
    double scale_ = 1.0;
};

class HandReviewDialog : public QDialog {
    Q_OBJECT
public:
    HandReviewDialog(std::vector<play::ReviewEntry> entries, const cardkit::CardImages& images,
                     QWidget* parent = nullptr);

    // Lengths and type at the table's scale.
    void applyScale(double scale);

    // How an entry is listed and explained.
    static QString entryText(const play::ReviewEntry& entry, int number);
    static QString detailText(const play::ReviewEntry& entry);

    QListWidget* entryList() const { return list_; }
    const ReviewHandView& handView() const { return *hand_; }

private:
    void showEntry(int row);
    void step(int direction);

    std::vector<play::ReviewEntry> entries_;
    QLabel* summary_ = nullptr;
    QListWidget* list_ = nullptr;
    ReviewHandView* hand_ = nullptr;
    QLabel* detail_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace shell
