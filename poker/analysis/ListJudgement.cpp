/*
 * Produces the 32-bit masks of accepted holds that the whole-game analysis takes. One way asks a
 * tutor about each of the 32 holds in turn; the other applies the written list's rule directly,
 * with no tutor.
 */
#include "poker/analysis/ListJudgement.h"

#include <bit>

#include "poker/EvaluatePokerHand.h"
#include "poker/PokerHand.h"

namespace poker::analysis {

uint32_t holdsTutorAccepts(const Hand& dealt, const TutorFactory& freshTutor) {
    const PokerHand hand = handFromValues(dealt);
    const int16_t bestCategory = EvaluatePokerHand(hand, false);
    uint32_t accepted = 0;
    std::unique_ptr<poker::HandTutor> tutor = freshTutor();
    for (unsigned mask = 0; mask < 32; ++mask) {
        // The same dealt hand and best category go with every mask, so only the hold changes
        // between questions.
        if (tutor->judgeHolds(hand, mask, bestCategory).accepted) {
            accepted |= 1u << mask;
        } else {
            // A refused tutor is replaced, so every mask is judged as a first try. A tutor that
            // accepted is reused for the next mask.
            tutor = freshTutor();  // a tutor lets anything through after one refusal
        }
    }
    return accepted;
}

uint32_t holdsWrittenListAccepts(const Hand& dealt) {
    const PokerHand hand = handFromValues(dealt);
    const int16_t category = EvaluatePokerHand(hand, false);
    // A hold is accepted only if it keeps exactly the number of cards the dealt category needs,
    // and those cards alone evaluate to the same category.
    const int keep = CardsToHand(category);
    uint32_t accepted = 0;
    for (unsigned mask = 0; mask < 32; ++mask)
        if (std::popcount(mask) == keep && EvaluatePokerHand(heldSet(hand, mask), false) == category)
            accepted |= 1u << mask;
    return accepted;
}

AcceptedHolds acceptedByWrittenList() { return holdsWrittenListAccepts; }

AcceptedHolds acceptedByTutor(TutorFactory freshTutor) {
    // The factory is moved into the closure, and each call makes its own tutors from it.
    return [freshTutor = std::move(freshTutor)](const Hand& dealt) { return holdsTutorAccepts(dealt, freshTutor); };
}

}  // namespace poker::analysis
