#pragma once
// The status line's words for a hint.
#include <QString>

#include "play/MasterHint.h"

namespace shell {

// The Master's move and its reason in one line; empty for a hint with
// nothing to advise. A knock hint ends with the knock offer's own words, so
// a click on the status line knocks as before.
QString hintText(const play::ExplainedHint& hint);

}  // namespace shell
