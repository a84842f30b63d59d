#pragma once
// frmScore, the "Top Scores" dialog: the player's totals, the avatar, and the
// upload of both to the top list. It is modeless and deletes itself when closed:
//
//   online::showScoreDialog(online::scoreContextFor(player, dataFolder, won, lost), mainWindow);
//
// The upload runs one step per tick of the upload timer (500 ms): start the session,
// connect, send the score file, send the avatar, close. The steps and their
// progress live in UploadSession for the whole run, so a step that was tried
// once, in this dialog or an earlier one, is not tried again; the dialog
// shows each step's outcome.
#include <QDialog>
#include <QImage>
#include <QString>
#include <QTimer>

#include <cstdint>

#include "online/DialogServices.h"
#include "online/OnlineSettings.h"
#include "online/UploadSession.h"

class QLabel;
class QPushButton;
class QFrame;
class QProgressBar;

namespace online {

// The status when TLS is required and the score server offers none.
// (Marked for translation: the dialog shows them through tr().)
inline const QString kNoTlsStatus = QStringLiteral(QT_TRANSLATE_NOOP(
    "online::ScoreDialog", "Could not Connect: the server offers no TLS, so your name and password were not sent"));
// The status when the score server's certificate is not trusted on this computer.
inline const QString kUntrustedTlsStatus = QStringLiteral(QT_TRANSLATE_NOOP(
    "online::ScoreDialog",
    "Could not Connect: the server's certificate is not trusted, so your name and password were not sent"));
// The status when the secure connection failed otherwise; %1 says how.
inline const QString kTlsFailedStatus = QStringLiteral(
    QT_TRANSLATE_NOOP("online::ScoreDialog",
                      "Could not Connect: the secure connection failed (%1), so your name and password were not sent"));

struct ScoreContext {
    QString currentPlayer;
    QString dataFolder;    // ends with its separator
    QString playerFolder;  // dataFolder + currentPlayer + separator
    int32_t playerBank = 0;
    int32_t computerBank = 0;
    QString programFolder;
    OnlineSettings settings;
};

// The context for a logged-in player, with the settings of the program's store.
ScoreContext scoreContextFor(const QString& currentPlayer, const QString& dataFolder, int32_t playerBank,
                             int32_t computerBank);

class ScoreDialog;

// Shows the score dialog modelessly: the one already open is brought to the
// front, otherwise a new one opens for the context. This is what the
// "Show Scores" menu command calls.
ScoreDialog* showScoreDialog(const ScoreContext& context, QWidget* parent,
                             DialogServices services = DialogServices::system());

class ScoreDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScoreDialog(ScoreContext context, QWidget* parent = nullptr,
                         DialogServices services = DialogServices::system());

    // Draws the picture file over the whole avatar box and saves it as the avatar.
    void GetNewAvatar(const QString& path);

    const QImage& avatar() const { return avatarImage_; }

signals:
    // Every text the connection status label shows, as it is shown.
    void statusChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    QWidget* buildHeader();
    QWidget* buildStatsPanel();
    QWidget* buildStatusPanel();

    void fillInPlayerDetails();
    void openRegistration();
    void openTopList();
    void pickAvatar();
    void uploadScore();
    void closeScores();
    void runNextUploadStep();
    UploadJob uploadJob() const;
    void showOutcome(StepOutcome outcome);

    void showAvatar(const QImage& picture);
    void saveAvatar();
    void setStatus(const QString& text);  // shown at once, not at the next paint
    void showProgress();
    void message(const QString& text, const QString& title = {});

    ScoreContext context_;
    DialogServices services_;
    QImage avatarImage_;
    bool centred_ = false;

    QLabel* playerValue_ = nullptr;
    QLabel* wonValue_ = nullptr;
    QLabel* lostValue_ = nullptr;
    QLabel* ratioValue_ = nullptr;
    QLabel* avatar_ = nullptr;
    QFrame* statusPanel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QProgressBar* stepsDone_ = nullptr;
    QPushButton* registerButton_ = nullptr;
    QPushButton* uploadButton_ = nullptr;
    QPushButton* avatarButton_ = nullptr;
    QPushButton* topListButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QTimer uploadTimer_{this};  // a child, so it goes with the dialog
};

}  // namespace online
