#include "store/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <limits>

#include "diag/ErrorLog.h"
#include "diag/RegularFile.h"
#include "store/FileSave.h"
#include "store/IniText.h"
#include "store/InterruptedSaves.h"
#include "store/VersionedFile.h"

namespace store {

namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
}  // namespace

void setSettingsFolder(const QString& folder) { overrideFolder() = folder; }

QString settingsFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Larkspin");
}

namespace {

// A FIFO or device under the store's name would block every read of the
// store for good. It is logged and taken away, so the store reads as missing
// and the close writes a regular file in its place. A folder stays: reading
// it gives nothing and the write fails with the usual message.
void takeAwaySpecialFile(const QString& file) {
    const std::filesystem::path path = QFile::encodeName(file).toStdString();
    if (diag::fileKind(path) != diag::FileKind::Other || QFileInfo(file).isDir()) return;
    diag::isReadableRegularFile(path);  // logs it
    QFile::remove(file);
}

QString storeFileName(const QString& program) { return program + QStringLiteral(".ini"); }

// The store a program works with holds the file's keys in memory under a
// name no file can ever have (nothing can be made below /dev/null): QSettings
// may try to write it when it syncs, and fails without touching anything.
// Only saveStore() writes the real file.
const QString kNowhere = QStringLiteral("/dev/null");

QString realFileOf(const QSettings& settings) {
    const QString name = settings.fileName();
    return name.startsWith(kNowhere + '/') ? name.mid(kNowhere.size()) : name;
}

}  // namespace

QString settingsFilePath(const QString& program) { return QDir(settingsFolder()).filePath(storeFileName(program)); }

void removeInterruptedStoreSaves(const QString& program) {
    removeInterruptedSaves(settingsFolder(), {storeFileName(program)});
}

namespace {

// The damaged file goes aside; the message says why and where it went.
QString keepDamagedStore(const QString& file, const IniFileRead& stored) {
    const QString why = stored.tooLarge ? QStringLiteral("it is larger than %1 KB").arg(kMaxSettingsFileBytes / 1024)
                                        : QStringLiteral("it is damaged");
    diag::SaveError("modSettings", "openSettingsStore", 75,
                    "Path/File access error: settings not read, " + why.toStdString() + ": " +
                        QFile::encodeName(file).toStdString(),
                    "Larkspin");
    const QString backup = keepAsBackup(file);
    const QString kept = backup.isEmpty() ? QStringLiteral("It could not be kept aside and will be replaced.")
                                          : QStringLiteral("The file is kept as %1.").arg(QFileInfo(backup).fileName());
    return QStringLiteral(
               "The settings file\n%1\ncould not be read because %2, so the settings start from their "
               "defaults.\n%3")
        .arg(QDir::toNativeSeparators(file), why, kept);
}

}  // namespace

std::unique_ptr<QSettings> openSettingsStore(const QString& program, QString* damage) {
    const QString file = QFileInfo(settingsFilePath(program)).absoluteFilePath();
    takeAwaySpecialFile(file);
    auto inMemory = std::make_unique<QSettings>(kNowhere + file, QSettings::IniFormat);
    const IniFileRead stored = readIniFile(file);
    if (stored.tooLarge || (stored.readable && stored.status != QSettings::NoError)) {
        const QString message = keepDamagedStore(file, stored);
        if (damage) *damage = message;
        return inMemory;
    }
    for (auto it = stored.values.cbegin(); it != stored.values.cend(); ++it) inMemory->setValue(it.key(), it.value());
    return inMemory;
}

SaveResult saveStore(const QSettings& store, const char* procedure) {
    const QString file = realFileOf(store);
    QDir().mkpath(QFileInfo(file).absolutePath());  // the first save of a new account
    return saveWholeFile(file, iniText(store), procedure,
                         [&](const QString& written) { return iniFileHolds(written, store); });
}

QString storedKey(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

QString preferenceKey(const QString& key) { return storedKey(kPreferences, key); }

QString readStoredText(const QSettings& store, const QString& fullKey, const QString& defaultText) {
    const QVariant value = store.value(fullKey);
    if (!value.isValid()) return defaultText;
    // An unquoted text with commas comes back from an INI file as a list.
    if (value.metaType().id() == QMetaType::QStringList) return value.toStringList().join(", ");
    return value.toString();
}

QString readText(const QSettings& store, const QString& key, const QString& defaultText) {
    return readStoredText(store, preferenceKey(key), defaultText);
}

void writeText(QSettings& store, const QString& key, const QString& text) { store.setValue(preferenceKey(key), text); }

QString flagText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

bool readFlag(const QSettings& store, const QString& key, const QString& defaultText) {
    return readText(store, key, defaultText) != QStringLiteral("False");
}

void writeFlag(QSettings& store, const QString& key, bool value) { writeText(store, key, flagText(value)); }

bool parseStoredNumber(const QString& text, qint64& value) {
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        QStringView digits = QStringView(t).mid(2);
        if (digits.endsWith(QLatin1Char('&'))) digits.chop(1);
        if (digits.isEmpty() || digits.size() > 8) return false;
        const quint32 bits = digits.toUInt(&ok, 16);
        if (!ok) return false;
        // Eight hex digits are a 32-bit pattern: &HFFFFFFFF& is -1.
        value = static_cast<int32_t>(bits);
        return true;
    }
    value = t.toLongLong(&ok, 10);
    return ok && value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace store
