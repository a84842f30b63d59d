#pragma once
// The settings store's file as text, made by the program itself so that it
// can be written like every other file: whole, checked, then put in place.
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariantMap>

namespace store {

// Every key of `settings` in INI form, one section after another, read back
// by QSettings::IniFormat as the same values.
QByteArray iniText(const QSettings& settings);

// The largest settings file read; ours hold a few kilobytes, and a larger
// one would hold up the start for as long as it takes to read.
inline constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

// The keys and values of the INI file at `path`, read afresh. `readable` is
// false when it is no regular file that opens, or is `tooLarge` (more than
// kMaxSettingsFileBytes, not read at all); `status` is what QSettings made
// of its text, or FormatError for a text with raw control characters.
struct IniFileRead {
    bool readable = false;
    bool tooLarge = false;
    QSettings::Status status = QSettings::NoError;
    QVariantMap values;
};
IniFileRead readIniFile(const QString& path);

// True when the INI file at `path` holds exactly the keys and values of `settings`.
bool iniFileHolds(const QString& path, const QSettings& settings);

}  // namespace store
