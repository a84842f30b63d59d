/*
 * Implements the non-modal top-scores window. It shows the current player's name, points won and
 * lost, ratio and avatar. It lets the player replace the avatar, opens the registration and
 * top-list pages, and uploads the score and avatar files. The upload is driven by a timer: each
 * tick asks the shared UploadSession for the next step and starts it unless one is still running.
 * Each step's outcome comes back through a callback that updates the status line and the progress
 * bar. Desktop interaction goes through the DialogServices passed in.
 */
#include "online/ScoreDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>

#include "cardkit/ProgramFolder.h"
#include "diag/ErrorTail.h"
#include "online/DefaultAvatar.h"
#include "online/ScoreFiles.h"

namespace online {

namespace {

constexpr const char* kModule = "frmScore";
// The tick only polls. A tick that finds a step still running does nothing, so steps can be spaced
// further apart than this.
constexpr int kTickMs = 500;
constexpr int kUploadSteps = 4;  // session, connection, score file, avatar

// Only marked for translation here; the text is translated where it is shown.
const char* const kGuestRefusal =
    QT_TRANSLATE_NOOP("online::ScoreDialog",
                      "To Upload your scores, you must first register a unique username, (something other than "
                      "Guest)\r\n and log into the game with that exact user name.");

// Uses the same translation context as the QT_TRANSLATE_NOOP marks, so marked texts and inline
// ones share one catalogue.
QString tr(const QString& text) {
    return QCoreApplication::translate("online::ScoreDialog", text.toUtf8().constData());
}

// Converts the Qt settings into the std::string account FtpClient takes. The timeouts widen from
// int32_t to long.
FtpAccount accountFrom(const OnlineSettings& s) {
    FtpAccount account;
    account.host = s.ftpHost.toStdString();
    account.port = s.ftpPort;
    account.user = s.ftpAccount.toStdString();
    account.password = s.ftpPassword.toStdString();
    account.passive = s.ftpPassive;
    account.tls = s.ftpTls;
    account.connectTimeoutSeconds = s.connectTimeoutSeconds;
    account.transferTimeoutSeconds = s.transferTimeoutSeconds;
    return account;
}

// The picture scaled to cover the whole box, cut evenly at the sides that
// stick out, so that faces keep their proportions.
QImage coverBox(const QImage& picture, QSize box) {
    // Example: a 200×100 picture in a 100×100 box scales to 200×100, so the target's x is
    // (100−200)/2 = −50 and 50 pixels are cut from each side.
    QImage boxImage(box, QImage::Format_RGB32);
    boxImage.fill(Qt::white);
    QPainter p(&boxImage);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF scaled = QSizeF(picture.size()).scaled(QSizeF(box), Qt::KeepAspectRatioByExpanding);
    const QRectF target((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled.width(),
                        scaled.height());
    p.drawImage(target, picture);
    return boxImage;
}

QImage readPicture(const QString& path) {
    // Avatars are bitmaps whatever their name says: the content decides.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Auto-transform applies the orientation stored in the file, so photos are not shown on their
    // side. A failed read returns a null image.
    reader.setAutoTransform(true);
    return reader.read();
}

QLabel* label(const QString& text, const QString& objectName, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}

QPushButton* button(const QString& text, const QString& objectName, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    // Without this, a button would become the default just by taking focus; with it, Enter keeps
    // going to Close.
    b->setAutoDefault(false);
    return b;
}

// Why the connection failed, when the player can do something about it.
QString connectFailure(const StepOutcome& outcome) {
    switch (outcome.problem) {
        case FtpProblem::NoTls: return tr(kNoTlsStatus);
        case FtpProblem::TlsUntrusted: return tr(kUntrustedTlsStatus);
        // The transfer library's text fills the translated message's placeholder.
        case FtpProblem::TlsFailed: return tr(kTlsFailedStatus).arg(QString::fromStdString(outcome.detail));
        default: return QCoreApplication::translate("online::ScoreDialog", "Could not Connect");
    }
}

}  // namespace

ScoreContext scoreContextFor(const QString& currentPlayer, const QString& dataFolder, int32_t playerBank,
                             int32_t computerBank) {
    ScoreContext c;
    c.currentPlayer = currentPlayer;
    c.dataFolder = dataFolder;
    // Example: "C:/games" becomes "C:/games/" and the player folder "C:/games/Ann/". An empty data
    // folder stays empty, giving "Ann/".
    if (!c.dataFolder.isEmpty() && !c.dataFolder.endsWith('/')) c.dataFolder += '/';
    c.playerFolder = c.dataFolder + currentPlayer + '/';
    c.playerBank = playerBank;
    c.computerBank = computerBank;
    c.programFolder = cardkit::programFolder();
    // The settings are read again for each new context, so changes to the store apply the next
    // time a dialog is built.
    c.settings = readOnlineSettings();
    return c;
}

ScoreDialog* showScoreDialog(const ScoreContext& context, QWidget* parent, DialogServices services) {
    // At most one dialog exists at a time, because the QPointer turns null when the dialog deletes
    // itself on close. A call while it is open only brings it forward: the new context, parent and
    // services go unused.
    static QPointer<ScoreDialog> open;
    if (!open) open = new ScoreDialog(context, parent, std::move(services));
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

ScoreDialog::ScoreDialog(ScoreContext context, QWidget* parent, DialogServices services)
    : QDialog(parent), context_(std::move(context)), services_(std::move(services)) {
    setObjectName(QStringLiteral("frmScore"));
    // Deleting on close is what resets showScoreDialog's pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Top Scores"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    uploadTimer_.setObjectName(QStringLiteral("Timer1"));
    uploadTimer_.setInterval(kTickMs);
    connect(&uploadTimer_, &QTimer::timeout, this, &ScoreDialog::runNextUploadStep);
    // The widgets must exist before fillInPlayerDetails writes into them.
    buildWindow();
    fillInPlayerDetails();
}

// ---------------------------------------------------------------- the window

void ScoreDialog::buildWindow() {
    // The rules address widgets by object name and by the role property that buildStatsPanel sets.
    setStyleSheet(QStringLiteral(
        "QFrame#statsPanel { background: #fbfaf6; border: 1px solid #c9c4b4; border-radius: 6px; }"
        "QFrame#statsPanel QLabel[role=\"head\"] { color: #6b6656; font-size: 9pt; font-weight: 600; }"
        "QFrame#statsPanel QLabel[role=\"value\"] { color: #1d2b22; font-size: 13pt; font-weight: 600; }"
        "QFrame#picConnectionStatus { background: #eef3ef; border: 1px solid #b9cdbf; border-radius: 6px; }"
        "QLabel#lblConnectStatus { color: #1f4d33; font-weight: 600; }"
        "QLabel#picAvatar { border: 1px solid #8c8672; background: #ffffff; }"
        "QProgressBar { border: none; background: #d7e2da; border-radius: 2px; }"
        "QProgressBar::chunk { background: #2e7d4f; border-radius: 2px; }"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 14);
    root->setSpacing(12);
    root->addWidget(buildHeader());

    auto* body = new QHBoxLayout;
    body->setContentsMargins(16, 0, 16, 0);
    body->setSpacing(16);

    auto* avatarColumn = new QVBoxLayout;
    avatarColumn->setSpacing(8);
    avatar_ = label(QString(), QStringLiteral("picAvatar"), this);
    // Two pixels larger than the avatar, for the 1px border the style sheet draws on each side.
    avatar_->setFixedSize(kAvatarSize + QSize(2, 2));
    avatar_->setAlignment(Qt::AlignCenter);
    avatarButton_ = button(tr("Change Avatar"), QStringLiteral("cmdAvatar"), this);
    avatarColumn->addWidget(avatar_, 0, Qt::AlignHCenter);
    avatarColumn->addWidget(avatarButton_);
    avatarColumn->addStretch();
    body->addLayout(avatarColumn);

    auto* infoColumn = new QVBoxLayout;
    infoColumn->setSpacing(10);
    infoColumn->addWidget(buildStatsPanel());
    infoColumn->addWidget(buildStatusPanel());
    infoColumn->addStretch();
    body->addLayout(infoColumn, 1);
    root->addLayout(body);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 4, 16, 0);
    buttons->setSpacing(8);
    registerButton_ = button(tr("Register Username"), QStringLiteral("cmdRegister"), this);
    uploadButton_ = button(tr("Upload Scores"), QStringLiteral("cmdUpload"), this);
    topListButton_ = button(tr("View Top List"), QStringLiteral("cmdTopList"), this);
    closeButton_ = button(tr("Close"), QStringLiteral("cmdClose"), this);
    // Enter closes the dialog: sending the scores away is never the default.
    closeButton_->setDefault(true);
    buttons->addWidget(registerButton_);
    buttons->addWidget(uploadButton_);
    buttons->addWidget(topListButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    root->addLayout(buttons);

    connect(registerButton_, &QPushButton::clicked, this, &ScoreDialog::openRegistration);
    connect(uploadButton_, &QPushButton::clicked, this, &ScoreDialog::uploadScore);
    connect(avatarButton_, &QPushButton::clicked, this, &ScoreDialog::pickAvatar);
    connect(topListButton_, &QPushButton::clicked, this, &ScoreDialog::openTopList);
    connect(closeButton_, &QPushButton::clicked, this, &ScoreDialog::closeScores);

    // A fixed border: the window keeps the size its contents ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* ScoreDialog::buildHeader() {
    auto* header = new QLabel(tr("Gin Rummy Scores"), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    header->setAlignment(Qt::AlignCenter);
    header->setMinimumHeight(52);
    header->setStyleSheet(
        QStringLiteral("QLabel#lblHeader { color: #f6f1dc; font-size: 17pt; font-weight: 700;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f7a4c, stop:1 #17452b);"
                       " border-bottom: 2px solid #c8a64b; }"));
    return header;
}

QWidget* ScoreDialog::buildStatsPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("statsPanel"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(14, 10, 14, 12);
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(4);

    const QStringList heads{tr("Name"), tr("Won"), tr("Lost"), tr("Stats")};
    playerValue_ = label(QString(), QStringLiteral("lblPlayer1"), panel);
    wonValue_ = label(QString(), QStringLiteral("lblWon"), panel);
    lostValue_ = label(QString(), QStringLiteral("lblLost"), panel);
    ratioValue_ = label(QStringLiteral("0"), QStringLiteral("lblStats"), panel);
    // Heads and values are parallel lists. Column 0 holds the name, left-aligned and wider; the
    // three numbers are right-aligned.
    const QList<QLabel*> values{playerValue_, wonValue_, lostValue_, ratioValue_};
    for (int column = 0; column < heads.size(); ++column) {
        QLabel* head = label(heads[column], QString(), panel);
        head->setProperty("role", "head");
        values[column]->setProperty("role", "value");
        values[column]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values[column]->setMinimumWidth(column == 0 ? 110 : 60);
        const Qt::Alignment align = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
        grid->addWidget(head, 0, column, align | Qt::AlignBottom);
        grid->addWidget(values[column], 1, column, align | Qt::AlignVCenter);
    }
    return panel;
}

QWidget* ScoreDialog::buildStatusPanel() {
    statusPanel_ = new QFrame(this);
    statusPanel_->setObjectName(QStringLiteral("picConnectionStatus"));
    auto* column = new QVBoxLayout(statusPanel_);
    column->setContentsMargins(12, 8, 12, 10);
    column->setSpacing(6);
    statusLabel_ = label(tr("Connection Status..."), QStringLiteral("lblConnectStatus"), statusPanel_);
    stepsDone_ = new QProgressBar(statusPanel_);
    stepsDone_->setObjectName(QStringLiteral("stepsDone"));
    // One unit per upload step, matching the four flags that showProgress adds up.
    stepsDone_->setRange(0, kUploadSteps);
    stepsDone_->setTextVisible(false);
    stepsDone_->setFixedHeight(5);
    column->addWidget(statusLabel_);
    column->addWidget(stepsDone_);

    // Hidden until an upload starts, without the window changing size.
    QSizePolicy keepPlace = statusPanel_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    statusPanel_->setSizePolicy(keepPlace);
    return statusPanel_;
}

void ScoreDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres the window on the first show only; later shows keep wherever the player moved it.
    if (centred_) return;
    centred_ = true;
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect frame = frameGeometry();
        move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

// ---------------------------------------------------------------- opening

void ScoreDialog::fillInPlayerDetails() {
    // Each step stands alone: one that fails is logged and the next one runs.
    diag::guarded(
        kModule, "Form_Load",
        [&] {
            playerValue_->setText(context_.currentPlayer);
            wonValue_->setText(QString::number(context_.playerBank));
            lostValue_->setText(QString::number(context_.computerBank));
            statusPanel_->hide();
        },
        diag::Report::Show);
    diag::guarded(
        kModule, "Form_Load",
        [&] {
            // With no points won on either side there is no ratio and the label keeps "0".
            if (auto ratio = statsRatio(context_.playerBank, context_.computerBank)) {
                ratioValue_->setText(*ratio);
            }
        },
        diag::Report::Show);
    diag::guarded(
        kModule, "Form_Load",
        [&] {
            const QString file = avatarFilePath(context_.playerFolder, context_.currentPlayer);
            // A file that exists but cannot be read as a picture gives a null image and falls
            // through to the default avatar.
            const QImage saved = cardkit::FileExists(file) ? readPicture(file) : QImage();
            if (!saved.isNull()) {
                showAvatar(saved);
                return;
            }
            showAvatar(defaultAvatar());
            // The default is written only when no file exists, so an unreadable avatar file is
            // shown as the default but not overwritten.
            if (!cardkit::FileExists(file)) saveAvatar();
        },
        diag::Report::Show);
    // The bar reflects the shared session's progress, so reopening the dialog after part of an
    // upload shows the steps already done.
    showProgress();
}

void ScoreDialog::showAvatar(const QImage& picture) {
    // Either branch leaves avatarImage_ at exactly kAvatarSize in RGB32, which is what saveAvatar
    // writes.
    avatarImage_ =
        picture.size() == kAvatarSize ? picture.convertToFormat(QImage::Format_RGB32) : coverBox(picture, kAvatarSize);
    avatar_->setPixmap(QPixmap::fromImage(avatarImage_));
}

// Stored as a Windows bitmap whatever the name says, like every avatar before it.
void ScoreDialog::saveAvatar() {
    const QString file = avatarFilePath(context_.playerFolder, context_.currentPlayer);
    // mkpath creates the player folder when it is missing and does nothing when it already exists.
    QDir().mkpath(context_.playerFolder);
    QSaveFile out(file);
    // QSaveFile writes to a temporary file and replaces the old avatar only on commit, so a failed
    // save leaves the previous file whole.
    if (!out.open(QIODevice::WriteOnly) || !avatarImage_.save(&out, "BMP") || !out.commit()) {
        throw diag::AppError(75, "Path/File access error: " + file.toStdString());
    }
}

// ---------------------------------------------------------------- buttons

void ScoreDialog::openRegistration() {
    diag::guarded(
        kModule, "openRegistration", [&] { services_.openPage(QUrl(context_.settings.registerPage())); },
        diag::Report::Show);
}

void ScoreDialog::openTopList() {
    diag::guarded(
        kModule, "openTopList", [&] { services_.openPage(QUrl(context_.settings.topListPage())); }, diag::Report::Show);
}

void ScoreDialog::pickAvatar() {
    diag::guarded(
        kModule, "pickAvatar",
        [&] {
            // The picker starts in the data folder, not in the player's own folder.
            const std::optional<QString> chosen = services_.chooseAvatar(this, context_.dataFolder);
            if (!chosen) return;  // cancelled
            // A size of zero or less covers both an empty file and a path that no longer exists.
            if (QFileInfo(*chosen).size() <= 0) {
                message(tr("No image was selected"));
                return;
            }
            GetNewAvatar(*chosen);
        },
        diag::Report::Show);
}

void ScoreDialog::GetNewAvatar(const QString& path) {
    diag::guarded(kModule, "GetNewAvatar", [&] {
        const QImage picture = readPicture(path);
        if (picture.isNull()) throw diag::AppError(481, "Invalid picture");
        // The new picture is shown before it is saved. If saving throws, the window keeps showing
        // it while the file still holds the old one.
        showAvatar(picture);
        saveAvatar();
    });
}

void ScoreDialog::uploadScore() {
    diag::guarded(
        kModule, "uploadScore",
        [&] {
            // The comparison is exact and case-sensitive, so only the name "Guest" is refused.
            if (context_.currentPlayer == QLatin1String("Guest")) {
                message(tr(kGuestRefusal));
                return;
            }
            statusPanel_->show();
            // The first step runs on the first tick, one interval later. Starting the timer again
            // while it runs restarts the interval.
            uploadTimer_.start();
        },
        diag::Report::Show);
}

void ScoreDialog::closeScores() {
    diag::guarded(
        kModule, "closeScores", [&] { close(); }, diag::Report::Show);
}

void ScoreDialog::message(const QString& text, const QString& title) {
    QString caption = title;
    // An empty title falls back to the application's display name, then to a fixed caption.
    if (caption.isEmpty()) caption = QGuiApplication::applicationDisplayName();
    if (caption.isEmpty()) caption = QStringLiteral("Vellacard");
    services_.showMessage(this, text, caption);
}

// ---------------------------------------------------------------- the upload

void ScoreDialog::runNextUploadStep() {
    diag::guarded(kModule, "Timer1_Timer", [&] {
        UploadSession& session = UploadSession::instance();
        if (session.busy()) return;  // the step of an earlier tick is still on the line
        // A failed step blocks the way: nothing further happens until the dialog closes.
        const std::optional<UploadStep> step = nextStep(session.progress);
        if (!step) return;
        if (*step == UploadStep::Close) {
            setStatus(tr("Upload success.. closing connection"));
            // Stopped before the closing message, so no tick repeats it meanwhile.
            uploadTimer_.stop();
        }
        // The step may report after the dialog has closed and deleted itself. The QPointer is then
        // null and the outcome is dropped, while the session keeps its progress.
        QPointer<ScoreDialog> self(this);
        // The job is built afresh from the context for every step.
        session.runStep(*step, uploadJob(), [self](StepOutcome outcome) {
            if (self) self->showOutcome(outcome);
        });
    });
}

UploadJob ScoreDialog::uploadJob() const {
    const OnlineSettings& s = context_.settings;
    UploadJob job;
    job.agentName = s.agentName.toStdString();
    job.account = accountFrom(s);
    // The score file goes as Text and the avatar as Binary, each from the player folder to a
    // remote name derived from the player's name.
    job.scores = {scoreFilePath(context_.playerFolder, context_.currentPlayer).toStdString(),
                  remoteScoreName(context_.currentPlayer).toStdString(), TransferType::Text};
    job.scoreText = scoreFileText(context_.playerBank, context_.computerBank);
    job.avatar = {avatarFilePath(context_.playerFolder, context_.currentPlayer).toStdString(),
                  remoteAvatarName(context_.currentPlayer).toStdString(), TransferType::Binary};
    return job;
}

void ScoreDialog::showOutcome(StepOutcome outcome) {
    const bool ok = outcome.ok;
    switch (outcome.step) {
        // A successful initialisation changes no text; only the bar moves.
        case UploadStep::Initialise:
            if (!ok) setStatus(tr("Failed to initialize connection"));
            break;
        case UploadStep::Connect: setStatus(ok ? tr("Connected..") : connectFailure(outcome)); break;
        case UploadStep::SendScores:
            setStatus(ok ? tr("success... scores uploaded") : tr("Error sending scores file"));
            break;
        case UploadStep::SendAvatar:
            setStatus(ok ? tr("success.. image file uploaded") : tr("Error sending image file"));
            break;
        case UploadStep::Close:
            // The closing step shows a message and returns before showProgress.
            message(tr("Top List page is updated  every 15 minutes. Disconnected."), QStringLiteral("Larkspin"));
            return;
    }
    showProgress();
}

void ScoreDialog::setStatus(const QString& text) {
    statusLabel_->setText(text);
    // repaint draws the text at once instead of waiting for the event loop.
    statusLabel_->repaint();
    emit statusChanged(text);
}

void ScoreDialog::showProgress() {
    const UploadProgress& p = UploadSession::instance().progress;
    // Example: with initialised and connected set and nothing sent yet, the bar shows 2 of 4.
    stepsDone_->setValue(int(p.initialised) + int(p.connected) + int(p.scoresSent) + int(p.imageSent));
}

}  // namespace online
