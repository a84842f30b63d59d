#include "online/UploadSession.h"

#include <QCoreApplication>
#include <QPointer>

namespace online {

UploadSession::UploadSession(QObject* parent) : QObject(parent) {
    worker_.setMaxThreadCount(1);
    worker_.setExpiryTimeout(-1);
}

UploadSession::~UploadSession() {
    // A step still on the line gives up at once; its queued outcome dies with us.
    client_.cancel();
    worker_.waitForDone();
}

UploadSession& UploadSession::instance() {
    static QPointer<UploadSession> session;
    if (!session) session = new UploadSession(QCoreApplication::instance());
    return *session;
}

bool UploadSession::run(std::function<bool(FtpClient&)> work, std::function<void(bool)> done) {
    if (busy_) return false;
    busy_ = true;
    worker_.start([this, work = std::move(work), done = std::move(done)]() mutable {
        bool ok = false;
        try {
            ok = work(client_);
        } catch (...) {
            ok = false;
        }
        QMetaObject::invokeMethod(
            this,
            [this, ok, done = std::move(done)] {
                busy_ = false;
                done(ok);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void UploadSession::restart() {
    client_.cancel();
    worker_.waitForDone();
    QCoreApplication::sendPostedEvents(this);
    client_.allowAgain();
    client_.disconnect();
    progress = UploadProgress{};
    busy_ = false;
}

}  // namespace online
