#pragma once
// The status line's words for a hint.
#include <QString>

#include "play/MasterHint.h"

namespace shell {

// The Master's move, at the depth asked: the move alone, the move and its
// reason in one line, or the reason and the next-best choices with their
// figures. Empty for a hint with nothing to advise. A knock hint ends with
// the knock offer's own words, so a click on the status line knocks as before.
QString hintText(const play::ExplainedHint& hint, opponent::HintDepth depth = opponent::HintDepth::Reason);

}  // namespace shell
