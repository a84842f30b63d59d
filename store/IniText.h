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

// The keys and values of the INI file at `path`, read afresh. `readable` is
// false when it is no regular file that opens; `status` is what QSettings
// made of its text.
struct IniFileRead {
    bool readable = false;
    QSettings::Status status = QSettings::NoError;
    QVariantMap values;
};
IniFileRead readIniFile(const QString& path);

// True when the INI file at `path` holds exactly the keys and values of `settings`.
bool iniFileHolds(const QString& path, const QSettings& settings);

}  // namespace store
