#pragma once
// The words the gin table gives the engine's facts: the status line, the
// messages, the tie question, the caption and the title of a settled hand.
// Plain text; the window shows it as it is.
#include <string>

#include "play/GameEvents.h"
#include "rules/HandResult.h"

namespace table {

namespace texts {
inline constexpr const char* kComputerKnocks = "Computer Knocks";
inline constexpr const char* kComputerKnocksGin = "Computer Knocks Gin";
inline constexpr const char* kYouKnock = "You Knock";
inline constexpr const char* kYouKnockGin = "You Knock Gin";
inline constexpr const char* kKnockOfferStart = "Click here to knock ";
inline constexpr const char* kKnockBeforeDiscard = "Knock before you discard";
inline constexpr const char* kComputerStarts = "Computer turn to start..";
inline constexpr const char* kPlayerStarts = "Click the Deck or Reject stack..";
inline constexpr const char* kDiscardHint = "Click a card to discard";
inline constexpr const char* kTie = "The game is a tie";
inline constexpr const char* kDeckDownTie = "The Deck is down to 2 cards.\r\nThe game is a tie\r\nStart a new game?";
inline constexpr const char* kRejectTie = "The game is a tie..";
inline constexpr const char* kNewGameTitle = "Start a new game...?";
inline constexpr const char* kOnlyTwoPeeks = "Only 2 peeks per game..";
inline constexpr const char* kScoringDisabled = "Scoring will be disabled for this hand";
inline constexpr const char* kEnableScoring = "To enable scoring, please start a new hand";
}  // namespace texts

// The status line's text; empty before anything was said.
std::string statusText(const play::StatusLine& status);
// The text of a message with one OK button.
std::string noticeText(const play::Notice& notice);
// The question that offers the tie; its title is texts::kNewGameTitle.
const char* tieQuestionText(play::TieQuestion question);
// The title the score panel and the status line give a settled hand.
const char* knockTitle(const rules::HandResult& result);
const char* knockTitle(rules::Side knocker, bool gin);
// The window caption once a hand is dealt to the player.
std::string welcomeCaption(const std::string& player);
// The menu command that shows or hides the computer's hand, as it reads now.
const char* showHandCaption(bool computerHandHidden);

}  // namespace table
