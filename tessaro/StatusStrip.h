#pragma once
// The status bar at the foot of the table: a black strip with one centred line.
#include <QLabel>

namespace tutor {

class StatusStrip final : public QLabel {
    Q_OBJECT
public:
    static constexpr int kWidth = 468;
    static constexpr int kHeight = 60;

    explicit StatusStrip(QWidget* parent = nullptr);
    void setInk(const QColor& colour);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tutor
