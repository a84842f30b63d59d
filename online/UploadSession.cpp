/*
 * Runs the score upload one step at a time for the whole program run and keeps the progress flags
 * in one application-wide session. nextStep picks the due step from those flags. runStep marks
 * that step attempted, writes the score file when the step sends it, and hands the network call to
 * a single worker thread. The result comes back through a queued call on the session's thread,
 * which clears busy_, records the outcome in the flags and then calls the caller's callback.
 */
#include "online/UploadSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include "diag/ErrorTail.h"
#include "store/FileSave.h"

namespace online {

namespace {

constexpr const char* kModule = "frmScore";

// The name under which diag::guarded logs a failure of this step; the value after the switch
// covers a value outside the enum.
const char* procedureOf(UploadStep step) {
    switch (step) {
        case UploadStep::Initialise: return "initFTP";
        case UploadStep::Connect: return "connectFTP";
        case UploadStep::SendScores: return "sendFTP1";
        case UploadStep::SendAvatar: return "sendFTP2";
        case UploadStep::Close: return "closeFTP";
    }
    return "Timer1_Timer";
}

// The upload score file is written afresh before every send; a failure is
// logged and the send goes on with the file written before.
void writeScoreFile(const UploadJob& job) {
    store::saveWholeFile(QFile::decodeName(QByteArray::fromStdString(job.scores.local.string())), job.scoreText,
                         "saveTopScores");
}

// The lambda holds its own copy of the upload, so it does not depend on the job after runStep
// returns.
std::function<bool(FtpClient&)> sendFile(const FileUpload& upload) {
    return [upload](FtpClient& client) { return client.putFile(upload.local, upload.remote, upload.type); };
}

}  // namespace

// A failed step blocks all later ones. For example, after a failed Connect the flags are
// initialised, !connected and connectAttempted, so every test fails and the result is nothing.
// Close is due on every tick once imageSent is set.
std::optional<UploadStep> nextStep(const UploadProgress& p) {
    if (!p.initialised && !p.initAttempted) return UploadStep::Initialise;
    if (p.initialised && !p.connected && !p.connectAttempted) return UploadStep::Connect;
    if (p.connected && !p.scoresSent && !p.scoresAttempted) return UploadStep::SendScores;
    if (p.scoresSent && !p.imageSent && !p.imageAttempted) return UploadStep::SendAvatar;
    if (p.imageSent) return UploadStep::Close;
    return std::nullopt;
}

UploadSession::UploadSession(QObject* parent) : QObject(parent) {
    // With one thread, steps never overlap on client_. An expiry of -1 keeps that thread alive
    // between steps.
    worker_.setMaxThreadCount(1);
    worker_.setExpiryTimeout(-1);
}

UploadSession::~UploadSession() {
    // A step still on the line gives up at once; its queued outcome dies with us.
    client_.cancel();
    // Waiting here means no worker task can touch client_ after the session is gone.
    worker_.waitForDone();
}

UploadSession& UploadSession::instance() {
    static QPointer<UploadSession> session;
    // The QPointer goes null if the application object deletes the session, and a later call then
    // makes a new one.
    if (!session) session = new UploadSession(QCoreApplication::instance());
    return *session;
}

bool UploadSession::runStep(UploadStep step, const UploadJob& job, std::function<void(StepOutcome)> done) {
    if (busy_) return false;
    // The step is marked before anything else, so a step whose start throws still counts as tried.
    markAttempted(step);
    bool started = false;
    diag::guarded(kModule, procedureOf(step), [&] {
        if (step == UploadStep::SendScores) writeScoreFile(job);
        runOnWorker(workFor(step, job), [this, step, done = std::move(done)](StepOutcome outcome) {
            outcome.step = step;
            // A success is rebuilt so that no problem or detail is carried over from the client's
            // last failure.
            if (outcome.ok) outcome = StepOutcome{step, true, FtpProblem::None, {}};
            record(outcome);
            if (done) done(outcome);
        });
        // Reached only if nothing inside the guarded block threw.
        started = true;
    });
    return started;
}

std::function<bool(FtpClient&)> UploadSession::workFor(UploadStep step, const UploadJob& job) {
    switch (step) {
        case UploadStep::Initialise:
            return [agent = job.agentName](FtpClient& client) { return client.openSession(agent); };
        case UploadStep::Connect: return [account = job.account](FtpClient& client) { return client.connect(account); };
        case UploadStep::SendScores: return sendFile(job.scores);
        case UploadStep::SendAvatar: return sendFile(job.avatar);
        case UploadStep::Close:
            return [](FtpClient& client) {
                client.disconnect();
                return true;
            };
    }
    return [](FtpClient&) { return false; };
}

void UploadSession::markAttempted(UploadStep step) {
    switch (step) {
        case UploadStep::Initialise: progress.initAttempted = true; break;
        case UploadStep::Connect: progress.connectAttempted = true; break;
        case UploadStep::SendScores: progress.scoresAttempted = true; break;
        case UploadStep::SendAvatar: progress.imageAttempted = true; break;
        case UploadStep::Close: break;  // closing is repeated by every later upload
    }
}

void UploadSession::record(StepOutcome outcome) {
    switch (outcome.step) {
        case UploadStep::Initialise: progress.initialised = outcome.ok; break;
        case UploadStep::Connect: progress.connected = outcome.ok; break;
        case UploadStep::SendScores: progress.scoresSent = outcome.ok; break;
        case UploadStep::SendAvatar: progress.imageSent = outcome.ok; break;
        case UploadStep::Close: break;
    }
}

void UploadSession::runOnWorker(std::function<bool(FtpClient&)> work, std::function<void(StepOutcome)> done) {
    busy_ = true;
    worker_.start([this, work = std::move(work), done = std::move(done)]() mutable {
        bool ok = false;
        try {
            ok = work(client_);
        } catch (...) {
            ok = false;
        }
        // Initialise is only a placeholder here; runStep's callback sets the real step. An
        // exception from the work counts as a failure.
        StepOutcome outcome{UploadStep::Initialise, ok, client_.lastProblem(), client_.lastDetail()};
        // The queued call moves busy_ and the progress flags back onto the session's own thread.
        QMetaObject::invokeMethod(
            this,
            [this, outcome = std::move(outcome), done = std::move(done)] {
                busy_ = false;
                done(outcome);
            },
            Qt::QueuedConnection);
    });
}

void UploadSession::restart() {
    client_.cancel();
    worker_.waitForDone();
    // Queued outcomes are delivered before the flags are reset, so a stale result cannot mark
    // progress afterwards.
    QCoreApplication::sendPostedEvents(this);
    client_.allowAgain();
    client_.disconnect();
    progress = UploadProgress{};
    busy_ = false;
}

}  // namespace online
