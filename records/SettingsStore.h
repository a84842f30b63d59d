#pragma once
// The per-user settings store: one INI file per program in the user's
// configuration folder ("<config>/Larkspin/Mondrel30.ini", ".../Tessaro.ini").
// Every key of both programs lives in the section "Preferences".
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

namespace records {

inline const QString kVellacardStore = QStringLiteral("Mondrel30");
inline const QString kTessaroStore = QStringLiteral("Tessaro");
inline const QString kPreferences = QStringLiteral("Preferences");

// Opens (and on first write creates) the store of one program.
std::unique_ptr<QSettings> openSettingsStore(const QString& application);

// Points every store opened afterwards at another folder; tests use a
// temporary one. An empty folder restores the user's configuration folder.
void setSettingsFolder(const QString& folder);
QString settingsFolder();

// Writes pending changes to the file; false when it could not be written.
bool syncStore(QSettings& store);

// "Preferences/<key>"
QString preferenceKey(const QString& key);

// The stored text of a key, or the given default when the key is absent.
QString readText(const QSettings& store, const QString& key, const QString& defaultText);
void writeText(QSettings& store, const QString& key, const QString& text);

// A flag is true unless the stored text is exactly "False".
bool readFlag(const QSettings& store, const QString& key, const QString& defaultText);
void writeFlag(QSettings& store, const QString& key, bool value);
QString flagText(bool value);

// Decimal text, or hexadecimal between "&H" and an optional "&" ("&H0000FF00&").
// Returns false for any other text, and for values outside 32 bits.
bool parseStoredNumber(const QString& text, qint64& value);

}  // namespace records
