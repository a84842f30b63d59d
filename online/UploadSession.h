#pragma once
// The score upload's state for the whole run of the program: the progress
// flags, the attempted flag of each step and the FTP connection. Closing the
// score dialog keeps all of it, so a later upload goes on from the first step
// never tried, and a step that was tried is never tried again.
//
// Network work runs on a worker thread, one step at a time; its outcome
// comes back on the window's thread.
#include <QObject>
#include <QThreadPool>

#include <functional>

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

class UploadSession : public QObject {
    Q_OBJECT
public:
    // The one session of the run, owned by the application object.
    static UploadSession& instance();

    UploadProgress progress;

    // True while a step's network call has not come back yet.
    bool busy() const { return busy_; }

    // Runs work(client) on the worker thread, then done(result) on this
    // object's thread. Only one step runs at a time; a call while busy is refused.
    bool run(std::function<bool(FtpClient&)> work, std::function<void(bool)> done);

    // Waits for a running step and forgets everything, as at the start of a
    // run. Tests use it to begin each case afresh.
    void restart();

    ~UploadSession() override;

private:
    explicit UploadSession(QObject* parent);

    FtpClient client_;  // touched only by the worker, one step at a time
    QThreadPool worker_;
    bool busy_ = false;
};

}  // namespace online
