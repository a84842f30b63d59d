#include "cardkit/LocaleNumbers.h"

#include <QLocale>

namespace cardkit {
namespace {

// The locale's digits, decimal mark and percent sign; no digit grouping, so
// the figures of a table keep the widths and the look they have in English.
QLocale numberLocale() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

QString localNumber(double value, int decimals) { return numberLocale().toString(value, 'f', decimals); }

QString localInteger(long long value) { return numberLocale().toString(value); }

QString localPercent(double percent, int decimals) {
    // A space before the sign, as both English tables and German typography write it.
    return localNumber(percent, decimals) + QChar(' ') + numberLocale().percent();
}

}  // namespace cardkit
