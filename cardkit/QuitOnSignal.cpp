#include "cardkit/QuitOnSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cerrno>

namespace cardkit {
namespace {

constexpr int kCaught[] = {SIGTERM, SIGHUP};

int wakeRead = -1;
int wakeWrite = -1;
bool ending = false;

// Runs inside the signal: only write(2), which is safe there.
extern "C" void wakeOnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
    errno = saved;
}

void handleSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kCaught) ::sigaction(signal, &action, nullptr);
}

}  // namespace

bool sessionEnding() { return ending; }

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
    ending = false;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default: the program ends
    wakeRead = fds[0];
    wakeWrite = fds[1];
    notifier_ = new QSocketNotifier(wakeRead, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(wakeRead, bytes, sizeof bytes) > 0) {}
        closeEverything();
    });
    handleSignals(wakeOnSignal);
}

QuitOnSignal::~QuitOnSignal() {
    if (!notifier_) return;
    handleSignals(SIG_DFL);
    delete notifier_;
    ::close(wakeRead);
    ::close(wakeWrite);
    wakeRead = wakeWrite = -1;
}

// Dialogs first, innermost first, each given back to the code that opened it;
// then the windows; then the program quits, whether or not a window was open.
void QuitOnSignal::closeEverything() {
    ending = true;
    // A dialog that will not close (none should) does not keep the program from ending.
    constexpr int kMostDialogs = 32;
    if (QWindow* modal = QGuiApplication::modalWindow(); modal && ++dialogsClosed_ <= kMostDialogs) {
        modal->close();
        QTimer::singleShot(0, this, &QuitOnSignal::closeEverything);
        return;
    }
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible()) window->close();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

}  // namespace cardkit
