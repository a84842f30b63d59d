#pragma once
// One hand of jacks-or-better after another at a fixed stake: the deal, the
// player's holds, the draw, the payout and the automatic next deal.
#include <array>
#include <cstdint>
#include <functional>

#include "cards/Random.h"
#include "poker/Counters.h"
#include "poker/Games.h"
#include "poker/HandTutor.h"
#include "poker/PokerDeck.h"
#include "poker/PokerHand.h"
#include "poker/RoundScreen.h"

namespace poker {

class PokerRound {
public:
    // Shuffles with the program's generator unless a source of its own is given.
    PokerRound(RoundScreen& screen, HandTutor& tutor, cards::RandomSource* random = nullptr);

    void setAutoDeal(bool on) { autoDeal_ = on; }
    bool autoDeal() const { return autoDeal_; }
    void setShowBestPlay(bool on) { showBestPlay_ = on; }
    // The game and the coins bet on each hand (jacks or better 9/6 at 5 coins
    // until set). They take effect at the next deal: an open hand is paid as it was bet.
    void setGame(GameId game, int coins);
    GameId game() const { return game_; }
    int coins() const { return coins_; }

    // A click on the Deck (picDeal_Click). Layer 3 is also what the program
    // passes when it deals by itself; with automatic dealing on, a click on
    // any other layer only draws.
    void deckClicked(int layer);
    // Toggles the hold of a slot while a draw is pending.
    void toggleHold(int slot);
    // A new screen forgets the holds of an open hand; counters and the deal
    // direction stay.
    void newScreen();
    // The deal when no draw is pending, else the draw.
    void showPokerHand();

    bool isDrawPending() const { return isDrawPending_; }
    bool isPokerBusy() const { return isPokerBusy_; }
    bool isHeld(int slot) const { return isHeld_[slot]; }
    unsigned heldMask() const;
    bool isDealReversed() const { return isDealReversed_; }
    int16_t bestCategory() const { return bestCategory_; }
    const Counters& counters() const { return counters_; }
    const PokerDeck& pokerDeck() const { return pokerDeck_; }
    const PokerHand& pokerHand() const { return pokerHand_; }

    // Called after every accepted draw with the dealt cards and the holds.
    std::function<void(const std::array<int, kHandSize>& dealt, unsigned heldMask)> onDrawAccepted;

private:
    void deal(bool handOnTable);
    void draw();
    void payOut();
    void setCounters(int64_t handsDelta, int64_t totalDelta, int64_t wonDelta);
    std::array<int, kHandSize> dealOrder();

    RoundScreen& screen_;
    HandTutor& tutor_;
    cards::RandomSource* random_;
    bool autoDeal_ = true;
    bool showBestPlay_ = true;
    GameId game_ = kDefaultGame;
    int coins_ = kMaxCoins;
    GameId nextGame_ = kDefaultGame;
    int nextCoins_ = kMaxCoins;

    PokerDeck pokerDeck_{};
    PokerHand pokerHand_{};
    std::array<bool, kHandSize> isHeld_{};
    bool isDealReversed_ = false;
    bool isDrawPending_ = false;
    bool isPokerBusy_ = false;
    int16_t bestCategory_ = 0;
    Counters counters_;
};

}  // namespace poker
