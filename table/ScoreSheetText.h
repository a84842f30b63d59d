#pragma once
// The texts of the score panel, formatted from the engine's score sheet: the
// settlement of the hand (or the knock on offer), the player's corrections
// of their deadwood figure and the banks as last shown.
#include <string>

#include "play/GinGame.h"

namespace table {

struct ScoreSheetText {
    std::string knock;  // "Computer Knocks", "You Knock Gin", ...
    std::string gin = " 0";
    std::string undercut = " 0";
    std::string yourDeadwood;
    std::string computerDeadwood;
    std::string total;
    std::string statsWon;         // the player's bank
    std::string statsLost;        // the computer's bank
    std::string statsWonPercent;  // "50.0%"
    bool statsBehind = false;     // the player's bank is below the computer's: light red box, else light green
};

// The points read from the knocker's side: an undercut shows them negative.
ScoreSheetText scoreSheetText(const play::ScoreSheet& sheet);

}  // namespace table
