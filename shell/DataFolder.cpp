#include "shell/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "diag/ErrorLog.h"
#include "shell/PlayerName.h"

namespace shell {
namespace {

QString& dataFolderText() {
    static QString folder;
    return folder;
}

QString& currentPlayerText() {
    static QString name;
    return name;
}

QString withTrailingSeparator(QString folder) {
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}

}  // namespace

QString GetAppDataFolderName() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        diag::SaveError("clsDataPath", "GetAppDataFolderName", 76, "The documents folder is unknown", "QStandardPaths");
        return {};
    }
    // Like the system's "create if missing" flag: a fresh account may not have it yet.
    if (!QDir().mkpath(documents)) {
        diag::SaveError("clsDataPath", "GetAppDataFolderName", 75,
                        "The documents folder could not be created: " + documents.toStdString(), "QDir");
        return {};
    }
    return UnQualifyPath(QDir::cleanPath(documents));
}

QString resolveDataFolder() {
    const QString documents = GetAppDataFolderName();
    if (!documents.isEmpty()) return documents + "/Larkspin/";
    // Never below the current folder: the splash changes it, and the files
    // would be written where the program happened to start.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString fallback = withTrailingSeparator(QDir(data).absoluteFilePath(QStringLiteral("Larkspin")));
    // A documents folder the system names but that cannot be made is worth a word.
    if (!QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).isEmpty()) {
        QMessageBox::warning(
            nullptr, QStringLiteral("Vellacard"),
            QCoreApplication::translate("shell::DataFolder",
                                        "The Appdata folder does not exist.\nYour games are kept in\n%1\ninstead.")
                .arg(QDir::toNativeSeparators(fallback)));
    }
    return fallback;
}

QString dataFolder() { return dataFolderText(); }

void setDataFolder(const QString& folder) {
    dataFolderText() = folder.isEmpty() ? QString() : withTrailingSeparator(folder);
}

QString currentPlayer() { return currentPlayerText(); }
void setCurrentPlayer(const QString& name) { currentPlayerText() = name; }

QString playerFolder() { return dataFolder() + currentPlayer(); }

QString UnQualifyPath(const QString& path) {
    QString text = path.trimmed();
    if (text.endsWith('/') || text.endsWith('\\')) text.chop(1);
    return text;
}

bool FolderExists(const QString& path) {
    const QString unqualified = UnQualifyPath(path);
    return !unqualified.isEmpty() && QFileInfo(unqualified).isDir();
}

QStringList earlierPlayerNames(const QString& folder) {
    QStringList names;
    const QDir dir(folder);
    // Unsorted: the order the file system lists them.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (isValidPlayerName(name)) names << name;
    }
    return names;
}

}  // namespace shell
