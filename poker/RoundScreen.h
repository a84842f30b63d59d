#pragma once
// What the course of a hand needs of the window: card slots, hold marks, card
// flights, waits, sounds, counters and error messages. The window implements
// it; tests fake it.
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/Superseded.h"
#include "poker/Counters.h"

namespace poker {

// Thrown by a wait when the window is closing: the hand is simply left, as
// a gin hand is when a newer one took over.
using RoundAborted = cards::Superseded;

class RoundScreen {
public:
    virtual ~RoundScreen() = default;

    // The flying card is placed over the Deck, hidden.
    virtual void prepareFlight() = 0;
    // A card back flies from the Deck to the slot and stays there, face down; the slot is shown.
    virtual void flyBackToSlot(int slot) = 0;
    // The flying card is hidden and the table refreshed.
    virtual void endFlights() = 0;

    virtual void hideSlot(int slot) = 0;
    virtual bool isSlotShown(int slot) const = 0;
    virtual void showFace(int slot, int card) = 0;
    // Lays the pattern that marks a finished hand over the slot's card.
    virtual void overlaySlot(int slot) = 0;
    virtual void setHoldMarks(int slot, bool shown) = 0;

    // Waits while the window goes on handling events; throws RoundAborted
    // when the window is closing meanwhile.
    virtual void wait(int milliseconds) = 0;
    // A file of the sound folder; silent when sound is off or the file is missing.
    virtual void playSound(std::string_view file) = 0;
    virtual void showCounters(const Counters& counters) = 0;
    // A modal message with an OK button.
    virtual void showError(const std::string& message) = 0;
};

}  // namespace poker
