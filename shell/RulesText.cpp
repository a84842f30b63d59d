/*
 * Turns the rule variant, opponent names and theme names into translated text under the
 * "shell::RulesText" context. Variant text comes from switches over play::Variant. The name
 * lookups compare the stored English name and translate only a name they know, so an unknown name
 * comes back unchanged or, for explanations, as a general line.
 */
#include "shell/RulesText.h"

#include <QCoreApplication>

namespace shell {
namespace {

// A local tr for these free functions, used with the QT_TRANSLATE_NOOP tables below so the marked
// strings and the run-time lookup share one context.
QString tr(const char* text) { return QCoreApplication::translate("shell::RulesText", text); }

}  // namespace

// Standard and Oklahoma put knockLimit into %1, so a limit of 7 gives "Oklahoma rules: knock with
// 7 or less (K)"; Simple ignores the limit.
QString rulesInForce(play::Variant variant, int knockLimit) {
    switch (variant) {
        // Short enough to stand whole at the status line's right end on the smallest table.
        case play::Variant::Simple:
            return QCoreApplication::translate("shell::RulesText", "Simple rules: gin only (K)");
        case play::Variant::Standard:
            return QCoreApplication::translate("shell::RulesText", "Standard rules: knock with %1 or less (K)")
                .arg(knockLimit);
        case play::Variant::Oklahoma:
            return QCoreApplication::translate("shell::RulesText", "Oklahoma rules: knock with %1 or less (K)")
                .arg(knockLimit);
    }
    // Reached only for a value outside the three enum cases; it gives an empty string.
    return {};
}

QString variantExplanation(play::Variant variant) {
    switch (variant) {
        case play::Variant::Simple:
            return QCoreApplication::translate("shell::RulesText", "Only gin ends a hand: all ten cards in melds.");
        case play::Variant::Standard:
            return QCoreApplication::translate("shell::RulesText",
                                               "Knock with 10 or less deadwood; gin earns a bonus.");
        case play::Variant::Oklahoma:
            return QCoreApplication::translate("shell::RulesText",
                                               "The first upcard sets the knock limit: its rank, 10 for a face card.");
    }
    return {};
}

// Matches the exact stored name, case-sensitive; any other name, an empty one included, gets the
// general line.
QString difficultyExplanation(const QString& name) {
    if (name == QLatin1String("Classic")) {
        return QCoreApplication::translate("shell::RulesText", "Plays by the value of each card: a fair start.");
    }
    if (name == QLatin1String("Expert")) {
        return QCoreApplication::translate("shell::RulesText",
                                           "Weighs every draw and discard and knocks when it pays.");
    }
    if (name == QLatin1String("Master")) {
        return QCoreApplication::translate("shell::RulesText",
                                           "Reads what you take and throw, and looks ahead before it knocks.");
    }
    return QCoreApplication::translate("shell::RulesText", "A stronger opponent still.");
}

// The stored names are data; these are only what the player reads.
QString variantTitle(play::Variant variant) {
    switch (variant) {
        case play::Variant::Simple: return QCoreApplication::translate("shell::RulesText", "Simple");
        case play::Variant::Standard: return QCoreApplication::translate("shell::RulesText", "Standard");
        case play::Variant::Oklahoma: return QCoreApplication::translate("shell::RulesText", "Oklahoma");
    }
    return {};
}

QString difficultyTitle(const QString& name) {
    // QT_TRANSLATE_NOOP only marks the strings for extraction; tr in the loop translates them at
    // run time.
    static const char* const kTitles[] = {QT_TRANSLATE_NOOP("shell::RulesText", "Classic"),
                                          QT_TRANSLATE_NOOP("shell::RulesText", "Expert"),
                                          QT_TRANSLATE_NOOP("shell::RulesText", "Master")};
    for (const char* title : kTitles) {
        if (name == QLatin1String(title)) return tr(title);
    }
    // An unlisted name is shown as stored, untranslated.
    return name;
}

QString themeTitle(const QString& name) {
    static const char* const kTitles[] = {
        QT_TRANSLATE_NOOP("shell::RulesText", "cats"), QT_TRANSLATE_NOOP("shell::RulesText", "dogs"),
        QT_TRANSLATE_NOOP("shell::RulesText", "cars"), QT_TRANSLATE_NOOP("shell::RulesText", "spring"),
        QT_TRANSLATE_NOOP("shell::RulesText", "holidays")};
    for (const char* title : kTitles) {
        if (name == QLatin1String(title)) return tr(title);
    }
    // As with opponents, a theme outside the list keeps its stored name.
    return name;
}

}  // namespace shell
