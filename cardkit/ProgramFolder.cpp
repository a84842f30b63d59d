#include "cardkit/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace cardkit {

namespace {
QString& overridden() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    if (!overridden().isEmpty()) return overridden();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { overridden() = folder; }

QString programFile(const QString& relative) { return programFolder() + "/" + relative; }

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

}  // namespace cardkit
