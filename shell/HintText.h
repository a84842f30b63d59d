#pragma once
// The status line's words for a hint.
#include <QString>

#include "play/Hint.h"

namespace shell {

// "Queen of Spades", "7 of Hearts".
QString cardName(int cardvalue);
// Empty for a hint with nothing to advise. A knock hint ends with the knock
// offer's own words, so a click on the status line knocks as before.
QString hintText(const play::Hint& hint);

}  // namespace shell
