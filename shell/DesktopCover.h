#pragma once
// frmHide: a borderless window over the whole screen, its picture scaled to
// fill it, that hides the desktop behind the game. It never takes the focus: a click on it hands the
// focus straight back to the main window, so the cover stays behind.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace shell {

// The cover picture for a screen: the remembered one when its file exists,
// else by the screen width ("1024.jpg", "1280.jpg", "1440.jpg", otherwise
// "1600.jpg"), or empty (a black cover) when the folder holds no file.
QString chooseCoverPicture(const QString& remembered, int screenWidth, const QString& folder);

class DesktopCover : public QWidget {
    Q_OBJECT
public:
    explicit DesktopCover(QWidget* parent = nullptr);

    // Covers the screen and picks the picture. `remembered` is the stored
    // "prfFullScreenImage". Returns the name of the picture shown (empty: black).
    QString coverScreen(const QString& remembered);
    bool isLoaded() const { return loaded_; }

    // Shows "pics/fullscreen/<name>" when that file exists; false otherwise.
    bool showPicture(const QString& name);
    QString pictureName() const { return pictureName_; }

    // Shows the cover just behind `front`, without taking the focus.
    void showBehind(QWidget* front);

    // While `front` is minimised the cover steps aside; it comes back with
    // the window as long as `wanted()` says the cover is on.
    void followWindow(QWidget* front, std::function<bool()> wanted);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void stayBehindFront();

    QImage picture_;
    QString pictureName_;
    QPointer<QWidget> front_;
    bool loaded_ = false;
    std::function<bool()> wanted_;
};

}  // namespace shell
