#include "shell/PlayerLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

namespace shell {

PlayerLock::PlayerLock(const QString& dataFolder, const QString& player)
    : lock_(std::make_unique<QLockFile>(QDir(dataFolder).filePath(player + QStringLiteral(".lock")))) {
    // A game lasts hours: the lock is never stale by its age, only when its process is gone.
    lock_->setStaleLockTime(0);
}

PlayerLock::~PlayerLock() = default;

bool PlayerLock::tryLock() {
    if (lock_->tryLock(0)) return true;
    return lock_->error() != QLockFile::LockFailedError;
}

QString alreadyPlayingNotice(const QString& player) {
    return QCoreApplication::translate("shell::PlayerLock",
                                       "Vellacard is already open for %1.\nPlay on in that window, or close it and "
                                       "start Vellacard again.")
        .arg(player);
}

}  // namespace shell
