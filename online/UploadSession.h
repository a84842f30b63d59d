#pragma once
// The score upload's state for the whole run of the program: the progress
// flags, the attempted flag of each step and the FTP connection, and the
// steps themselves. Closing the score dialog keeps all of it, so a later
// upload goes on from the first step never tried, and a step that was tried
// is never tried again. The dialog only shows what a step's outcome says.
//
// Network work runs on a worker thread, one step at a time; its outcome
// comes back on the window's thread.
#include <QByteArray>
#include <QObject>
#include <QThreadPool>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "online/FtpClient.h"

namespace online {

struct UploadProgress {
    bool initialised = false;
    bool connected = false;
    bool scoresSent = false;
    bool imageSent = false;

    bool initAttempted = false;
    bool connectAttempted = false;
    bool scoresAttempted = false;
    bool imageAttempted = false;
};

enum class UploadStep { Initialise, Connect, SendScores, SendAvatar, Close };

// The step a tick of the upload runs next; nothing while a failed step blocks
// the way or the step due was already tried.
std::optional<UploadStep> nextStep(const UploadProgress& progress);

// One file put into the account's start folder.
struct FileUpload {
    std::filesystem::path local;
    std::string remote;
    TransferType type = TransferType::Binary;
};

// Everything the steps need, gathered by the dialog from the player and the settings.
struct UploadJob {
    std::string agentName;
    FtpAccount account;
    FileUpload scores;  // written from scoreText first, then sent as text
    QByteArray scoreText;
    FileUpload avatar;  // sent as it lies, as binary
};

struct StepOutcome {
    UploadStep step = UploadStep::Initialise;
    bool ok = false;
    FtpProblem problem = FtpProblem::None;  // why a network step failed
    std::string detail;                     // for a TLS problem, how the secure connection failed
};

class UploadSession : public QObject {
    Q_OBJECT
public:
    // The one session of the run, owned by the application object.
    static UploadSession& instance();

    UploadProgress progress;

    // True while a step's network call has not come back yet.
    bool busy() const { return busy_; }

    // Marks the step attempted, runs it and hands its outcome to done on this
    // object's thread, after the progress flags took it in. A call while busy
    // is refused. Failures of our own are logged under the step's procedure.
    bool runStep(UploadStep step, const UploadJob& job, std::function<void(StepOutcome)> done);

    // Waits for a running step and forgets everything, as at the start of a
    // run. Tests use it to begin each case afresh.
    void restart();

    ~UploadSession() override;

private:
    explicit UploadSession(QObject* parent);

    // Runs work(client) on the worker thread, then done(result) here.
    void runOnWorker(std::function<bool(FtpClient&)> work, std::function<void(StepOutcome)> done);
    std::function<bool(FtpClient&)> workFor(UploadStep step, const UploadJob& job);
    void markAttempted(UploadStep step);
    void record(StepOutcome outcome);

    FtpClient client_;  // touched only by the worker, one step at a time
    QThreadPool worker_;
    bool busy_ = false;
};

}  // namespace online
