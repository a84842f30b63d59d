/*
 * Turns the engine's status lines, notices and tie questions into fixed English text. Each kind
 * picks its string in a switch, and the few texts that carry a number (deadwood, knock limit) are
 * joined from pieces. The variant wording comes from local helpers, and the knock titles come from
 * knockTitle, which statusText also uses for a settled hand. An enum value outside the listed
 * cases falls through to an empty string or a null-free default.
 */
#include "table/GinTexts.h"

namespace table {

namespace {

// The variant's name in parentheses with a closing full stop, so it ends the preference sentence
// in knockTooHigh; a value outside the three cases gives an empty string.
const char* variantName(play::Variant variant) {
    switch (variant) {
        case play::Variant::Simple: return "(simple).";
        case play::Variant::Standard: return "(standard).";
        case play::Variant::Oklahoma: return "(Oklahoma).";
    }
    return "";
}

std::string variantPlayed(const play::StatusLine& status) {
    switch (status.variant) {
        case play::Variant::Simple: return "Playing Simple Gin Rummy.";
        case play::Variant::Standard: return "Playing Standard Gin Rummy.";
        case play::Variant::Oklahoma:
            // Only Oklahoma states its knock limit; with knockLimit 7 the line ends in "7 or less
            // to knock".
            return "Playing Oklahoma Gin Rummy.." + std::to_string(status.knockLimit) + " or less to knock";
    }
    return {};
}

// The rules allow no knock with this much deadwood: which rules, and the counts.
std::string knockTooHigh(const play::Notice& notice) {
    const std::string head =
        std::string("Your current preference setting for Gin Rummy is ") + variantName(notice.variant);
    // Simple allows only a gin knock, so neither the limit nor the deadwood count is quoted.
    if (notice.variant == play::Variant::Simple) return head + "\r\nYou can only Knock Gin.";
    return head + "\r\nYou can knock with " + std::to_string(notice.knockLimit) + " deadwood or less.\r\n" +
           " Your current deadwood count is " + std::to_string(notice.deadwood);
}

}  // namespace

std::string statusText(const play::StatusLine& status) {
    using Kind = play::StatusLine::Kind;
    switch (status.kind) {
        case Kind::None: return {};
        case Kind::ComputerStarts: return texts::kComputerStarts;
        case Kind::PlayerStarts: return texts::kPlayerStarts;
        case Kind::DiscardHint: return texts::kDiscardHint;
        case Kind::KnockOffer:
            // With deadwood 6 this reads "Click here to knock (deadwood 6)".
            return texts::kKnockOfferStart + std::string("(deadwood ") + std::to_string(status.deadwood) + ")";
        case Kind::Settled: return knockTitle(status.knocker, status.gin);
        case Kind::Variant: return variantPlayed(status);
        case Kind::Tie: return texts::kTie;
    }
    return {};
}

std::string noticeText(const play::Notice& notice) {
    using Kind = play::Notice::Kind;
    switch (notice.kind) {
        case Kind::KnockBeforeDiscard: return texts::kKnockBeforeDiscard;
        case Kind::Tie: return texts::kTie;
        case Kind::ScoringDisabled: return texts::kScoringDisabled;
        case Kind::ScoringOnNextHand: return texts::kEnableScoring;
        case Kind::NoPeeksLeft: return texts::kOnlyTwoPeeks;
        case Kind::KnockTooHigh: return knockTooHigh(notice);
    }
    return {};
}

const char* tieQuestionText(play::TieQuestion question) {
    // Any question other than DeckDown gets the shorter reject-stack wording.
    return question == play::TieQuestion::DeckDown ? texts::kDeckDownTie : texts::kRejectTie;
}

const char* knockTitle(rules::Side knocker, bool gin) {
    if (knocker == rules::Side::Computer) return gin ? texts::kComputerKnocksGin : texts::kComputerKnocks;
    return gin ? texts::kYouKnockGin : texts::kYouKnock;
}

const char* knockTitle(const rules::HandResult& result) {
    // Gin appears in the title only when the hand ended by HandEnd::Gin, whoever knocked.
    return knockTitle(result.knocker, result.end == rules::HandEnd::Gin);
}

std::string welcomeCaption(const std::string& player) { return "Welcome  " + player; }

// The caption names what the command will do next: a hidden hand offers Show Hand.
const char* showHandCaption(bool computerHandHidden) { return computerHandHidden ? "Show Hand" : "Hide Hand"; }

}  // namespace table
