#include "shell/RulesText.h"

namespace shell {

QString rulesInForce(play::Variant variant, int knockLimit) {
    switch (variant) {
        case play::Variant::Simple: return QStringLiteral("Simple rules: only gin ends a hand (K)");
        case play::Variant::Standard:
            return QStringLiteral("Standard rules: knock with %1 or less (K)").arg(knockLimit);
        case play::Variant::Oklahoma:
            return QStringLiteral("Oklahoma rules: the upcard sets the limit, now %1 or less (K)").arg(knockLimit);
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
