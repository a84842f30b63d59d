#pragma once
// Numbers as the player reads them: the digits, the decimal mark and the
// percent sign follow the locale, without digit grouping (QLocale's default, which follows the system).
// Stored files never use these: they keep their own fixed formats.
#include <QString>

namespace cardkit {

QString localNumber(double value, int decimals);     // 0.125, 3 -> "0.125" / "0,125"
QString localInteger(long long value);               // 12345 -> "12345"
QString localPercent(double percent, int decimals);  // 99.5439, 4 -> "99.5439 %" / "99,5439 %"

}  // namespace cardkit
