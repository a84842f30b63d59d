#pragma once
// Which holds of a deal the strategy tutor lets through at the first draw
// request, found by asking the tutor itself about each of the 32 holds.

#include <cstdint>
#include <functional>
#include <memory>

#include "poker/HandTutor.h"
#include "poker/analysis/GameAnalysis.h"

namespace poker::analysis {

// Makes a tutor that has refused nothing yet (its screen may be a silent one).
using TutorFactory = std::function<std::unique_ptr<poker::HandTutor>()>;

// Fresh tutors of type Tutor, each built on its own screen of type Screen
// (for the analysis, a screen that shows nothing).
template <class Tutor, class Screen>
TutorFactory tutorsWithOwnScreen() {
    struct WithScreen final : poker::HandTutor {
        Screen screen;
        Tutor tutor{screen};
        void resetToStripes() override { tutor.resetToStripes(); }
        void showBestPlay(int16_t category) override { tutor.showBestPlay(category); }
        poker::HoldVerdict judgeHolds(const poker::PokerHand& dealt, unsigned heldMask, int16_t best) override {
            return tutor.judgeHolds(dealt, heldMask, best);
        }
        void showWin(int16_t category) override { tutor.showWin(category); }
    };
    return [] { return std::make_unique<WithScreen>(); };
}

// Bit h set: the tutor accepts holding heldMask h of `dealt` at the first try.
uint32_t holdsTutorAccepts(const Hand& dealt, const TutorFactory& freshTutor);

// What the tutor accepts in the list-only mode, found from the list's own rule
// (the held cards form the dealt hand's category by themselves) without asking
// a tutor: the same answer as holdsTutorAccepts with a list-only advisor, fast
// enough for the whole game.
uint32_t holdsWrittenListAccepts(const Hand& dealt);

// The same, in the form the whole-game analysis takes. Safe on several threads
// as long as the tutors the factory makes share nothing.
AcceptedHolds acceptedByTutor(TutorFactory freshTutor);
AcceptedHolds acceptedByWrittenList();

}  // namespace poker::analysis
