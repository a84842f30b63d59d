/*
 * Gives a test a folder it can make full or read-only and then return to normal. The constructor
 * tries to mount a small tmpfs over the folder and records whether that worked. fill, makeReadOnly
 * and restore then either act on that mount or, without it, fall back on store::injectWriteFault
 * or folder permissions. restore undoes whichever path was taken, and the destructor calls it
 * before detaching the mount.
 */
#include "ShrunkenDisk.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "store/FileSave.h"

namespace {

constexpr const char* kSize = "size=256k";

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The folder and every folder below it.
void setFolderModes(const QString& folder, mode_t mode) {
    ::chmod(native(folder).constData(), mode);
    // Recursion reaches every subfolder, and chmod runs on each parent before its children are
    // listed.
    for (const QString& sub : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        setFolderModes(QDir(folder).filePath(sub), mode);
    }
}

}  // namespace

ShrunkenDisk::ShrunkenDisk(const QString& folder) : folder_(folder), filler_(QDir(folder).filePath(".filler")) {
    QDir().mkpath(folder);
    // A failed mount leaves mounted_ false, which selects the fallbacks in fill and makeReadOnly.
    mounted_ = ::mount("tmpfs", native(folder).constData(), "tmpfs", 0, kSize) == 0;
}

ShrunkenDisk::~ShrunkenDisk() {
    restore();
    if (mounted_) ::umount2(native(folder_).constData(), MNT_DETACH);
}

void ShrunkenDisk::fill() {
    if (!mounted_) {
        store::injectWriteFault({ENOSPC, false});
        return;
    }
    QFile filler(filler_);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const QByteArray block(4096, 'x');
    // Writes 4096-byte blocks until a write or flush comes up short, which on the size-capped
    // tmpfs means it is out of space.
    while (filler.write(block) == block.size() && filler.flush()) {}
}

void ShrunkenDisk::makeReadOnly() {
    readOnly_ = true;
    if (mounted_) {
        ::mount("tmpfs", native(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, kSize);
    } else if (::geteuid() == 0) {
        store::injectWriteFault({EROFS, false});  // root writes through any permission
    } else {
        setFolderModes(folder_, 0555);
    }
}

void ShrunkenDisk::restore() {
    store::injectWriteFault({});
    if (readOnly_) {
        if (mounted_) {
            ::mount("tmpfs", native(folder_).constData(), "tmpfs", MS_REMOUNT, kSize);
        } else {
            setFolderModes(folder_, 0755);
        }
        readOnly_ = false;
    }
    QFile::remove(filler_);
}
