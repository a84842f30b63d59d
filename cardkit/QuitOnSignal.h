#pragma once
// Ending the session (SIGTERM at logout, SIGHUP when the terminal goes) closes
// the program as its close box would: the signal handler only writes a byte to
// a pipe, and the event loop, seeing it, closes the open dialogs and windows,
// which save what they keep, and then quits. No question is asked meanwhile.
#include <QObject>

class QSocketNotifier;

namespace cardkit {

class QuitOnSignal final : public QObject {
    Q_OBJECT
public:
    // Catches SIGTERM and SIGHUP for the life of this object (one at a time).
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    void closeEverything();

    QSocketNotifier* notifier_ = nullptr;
    int dialogsClosed_ = 0;
};

// True once the session is ending: windows close without their goodbye dialogs.
bool sessionEnding();

}  // namespace cardkit
