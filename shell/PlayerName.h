#pragma once
// Screen names: 3 to 11 letters and digits. A name becomes a folder name, so
// nothing else may ever pass.
#include <QString>

namespace shell {

inline constexpr int kMinPlayerNameLength = 3;
inline constexpr int kMaxPlayerNameLength = 11;

bool isNameCharacter(QChar c);  // A-Z, a-z, 0-9
bool isValidPlayerName(const QString& name);

}  // namespace shell
