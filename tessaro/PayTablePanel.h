#pragma once
// The pay table of the game being played, at the coins bet, on the table
// itself; the row of a winning hand lights while it is paid. Long captions
// get a smaller type so that every caption and its pay fit side by side.
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

namespace tessaro {

struct PayRow {
    QString caption;
    int credits = 0;  // at the coins bet
};

class PayTablePanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 210;
    static constexpr int kLargestRowHeight = 17;
    static constexpr int kHighest = 220;  // long tables get narrower rows
    static constexpr int kSmallestPixelSize = 8;

    explicit PayTablePanel(QWidget* parent = nullptr);

    void setRows(const QString& title, std::vector<PayRow> rows);
    const std::vector<PayRow>& rows() const { return rows_; }
    const QString& title() const { return title_; }
    // -1: no row lit.
    void setLitRow(int row);
    int litRow() const { return lit_; }

    // Where the texts are drawn, and in which type: a caption has the row's
    // width left of its pay column; the title has the whole width.
    QFont titleFont() const { return titleFont_; }
    QFont rowFont() const { return rowFont_; }
    QRect titleBox() const;
    QRect captionBox(int row) const;
    QRect payBox(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitFonts();
    QRect rowBox(int row) const;

    QString title_;
    std::vector<PayRow> rows_;
    int lit_ = -1;
    int rowHeight_ = kLargestRowHeight;
    int payWidth_ = 0;
    QFont titleFont_;
    QFont rowFont_;
};

}  // namespace tessaro
