#pragma once
// The pay table of the game being played, at the coins bet, on the table
// itself; the row of a winning hand lights while it is paid.
#include <QString>
#include <QWidget>
#include <vector>

namespace tutor {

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

    explicit PayTablePanel(QWidget* parent = nullptr);

    void setRows(const QString& title, std::vector<PayRow> rows);
    const std::vector<PayRow>& rows() const { return rows_; }
    // -1: no row lit.
    void setLitRow(int row);
    int litRow() const { return lit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    std::vector<PayRow> rows_;
    int lit_ = -1;
    int rowHeight_ = kLargestRowHeight;
};

}  // namespace tutor
