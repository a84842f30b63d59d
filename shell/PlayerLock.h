#pragma once
// One copy of Vellacard at a time plays as a given player: the copy that
// plays holds a lock file beside the player's folder. The lock notes the
// process that holds it, so the lock of a copy that crashed is taken over.
#include <QString>
#include <memory>

class QLockFile;

namespace shell {

class PlayerLock {
public:
    PlayerLock(const QString& dataFolder, const QString& player);
    ~PlayerLock();
    PlayerLock(const PlayerLock&) = delete;
    PlayerLock& operator=(const PlayerLock&) = delete;

    // False only when another running copy plays as this player. A lock that
    // cannot be made at all (a read-only folder) keeps nobody from playing.
    bool tryLock();

private:
    std::unique_ptr<QLockFile> lock_;
};

// "Vellacard is already open for Alice ...": the second copy's notice.
QString alreadyPlayingNotice(const QString& player);

}  // namespace shell
