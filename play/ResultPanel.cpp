/*
 * Fills the score panel's settlement labels from a finished hand's result. They show who ended the
 * hand and whether by gin, the gin and undercut bonuses, both deadwoods and the total. The labels
 * follow the knocker's side, so the knocker's deadwood text goes to the computer's label or the
 * player's.
 */
#include "play/ResultPanel.h"

#include <string>

#include "play/GinGame.h"
#include "rules/HandSettlement.h"
#include "rules/ScoreText.h"

namespace play {
namespace {

// A knocker whose deadwood is one court card shows the fixed " 10".
std::string knockerDeadwoodText(const rules::HandResult& r) {
    // Gin shows the fixed text of 0; any other deadwood not caught by the single court card goes
    // through countText.
    if (r.end == rules::HandEnd::Gin) return rules::fixedText(0);
    if (r.knockerUnmelded.size() == 1 && r.knockerUnmelded[0].rank > 10) return rules::fixedText(10);
    return rules::countText(r.knockerDeadwood);
}

}  // namespace

void writeSettlement(ScorePanel& panel, const rules::HandResult& r) {
    const bool gin = r.end == rules::HandEnd::Gin;
    const bool undercut = r.end == rules::HandEnd::Undercut;
    const bool computerEnded = r.knocker == rules::Side::Computer;
    if (computerEnded) {
        panel.lblKnock = gin ? texts::kComputerKnocksGin : texts::kComputerKnocks;
    } else {
        panel.lblKnock = gin ? texts::kYouKnockGin : texts::kYouKnock;
    }
    panel.lblGin = rules::fixedText(gin ? rules::kGinBonus : 0);
    // Each bonus label shows its constant only when the hand ended that way; otherwise it shows
    // the fixed 0.
    panel.lblUndercut = rules::fixedText(undercut ? rules::kUndercutPenalty : 0);
    const std::string knocker = knockerDeadwoodText(r);
    const std::string defender = rules::countText(r.defenderDeadwood);
    panel.lblComputerDeadwood = computerEnded ? knocker : defender;
    panel.lblYourDeadWood = computerEnded ? defender : knocker;
    // An undercut total is written as a plain negative number, without the blank.
    panel.lblTotal = undercut ? std::to_string(-r.points) : rules::countText(r.points);
}

}  // namespace play
