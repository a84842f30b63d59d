/*
 * Adapts Qt paths and byte arrays to diag::saveWholeFile and returns its outcome as a SaveResult
 * carrying the original path.
 */
#include "store/FileSave.h"

#include <QFile>

namespace store {

namespace {

// QFile::encodeName gives the file system's local encoding, so non-ASCII names reach the native
// call intact.
std::filesystem::path nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

SaveResult saveWholeFile(const QString& path, const QByteArray& content, const char* procedure,
                         const WrittenFileCheck& check) {
    diag::WrittenFileCheck nativeCheck;
    // With no check, nativeCheck stays empty. Otherwise the temporary path is decoded back to a
    // QString for the caller's check.
    if (check) {
        nativeCheck = [&check](const std::filesystem::path& temporary) {
            return check(QFile::decodeName(QByteArray::fromStdString(temporary.string())));
        };
    }
    const diag::WholeFileWrite written = diag::saveWholeFile(
        nativePath(path), std::string_view(content.constData(), static_cast<size_t>(content.size())), procedure,
        nativeCheck);
    return {path, written.problem, QString::fromStdString(written.detail)};
}

}  // namespace store
