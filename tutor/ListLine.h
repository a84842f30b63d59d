#pragma once
// Small questions the trainer asks of a strategy list.
#include "tutor/StrategyList.h"

namespace tutor {

// The line of the list's play for the dealt hand: the earliest line any hold
// matches; -1 for none. Unlike playFor it values no holds.
int listLineOf(const StrategyList& list, const Hand& dealt);

// The written list of Jacks or Better 9/6, made once and kept.
const StrategyList& writtenJacksList();

}  // namespace tutor
