#pragma once
// The poker table and its pay table as assistive tools read them: each is one
// named pane whose children are lines of text -- the Deck and the five cards
// with whether they are held (and which the best play keeps after a wrong
// hold); the pay table's title and every row with its pay, the row being paid
// marked.
#include <vector>

#include "cardkit/AccessibleParts.h"

namespace tessaro {

class PayTablePanel;
class PokerTableView;

std::vector<cardkit::AccessiblePart> pokerTableParts(const PokerTableView& table);
std::vector<cardkit::AccessiblePart> payTableParts(const PayTablePanel& panel);

// Gives every poker table and pay table its accessible pane (once).
void installPokerTableAccessible();

}  // namespace tessaro
