/*
 * Builds the local and remote names of a player's score and avatar files, the uploaded score text,
 * and the player's share of all points, which the score dialog shows as a percentage.
 */
#include "online/ScoreFiles.h"

#include <cmath>

namespace online {

QString scoreFilePath(const QString& playerFolder, const QString& player) { return playerFolder + player + ".log"; }

QString avatarFilePath(const QString& playerFolder, const QString& player) { return playerFolder + player + ".jpg"; }

QString remoteScoreName(const QString& player) { return player + ".txt"; }

QString remoteAvatarName(const QString& player) { return player + ".jpg"; }

QByteArray scoreFileText(int32_t playerBank, int32_t computerBank) {
    return QByteArray::number(playerBank) + ' ' + QByteArray::number(computerBank) + "\r\n\r\n";
}

std::optional<QString> statsRatio(int32_t playerBank, int32_t computerBank) {
    // Summed in 64 bits so that two large 32-bit banks cannot overflow; the ratio is then taken on
    // doubles.
    const int64_t total = int64_t{playerBank} + computerBank;
    if (total == 0) return std::nullopt;
    // Tenths of a percent, halves away from zero.
    const double tenths = std::round(1000.0 * static_cast<double>(playerBank) / static_cast<double>(total));
    QString text = QString::number(tenths / 10.0, 'f', 1);
    // Example: 120 and 95 give round(558.14) = 558, shown as "55.8%"; 50 and 50 give "50.0",
    // trimmed to "50%". A small negative share rounds to "-0.0", which becomes "-0" here and then
    // "0".
    if (text.endsWith(QLatin1String(".0"))) text.chop(2);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text + '%';
}

}  // namespace online
