/*
 * Replaces the installed translators for a locale. Earlier ones are removed first, then Qt's own
 * texts and each named program translation are loaded. The translators stay alive in a static list
 * for as long as they are installed.
 */
#include "cardkit/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

#include "cardkit/ProgramFolder.h"

namespace cardkit {
namespace {

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void removeInstalled() {
    // The application holds only pointers, so each translator is removed before clear deletes it.
    for (const auto& translator : installed()) QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

bool install(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // Looks for name_<locale>.qm in folder; on failure the translator is destroyed without being
    // installed.
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return false;
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
    return true;
}

}  // namespace

QString translationsFolder() { return programFile(QStringLiteral("translations")); }

QStringList installTranslations(const QStringList& names, const QLocale& locale) {
    removeInstalled();
    QStringList loaded;
    // English is the source: loading nothing keeps every text as written, and
    // keeps a stray English file from shadowing it.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return loaded;
    // Qt's own texts are optional, and whether they loaded is not reported in the result.
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& name : names) {
        if (install(locale, name, translationsFolder())) loaded << name;
    }
    return loaded;
}

}  // namespace cardkit
