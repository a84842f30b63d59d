#include "shell/RulesText.h"

#include <QCoreApplication>

namespace shell {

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
    return {};
}

QString variantExplanation(play::Variant variant) {
    switch (variant) {
        case play::Variant::Simple: return QStringLiteral("Only gin ends a hand: all ten cards in melds.");
        case play::Variant::Standard: return QStringLiteral("Knock with 10 or less deadwood; gin earns a bonus.");
        case play::Variant::Oklahoma:
            return QStringLiteral("The first upcard sets the knock limit: its rank, 10 for a face card.");
    }
    return {};
}

QString difficultyExplanation(const QString& name) {
    if (name == QLatin1String("Classic")) return QStringLiteral("Plays by the value of each card: a fair start.");
    if (name == QLatin1String("Expert")) {
        return QStringLiteral("Weighs every draw and discard and knocks when it pays.");
    }
    if (name == QLatin1String("Master")) {
        return QStringLiteral("Reads what you take and throw, and looks ahead before it knocks.");
    }
    return QStringLiteral("A stronger opponent still.");
}

}  // namespace shell
