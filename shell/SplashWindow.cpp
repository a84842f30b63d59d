/*
 * Builds a fixed-size frameless splash from an ArtBanner with a version label and a bottom notice
 * laid over it. It centres itself on the primary screen when constructed. On each show it fills in
 * the version and, if asked, starts the card library once. Both steps run inside diag::guarded, so
 * a failure there is reported and construction or showing goes on.
 */
#include "shell/SplashWindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "cardkit/CardLibrary.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/ProgramVersion.h"
#include "diag/ErrorTail.h"
#include "shell/ShellArt.h"

namespace shell {
namespace {
// 3000 twips at 15 twips a pixel.
constexpr int kSplashHeight = 200;
constexpr int kSplashWidth = 440;
}  // namespace

void GetCardHeight() {
    // The current folder stays at the program folder after this returns.
    QDir::setCurrent(cardkit::programFolder());
    int32_t width = 0;
    int32_t height = 0;
    cardkit::cdtInit(width, height);  // the size is not used: the table fixes 118 x 159
}

SplashWindow::SplashWindow(bool startLibrary, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      startLibrary_(startLibrary) {
    setObjectName("frmSplash");
    setWindowTitle(QStringLiteral("Vellacard"));
    setFixedSize(kSplashWidth, kSplashHeight);

    auto* art = new ArtBanner(ArtBanner::Kind::Splash, this);
    art->setGeometry(rect());

    version_ = new QLabel(this);
    version_->setObjectName("lblversion");
    version_->setStyleSheet("color: rgb(226, 238, 214); background: transparent;");
    version_->setGeometry(22, 142, 200, 20);

    // The one-line notice sits on the bottom edge.
    notice_ = new QLabel(tr("Shuffling the cards\u2026   \u00a9 Larkspin Games"), this);
    notice_->setObjectName("lblNotice");
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setStyleSheet("color: rgb(236, 232, 210); background: rgba(0, 0, 0, 110); padding: 3px;");
    notice_->setFixedWidth(kSplashWidth);
    // adjustSize sets the notice's height from its text and padding at the fixed width; move then
    // seats it on the bottom edge.
    notice_->adjustSize();
    notice_->move(0, height() - notice_->height());

    diag::guarded(
        "frmSplash", "Form_Load", [&] { centreOnScreen(); }, diag::Report::Show);
}

void SplashWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Centred horizontally with its top at 1/3.5 of the screen height: on a 1080-pixel-high screen
    // it starts at 308.
    move(area.left() + area.width() / 2 - width() / 2, area.top() + static_cast<int>(area.height() / 3.5));
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    diag::guarded(
        "frmSplash", "Form_Activate", [&] { showVersionAndStartLibrary(); }, diag::Report::Show);
}

void SplashWindow::showVersionAndStartLibrary() {
    version_->setText(tr("Version ") + cardkit::programVersion());
    // libraryStarted_ keeps a later show from starting the library again; the version text is set
    // on every show.
    if (startLibrary_ && !libraryStarted_) {
        GetCardHeight();
        libraryStarted_ = true;
    }
}

}  // namespace shell
