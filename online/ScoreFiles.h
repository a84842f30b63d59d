#pragma once
// The player's files that the upload sends, and the texts the score dialog shows.
#include <QString>
#include <cstdint>
#include <optional>

namespace online {

// The player's folder + name + ".log": the score file that is uploaded.
QString scoreFilePath(const QString& playerFolder, const QString& player);
// The player's folder + name + ".jpg": the avatar picture.
QString avatarFilePath(const QString& playerFolder, const QString& player);

// Remote names in the account's start folder.
QString remoteScoreName(const QString& player);   // name + ".txt"
QString remoteAvatarName(const QString& player);  // name + ".jpg"

// "120 95" followed by two line ends (CR LF each): the score file's whole text.
QByteArray scoreFileText(int32_t playerBank, int32_t computerBank);

// The player's share of all points won as a percentage with at most one
// decimal ("62.5%", "50%"). Nothing when the two totals add up to 0.
std::optional<QString> statsRatio(int32_t playerBank, int32_t computerBank);

}  // namespace online
