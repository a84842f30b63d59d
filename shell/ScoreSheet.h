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
    // Its size when drawn at scale 1.
    static QSize designSize();
    // Takes this widget rectangle, drawing itself at the scale that fits it.
    void place(const QRect& widgetRect);
    double scale() const { return scale_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<play::MatchLine> lines_;
    double scale_ = 1.0;
};

}  // namespace shell
