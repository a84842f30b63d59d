#pragma once
// The per-user settings store: one INI file per program in the user's
// configuration folder ("<config>/Larkspin/<program>.ini"). A program's own
// keys live in the section "Preferences". The store is read through QSettings
// but never written by it: saveStore() renders the file and writes it through
// saveWholeFile(), so a full disk or a size limit cannot cut it short.
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

#include "store/SaveResult.h"

namespace store {

inline const QString kPreferences = QStringLiteral("Preferences");

// Opens the store of one program ("Mondrel30", "Tessaro"); a missing file
// reads as empty. So does a damaged one (QSettings cannot make sense of it)
// or one larger than kMaxSettingsFileBytes: it is logged and kept aside as
// "<name>.bak", so the next save writes a sound file, and `damage` (when
// given) gets the message that tells the player, once, since the file is
// gone from its place afterwards.
std::unique_ptr<QSettings> openSettingsStore(const QString& program, QString* damage = nullptr);

// The store's file, for messages and tests.
QString settingsFilePath(const QString& program);

// Removes what an interrupted write of the store left behind; called once at start.
void removeInterruptedStoreSaves(const QString& program);

// Points every store opened afterwards at another folder; tests use a
// temporary one. An empty folder restores the user's configuration folder.
void setSettingsFolder(const QString& folder);
QString settingsFolder();

// Writes every key of the store to its file. The previous file stays unless
// the new one was written completely and reads back with the same values.
SaveResult saveStore(const QSettings& store, const char* procedure = "saveStore");

// "<section>/<key>"; the section is "Preferences" unless named.
QString preferenceKey(const QString& key);
QString storedKey(const QString& section, const QString& key);

// The stored text of a key of any section ("TopScores/ftpHost").
QString readStoredText(const QSettings& store, const QString& fullKey, const QString& defaultText);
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

}  // namespace store
