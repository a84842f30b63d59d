#include "store/FileSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <string>

#include "diag/ErrorLog.h"

namespace store {

namespace {

InjectedWriteFault& injected() {
    static InjectedWriteFault fault;
    return fault;
}

// The same pattern QSaveFile used: six letters or digits after the name.
std::string temporaryName(const std::string& target) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = target + '.';
    for (int i = 0; i < 6; ++i) name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}

// A failure in the making of one save; errno-like codes map to the player's reasons.
struct Failure {
    SaveProblem problem = SaveProblem::None;
    std::string detail;
};

Failure systemFailure(const char* step, int error) {
    return {problemOfErrno(error), std::string(step) + ": " + std::strerror(error)};
}

bool writeAll(int fd, const QByteArray& content, Failure& failure) {
    const char* data = content.constData();
    const qsizetype size = content.size();
    qsizetype done = 0;
    while (done < size) {
        qsizetype chunk = size - done;
        const InjectedWriteFault fault = injected();
        const bool faultHere = (fault.errorNumber != 0 || fault.endProcess) && done == 0 && size > 1;
        if (faultHere) chunk = size / 2;
        const ssize_t written = ::write(fd, data + done, static_cast<size_t>(chunk));
        if (written < 0) {
            if (errno == EINTR) continue;
            failure = systemFailure("write", errno);
            return false;
        }
        if (written == 0) {
            failure = systemFailure("write", ENOSPC);
            return false;
        }
        done += written;
        if (faultHere) {
            if (fault.endProcess) ::_exit(9);
            failure = systemFailure("write", fault.errorNumber);
            return false;
        }
    }
    return true;
}

bool readBackMatches(int fd, const QByteArray& content, Failure& failure) {
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        failure = systemFailure("seek", errno);
        return false;
    }
    QByteArray back(content.size() + 1, '\0');
    qsizetype done = 0;
    while (done < back.size()) {
        const ssize_t n = ::read(fd, back.data() + done, static_cast<size_t>(back.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            failure = systemFailure("read back", errno);
            return false;
        }
        if (n == 0) break;
        done += n;
    }
    back.truncate(done);
    if (back == content) return true;
    failure = {SaveProblem::WrittenWrongly, "read back " + std::to_string(done) + " bytes that differ from the " +
                                                std::to_string(content.size()) + " written"};
    return false;
}

// The new file gets the old one's permissions; a first file those of a new
// file (0666 less the umask, applied by open()).
void keepPermissions(int fd, const std::string& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename is on disk as well; not all file systems allow it
    ::close(fd);
}

Failure replaceFile(const std::string& target, const QByteArray& content, const WrittenFileCheck& check) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) return systemFailure("replace", EISDIR);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(target);
        fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return systemFailure("create", errno);
    }
    if (fd < 0) return systemFailure("create", EEXIST);

    Failure failure;
    bool done = writeAll(fd, content, failure);
    // Buffers that the disk refuses show up only here on some file systems.
    if (done && ::fsync(fd) != 0) {
        failure = systemFailure("flush", errno);
        done = false;
    }
    done = done && readBackMatches(fd, content, failure);
    if (done) keepPermissions(fd, target);
    if (::close(fd) != 0 && done) {
        failure = systemFailure("close", errno);
        done = false;
    }
    if (done && check && !check(QFile::decodeName(QByteArray::fromStdString(temporary)))) {
        failure = {SaveProblem::WrittenWrongly, "the written file does not read back as saved"};
        done = false;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = systemFailure("rename", errno);
        done = false;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return failure;
    }
    syncFolder(folder.empty() ? std::string(".") : folder.string());
    return {};
}

// A symbolic link stays a link: the file it names is replaced.
std::string targetOf(const QString& path) {
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    return QFile::encodeName(target.isEmpty() ? path : target).toStdString();
}

}  // namespace

SaveResult saveWholeFile(const QString& path, const QByteArray& content, const char* procedure,
                         const WrittenFileCheck& check) {
    SaveResult result{path, SaveProblem::None, {}};
    const Failure failure =
        path.isEmpty() ? Failure{SaveProblem::BadName, "no file name"} : replaceFile(targetOf(path), content, check);
    if (failure.problem == SaveProblem::None) return result;
    result.problem = failure.problem;
    result.detail = QString::fromStdString(failure.detail);
    // The error numbers and texts of the programs' own log.
    const bool badName = failure.problem == SaveProblem::BadName;
    diag::SaveError("frmMain", procedure, badName ? 52 : 75,
                    std::string(badName ? "Bad file name or number: " : "Path/File access error: ") +
                        QFile::encodeName(path).toStdString() + ": " + failure.detail,
                    "Larkspin");
    return result;
}

void injectWriteFault(const InjectedWriteFault& fault) { injected() = fault; }

}  // namespace store
