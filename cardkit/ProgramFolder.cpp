/*
 * Resolves the program folder from the running program's folder, unless setProgramFolder stored a
 * non-empty override, which every lookup here then returns instead.
 */
#include "cardkit/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cardkit {

namespace {
QString& overridden() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolderFor(const QString& programs) {
    // cleanPath folds any ".." in the build-defined suffix into a plain path.
    const QString installed = QDir::cleanPath(programs + QStringLiteral("/" LARKSPIN_INSTALLED_PROGRAM_FOLDER));
    return QFileInfo(installed).isDir() ? installed : programs;
}

QString programFolder() {
    if (!overridden().isEmpty()) return overridden();
    return programFolderFor(QCoreApplication::applicationDirPath());
}

QString programsFolder() {
    if (!overridden().isEmpty()) return overridden();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { overridden() = folder; }

QString programFile(const QString& relative) { return programFolder() + "/" + relative; }

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    // A zero-length file counts as missing, as does a directory.
    return info.isFile() && info.size() > 0;
}

}  // namespace cardkit
