#pragma once
// The gin table as assistive tools read it: the table is one named pane whose
// children are the parts it draws -- the computer's hand, the player's hand,
// both drawn cards, the upcard, the Deck, the player's deadwood, a notice and
// the status line -- each as a line of text that is current whenever it is read.
#include <vector>

#include "cardkit/AccessibleParts.h"

namespace table {

class GinTableWidget;

// What the table shows now, one part a line.
std::vector<cardkit::AccessiblePart> ginTableParts(const GinTableWidget& table);

// Gives every GinTableWidget its accessible pane (once; later calls do nothing).
void installGinTableAccessible();

}  // namespace table
