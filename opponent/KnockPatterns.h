#pragma once
// The ten knock-pattern tests through which every hand is evaluated. Each
// looks for one shape of meld arrangement (three melds of three, a run of
// five and a meld of four, ...), keeps the best arrangement of that shape by
// its own fixed search order and comparison, records it (keep values,
// grouping of the computer's melds, the side's deadwood list) and says
// whether the arrangement lets a side knock or go gin. The settlement itself
// is the caller's: it runs right after the evaluation.
#include <cstdint>

#include "cards/Card.h"
#include "opponent/KeepValues.h"
#include "rules/CardArray.h"
#include "rules/HandState.h"
#include "rules/MeldSearch.h"

namespace opponent {

enum class KnockTest {
    None,
    CanKnock333,
    canKnock541,
    canKnock532,
    canKnock442,
    canKnock433,
    canKnock33,
    canKnock551,
    canKnock5,
    canKnock4,
    canKnock3,
};
const char* testName(KnockTest test);

// What the settlement does with the arrangement found.
enum class Settlement {
    None,
    ComputerKnock,
    ComputerGin,
    PlayerGin,
    PlayerKnockOffer,
    PlayerKnockOfferThenGin,  // the offer, followed at once by the player's gin
};

struct KnockFinding {
    KnockTest test = KnockTest::None;  // the test that succeeded
    bool isGin = false;
    int16_t k = 0;  // the knocker's deadwood (0 with gin)
    Settlement settlement = Settlement::None;
    bool panelBeforeDiscard = true;                 // computer's knock: show the panel, then discard
    rules::CardArray meld1{2}, meld2{2}, meld3{2};  // all-empty when the shape has fewer melds
    rules::CardArray leftovers;                     // ascending; the last one is the knock discard
    cards::Card knockDiscard{};
    rules::CardArray grouped;  // cards moved to the left of the computer's hand, slot by slot
};

// Runs the ten tests on the hand in their fixed order and stops at the first
// that succeeds. isComputerTurn says whose hand it is; keep holds the
// computer's keep values, parallel to state.cards.computerHand.
KnockFinding evaluateHand(rules::HandState& state, rules::Cards hand, KeepValues& keep);

// One test on its own; the finding is filled when it returns true.
bool runKnockTest(KnockTest test, rules::HandState& state, rules::Cards hand, KeepValues& keep, KnockFinding& finding);

// Copies d into a, e into b and f into c over the index range of a, b, c.
void swapValues(rules::CardArray& a, rules::CardArray& b, rules::CardArray& c, const rules::CardArray& d,
                const rules::CardArray& e, const rules::CardArray& f);
// The other way: a into d, b into e, c into f, over the index range of a, b, c.
void swapValuesReverse(const rules::CardArray& a, const rules::CardArray& b, const rules::CardArray& c,
                       rules::CardArray& d, rules::CardArray& e, rules::CardArray& f);

// Moves the computer's card with this value (slots 0-9) to the slot; its
// keep value goes with it.
void arrangeCompletedCard(cards::Hand& computerHand, KeepValues& keep, const cards::Card& card, int position);

}  // namespace opponent
