/*
 * Builds the exit dialog: a clickable art picture beside white text and four buttons on black.
 * Constructing it hides the main window and centres the dialog on the primary screen, so it
 * belongs only to the moment the game is closing. Three buttons and the picture go through
 * openPage, which opens a web page for the stored country under diag::guarded; the Exit button
 * just accepts.
 */
#include "shell/ExitDialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "diag/ErrorTail.h"
#include "shell/ShellArt.h"
#include "shell/WebLinks.h"

namespace shell {
namespace {

// pointSizeDelta is added to the label's own point size: 6 makes the headline six points larger,
// and 0 keeps the size as it is.
QLabel* whiteLabel(const QString& text, int pointSizeDelta, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet("color: white; background: transparent;");
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() + pointSizeDelta);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

ExitDialog::ExitDialog(const QString& country, QWidget* mainWindow, QWidget* parent)
    : QDialog(parent), country_(country), mainWindow_(mainWindow) {
    setObjectName("frmExit");
    setWindowTitle(tr("Thanks for playing Vellacard"));
    // Only title and close hints plus the fixed-size hint, so there is no minimise or maximise
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet(
        "QDialog { background: black; }"
        "QPushButton { color: white; background: #1f3d2b; border: 1px solid #4f8a63;"
        "  border-radius: 5px; padding: 7px 14px; }"
        "QPushButton:hover { background: #2b5a3d; }"
        "QPushButton:default { border: 2px solid #e0c25a; }");

    auto* art = new ArtBanner(ArtBanner::Kind::Exit, this);
    art->setFixedSize(300, 260);
    art->setCursor(Qt::PointingHandCursor);
    art->setToolTip(tr("Download the Game (free full version)"));
    // The picture has no click signal of its own; the event filter below turns a mouse release on
    // it into the download link.
    art->installEventFilter(this);
    picture_ = art;

    auto* headline = whiteLabel(tr("Thanks for playing!"), 6, true, this);
    auto* pitch = whiteLabel(tr("Enjoyed the cards? Take a seat at a real poker table: Texas Hold'em, Omaha and "
                                "tournaments around the clock, with free play for beginners."),
                             1, false, this);
    auto* offer =
        whiteLabel(tr("The full poker game is a free download \u2014 no time limit, no ads."), 0, false, this);
    offer->setStyleSheet("color: #e0c25a; background: transparent;");

    learnButton_ = new QPushButton(tr("Learn to play Poker"), this);
    visitButton_ = new QPushButton(tr("Visit the Website"), this);
    downloadButton_ = new QPushButton(tr("Download the Game (free full version)"), this);
    exitButton_ = new QPushButton(tr("Exit"), this);
    learnButton_->setObjectName("cmdNo");
    visitButton_->setObjectName("cmd_VisitWebsite");
    downloadButton_->setObjectName("cmdYes");
    exitButton_->setObjectName("Command2");
    // With auto-default off, a link button that has the focus never becomes the default, so Enter
    // always goes to Exit.
    for (QPushButton* b : {learnButton_, visitButton_, downloadButton_, exitButton_}) b->setAutoDefault(false);
    // Enter and Escape leave, as the player who closed the window meant; the
    // links need a click. Escape is the dialog's own close, like the frame's.
    exitButton_->setDefault(true);

    // Each handler passes its own procedure name to openPage, and through it to diag::guarded. The
    // page travels as an int and is cast back there.
    connect(learnButton_, &QPushButton::clicked, this, [this] { openPage("cmdNo_Click", int(WebPage::LearnPoker)); });
    connect(visitButton_, &QPushButton::clicked, this,
            [this] { openPage("cmd_VisitWebsite_Click", int(WebPage::VisitWebsite)); });
    connect(downloadButton_, &QPushButton::clicked, this,
            [this] { openPage("cmdYes_Click", int(WebPage::DownloadGame)); });
    connect(exitButton_, &QPushButton::clicked, this, [this] {
        diag::guarded(
            "frmExit", "Command2_Click", [&] { accept(); }, diag::Report::Show);
    });

    auto* text = new QVBoxLayout;
    text->setSpacing(12);
    text->addWidget(headline);
    text->addWidget(pitch);
    text->addWidget(offer);
    text->addStretch();
    auto* buttons = new QGridLayout;
    buttons->setSpacing(8);
    // The download button spans both columns of the first row, and Exit sits alone under the Learn
    // button.
    buttons->addWidget(downloadButton_, 0, 0, 1, 2);
    buttons->addWidget(visitButton_, 1, 0);
    buttons->addWidget(learnButton_, 1, 1);
    buttons->addWidget(exitButton_, 2, 1);
    text->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 20, 16);
    layout->setSpacing(20);
    layout->addWidget(art, 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    setFixedSize(680, 300);

    diag::guarded(
        "frmExit", "Form_Load",
        [&] {
            if (mainWindow_) mainWindow_->hide();
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                // Example: on a 1920x1080 screen the centre is (959,539) and the dialog's is
                // (339,149), so the dialog moves to (620,390).
                move(screen->geometry().center() - rect().center());
            }
        },
        diag::Report::Show);
}

void ExitDialog::openPage(const char* procedure, int page) {
    diag::guarded(
        "frmExit", procedure, [&] { RunShellExecute("open", webAddress(static_cast<WebPage>(page), country_)); },
        diag::Report::Show);
}

bool ExitDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::MouseButtonRelease) {
        openPage("Picture1_Click", int(WebPage::DownloadGame));
        // Returning true consumes the release, so the banner does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace shell
