#pragma once
// The status bar at the foot of the table: a black strip with one centred line.
#include <QLabel>

namespace tessaro {

class StatusStrip final : public QLabel {
    Q_OBJECT
public:
    static constexpr int kWidth = 468;
    static constexpr int kHeight = 60;

    explicit StatusStrip(QWidget* parent = nullptr);
    void setInk(const QColor& colour);
    // Shows a message of one or two lines, in the largest type that fits.
    void showMessage(const QString& text);
    // A tag in the strip's corner says practice is on, whatever the message.
    void setPracticeShown(bool shown);
    bool isPracticeShown() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* practice_ = nullptr;
};

}  // namespace tessaro
