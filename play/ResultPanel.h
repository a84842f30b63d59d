#pragma once
// The score panel's settlement labels, written from the result of the hand.
#include "play/TableView.h"
#include "rules/HandResult.h"

namespace play {

// lblKnock, lblGin, lblUndercut, both deadwood labels and lblTotal. The
// points read from the knocker's side: an undercut shows them negative.
void writeSettlement(ScorePanel& panel, const rules::HandResult& result);

}  // namespace play
