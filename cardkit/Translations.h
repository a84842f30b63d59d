#pragma once
// The programs' translations: the .qm files in the program folder's
// "translations" folder, chosen by the locale. English is the source language,
// so an English locale, or one without a file, leaves the texts as written.
#include <QLocale>
#include <QString>
#include <QStringList>

namespace cardkit {

// Installs the translations named `names` ("larkspin", "vellacard") for
// `locale`, and Qt's own texts (buttons of message boxes, context menus) when
// the system has them. Translations this function installed before are taken
// away first, so a test can switch languages. Returns the names loaded.
QStringList installTranslations(const QStringList& names, const QLocale& locale = QLocale());

// The folder the .qm files are looked for in.
QString translationsFolder();

}  // namespace cardkit
