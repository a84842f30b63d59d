/*
 * Provides the borderless full-screen window that sits under the main window. coverScreen sizes it
 * to the primary screen and picks a picture with chooseCoverPicture. showPicture loads and
 * repaints that picture, and paintEvent scales it over a black fill. showBehind and followWindow
 * record the front window; every click, focus or activation sends the cover down and the front
 * window back up, and the event filter hides the cover while that window is minimised.
 */
#include "shell/DesktopCover.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "cardkit/ProgramFolder.h"
#include "diag/ErrorTail.h"

namespace shell {
namespace {

QString coverFolder() { return cardkit::programFile("pics/fullscreen"); }

// Only exact widths match. A 1366-wide screen, or a missing primary screen (width left at 1600),
// gets "1600.jpg".
QString pictureForWidth(int screenWidth) {
    switch (screenWidth) {
        case 1024: return "1024.jpg";
        case 1280: return "1280.jpg";
        case 1440: return "1440.jpg";
        default: return "1600.jpg";
    }
}

}  // namespace

QString chooseCoverPicture(const QString& remembered, int screenWidth, const QString& folder) {
    if (!remembered.isEmpty() && cardkit::FileExists(folder + '/' + remembered)) return remembered;
    // A remembered name whose file is gone falls through to the width choice, but only when the
    // folder holds some file. The width's own file is not checked here.
    if (QDir(folder).entryList(QDir::Files).isEmpty()) return {};
    return pictureForWidth(screenWidth);
}

DesktopCover::DesktopCover(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowStaysOnBottomHint) {
    setObjectName("frmHide");
    setWindowTitle(QStringLiteral("Vellacard"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

// loaded_ is set before either step runs, so coverDesktop never repeats the setup even when a step
// failed. screenWidth stays 1600 when no primary screen is found.
QString DesktopCover::coverScreen(const QString& remembered) {
    // Each step on its own: a failing one leaves the cover black, never closed.
    loaded_ = true;
    int screenWidth = 1600;
    diag::guarded(
        "frmHide", "Form_Load",
        [&] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            if (!screen) return;
            const QRect area = screen->geometry();
            setGeometry(area);
            screenWidth = area.width();
        },
        diag::Report::Show);
    diag::guarded(
        "frmHide", "Form_Load",
        [&] {
            const QString name = chooseCoverPicture(remembered, screenWidth, coverFolder());
            if (!name.isEmpty()) {
                showPicture(name);
                pictureName_ = name;  // remembered even when the width's picture is missing
            }
        },
        diag::Report::Show);
    // When no name was chosen, this returns whatever pictureName_ already held.
    return pictureName_;
}

bool DesktopCover::showPicture(const QString& name) {
    const QString path = coverFolder() + '/' + name;
    if (name.isEmpty() || !cardkit::FileExists(path)) return false;
    QImage picture(path);
    // On failure the previous picture and name stay.
    if (picture.isNull()) return false;
    picture_ = std::move(picture);
    pictureName_ = name;
    update();
    return true;
}

void DesktopCover::showBehind(QWidget* front) {
    front_ = front;
    show();
    // Lowering the cover and then raising the front window keeps the cover directly behind it.
    lower();
    if (front_) {
        front_->raise();
        front_->activateWindow();
    }
}

void DesktopCover::followWindow(QWidget* front, std::function<bool()> wanted) {
    front_ = front;
    wanted_ = std::move(wanted);
    front->installEventFilter(this);
}

bool DesktopCover::eventFilter(QObject* watched, QEvent* e) {
    if (watched == front_ && e->type() == QEvent::WindowStateChange) {
        diag::guarded("frmMain", "Form_Resize", [&] {
            if (front_->isMinimized()) {
                hide();
            } else if (wanted_ && wanted_() && !isVisible()) {
                showBehind(front_);
            }
        });
    }
    return QWidget::eventFilter(watched, e);
}

void DesktopCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull()) return;
    // Scaled to cover the whole screen, its middle kept and its proportions
    // too: a picture of another shape loses a little at two edges, never
    // leaves a band.
    const QSize scaled = picture_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    // Example: a 1600x1200 picture on a 1920x1080 screen scales to 1920x1440 and is centred, so
    // 180 rows are lost at the top and 180 at the bottom.
    QRect target(QPoint(0, 0), scaled);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

void DesktopCover::mousePressEvent(QMouseEvent*) { stayBehindFront(); }

void DesktopCover::focusInEvent(QFocusEvent*) { stayBehindFront(); }

bool DesktopCover::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) stayBehindFront();
    return QWidget::event(e);
}

void DesktopCover::stayBehindFront() {
    diag::guarded("frmHide", "Form_GotFocus", [&] {
        lower();
        // front_ is a QPointer, so once the front window is destroyed it reads null and only the
        // lowering happens.
        if (front_ && front_->isVisible()) {
            front_->raise();
            front_->activateWindow();
        }
    });
}

}  // namespace shell
