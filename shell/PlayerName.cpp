/*
 * Validates screen names by length and by comparing each UTF-16 code with ASCII letter and digit
 * ranges, so accented letters fail.
 */
#include "shell/PlayerName.h"

#include <algorithm>

namespace shell {

bool isNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

bool isValidPlayerName(const QString& name) {
    return name.size() >= kMinPlayerNameLength && name.size() <= kMaxPlayerNameLength &&
           std::all_of(name.begin(), name.end(), isNameCharacter);
}

}  // namespace shell
