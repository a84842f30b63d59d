#pragma once
// The match's score sheet on the table: one line per counted hand with the
// running total of the side that scored it, the player's column on the left
// and the computer's on the right, and the totals underneath. It takes no
// clicks: the table under it stays playable.
#include <QWidget>
#include <vector>

#include "play/Match.h"

namespace shell {

class ScoreSheet : public QWidget {
    Q_OBJECT
public:
    explicit ScoreSheet(QWidget* parent = nullptr);

    void setLines(const std::vector<play::MatchLine>& lines);
    // Places the sheet at the right edge of the table, between the hands.
    void placeOn(const QRect& tableArea, const QRect& betweenHands);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<play::MatchLine> lines_;
};

}  // namespace shell
