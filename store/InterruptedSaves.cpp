/*
 * Deletes the files in a folder whose names are a listed name plus a dot and six letters or
 * digits, and counts the deletions.
 */
#include "store/InterruptedSaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace store {

int removeInterruptedSaves(const QString& folder, const QStringList& fileNames) {
    // With no folder or no names there is nothing to match, so nothing is removed.
    if (folder.isEmpty() || fileNames.isEmpty()) return 0;
    QStringList escaped;
    for (const QString& name : fileNames) escaped << QRegularExpression::escape(name);
    // Escaping keeps dots literal. With "settings.ini", the name "settings.ini.a1B2c3" matches,
    // but "settings.ini" and "settings.ini.bak" do not.
    const QRegularExpression leftOver(QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$").arg(escaped.join('|')));
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Symbolic links are skipped, so a link's target is never deleted.
        if (!entry.isFile() || entry.isSymLink()) continue;
        if (leftOver.match(entry.fileName()).hasMatch() && QFile::remove(entry.filePath())) ++removed;
    }
    return removed;
}

}  // namespace store
