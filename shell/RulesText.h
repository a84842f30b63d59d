#pragma once
// The rules in force in a few words, for the status line and the first-run
// choice: what each variant is and how to knock under it.
#include <QString>

#include "play/GinOptions.h"

namespace shell {

// "Simple rules: only gin ends a hand (K)", "Standard rules: knock with 10 or
// less (K)", "Oklahoma rules: the upcard sets the limit, now 7 or less (K)".
QString rulesInForce(play::Variant variant, int knockLimit);

// One line about a variant, before a game is dealt.
QString variantExplanation(play::Variant variant);

// One line about a computer opponent by its stored name; a general line for
// a name this list does not know yet.
QString difficultyExplanation(const QString& name);

// What the player reads for a variant, an opponent or a court-card theme; the
// stored names ("Simple", "Classic", "cats") stay as they are.
QString variantTitle(play::Variant variant);
QString difficultyTitle(const QString& name);
QString themeTitle(const QString& name);

}  // namespace shell
