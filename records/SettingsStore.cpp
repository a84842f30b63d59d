#include "records/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "diag/RegularFile.h"

namespace records {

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

}  // namespace

std::unique_ptr<QSettings> openSettingsStore(const QString& application) {
    const QString file = QDir(settingsFolder()).filePath(application + QStringLiteral(".ini"));
    takeAwaySpecialFile(file);
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

bool syncStore(QSettings& store) {
    store.sync();
    if (store.status() == QSettings::NoError) return true;
    if (store.status() != QSettings::FormatError) return false;
    // The sync reads the file before it writes it, and a file that could not
    // be parsed leaves FormatError for good, even once a good file has
    // replaced it. Only a fresh read tells whether the write took.
    const QSettings written(store.fileName(), QSettings::IniFormat);
    if (written.status() != QSettings::NoError) return false;
    const QStringList keys = store.allKeys();
    return std::all_of(keys.begin(), keys.end(),
                       [&](const QString& key) { return written.value(key) == store.value(key); });
}

QString preferenceKey(const QString& key) { return kPreferences + QLatin1Char('/') + key; }

QString readText(const QSettings& store, const QString& key, const QString& defaultText) {
    const QVariant value = store.value(preferenceKey(key));
    if (!value.isValid()) return defaultText;
    // An unquoted text with commas comes back from an INI file as a list.
    if (value.metaType().id() == QMetaType::QStringList) return value.toStringList().join(", ");
    return value.toString();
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

}  // namespace records
