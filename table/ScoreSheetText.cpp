#include "table/ScoreSheetText.h"

#include "rules/HandSettlement.h"
#include "rules/ScoreText.h"
#include "table/GinTexts.h"

namespace table {
namespace {

// A knocker whose deadwood is one court card shows the fixed " 10".
std::string knockerDeadwoodText(const rules::HandResult& r) {
    if (r.end == rules::HandEnd::Gin) return rules::fixedText(0);
    if (r.knockerUnmelded.size() == 1 && r.knockerUnmelded[0].rank > 10) return rules::fixedText(10);
    return rules::countText(r.knockerDeadwood);
}

void writeSettlement(ScoreSheetText& text, const rules::HandResult& r) {
    if (r.end == rules::HandEnd::Tie) {
        // Nobody scores; each side's deadwood as it lay when the Deck ran down.
        text.knock = texts::kTie;
        text.yourDeadwood = rules::countText(r.knockerDeadwood);
        text.computerDeadwood = rules::countText(r.defenderDeadwood);
        text.total = rules::countText(0);
        return;
    }
    const bool gin = r.end == rules::HandEnd::Gin;
    const bool undercut = r.end == rules::HandEnd::Undercut;
    const bool computerEnded = r.knocker == rules::Side::Computer;
    text.knock = knockTitle(r);
    text.gin = rules::fixedText(gin ? rules::kGinBonus : 0);
    text.undercut = rules::fixedText(undercut ? rules::kUndercutPenalty : 0);
    const std::string knocker = knockerDeadwoodText(r);
    const std::string defender = rules::countText(r.defenderDeadwood);
    text.computerDeadwood = computerEnded ? knocker : defender;
    text.yourDeadwood = computerEnded ? defender : knocker;
    // An undercut total is written as a plain negative number, without the blank.
    text.total = undercut ? std::to_string(-r.points) : rules::countText(r.points);
}

}  // namespace

ScoreSheetText scoreSheetText(const play::ScoreSheet& sheet) {
    ScoreSheetText text;
    if (sheet.settlement) writeSettlement(text, *sheet.settlement);
    // Each correction moves the figure as shown, and the total with it.
    if (sheet.deadwoodAdjustment != 0) {
        text.yourDeadwood = rules::countText(rules::labelValue(text.yourDeadwood) + sheet.deadwoodAdjustment);
        text.total = rules::countText(rules::labelValue(text.total) + sheet.deadwoodAdjustment);
    }
    if (sheet.banksShown) {
        text.statsBehind = sheet.playerBank < sheet.computerBank;
        text.statsLost = rules::countText(sheet.computerBank);
        text.statsWon = rules::countText(sheet.playerBank);
        const long long sum = static_cast<long long>(sheet.playerBank) + sheet.computerBank;
        // With no points on either side there is no share to show: a dash, not a figure.
        text.statsWonPercent =
            sum == 0 ? "\u2013"
                     : rules::wonPercentText(static_cast<double>(sheet.playerBank) / static_cast<double>(sum));
    }
    return text;
}

}  // namespace table
