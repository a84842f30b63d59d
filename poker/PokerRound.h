#pragma once
// One hand of video poker after another: an engine that owns the hand and is
// driven by commands. Each command is checked against the phase; a refused
// command changes nothing and says why. An accepted one changes the state at
// once and leaves events for the table to show at its own pace: the round
// never waits for the table.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cards/Random.h"
#include "poker/Counters.h"
#include "poker/Games.h"
#include "poker/HandTutor.h"
#include "poker/MultiPlay.h"
#include "poker/PokerDeck.h"
#include "poker/PokerHand.h"
#include "poker/RoundEvent.h"

namespace poker {

enum class RoundPhase {
    WaitingToDeal,  // no hand yet, or the last one was given up
    Dealt,          // five cards up; holds change until the draw
    Drawn,          // the finished hand is on the table
    Paying,         // the finished hand's payout is being counted up
};

enum class RoundCommand { Deal, ToggleHold, Draw, CompleteCountUp };

// Why a command was refused.
enum class Refusal {
    None,
    WrongPhase,     // the phase does not take this command
    NoSuchSlot,     // a slot outside 0-4
    DealsByItself,  // automatic dealing brings the next hand; a click on the Deck only draws
    CreditsShort,   // the credit meter cannot take the bet of every hand
};

struct CommandResult {
    Refusal refusal = Refusal::None;
    bool accepted() const { return refusal == Refusal::None; }
    std::string_view reason() const;
};

// Who asks the Deck for the next step.
enum class DeckRequest {
    Click,    // the player clicks the Deck
    Key,      // the player presses Space or Enter
    Program,  // the program deals by itself (a new screen, a replay)
};

class PokerRound {
public:
    // Shuffles with the program's generator unless a source of its own is given.
    explicit PokerRound(HandTutor& tutor, cards::RandomSource* random = nullptr);

    void setAutoDeal(bool on) { autoDeal_ = on; }
    bool autoDeal() const { return autoDeal_; }
    void setShowBestPlay(bool on) { showBestPlay_ = on; }
    // The game and the coins bet on each hand (jacks or better 9/6 at 5 coins
    // until set). They take effect at the next deal: an open hand is paid as it was bet.
    void setGame(GameId game, int coins);
    // The game and the coins of the hand on the table (of the last one between hands).
    GameId game() const { return game_; }
    int coins() const { return coins_; }
    // The hands played from each deal (one of kHandCounts; anything else is a
    // single hand). Like the game, it takes effect at the next deal.
    void setHands(int hands) { nextHands_ = validHandCount(hands); }
    int hands() const { return hands_; }
    // Credits one deal takes: the coins on every hand.
    int64_t creditsBet() const { return static_cast<int64_t>(coins_) * hands_; }
    // The next deal gives these five cards (card numbers 0-51, all different),
    // the draw cards shuffled as usual, in this game at these coins for that
    // hand only; five cards that are not such a hand are ignored.
    void setNextDeal(const std::array<int, kHandSize>& cards, std::optional<GameId> game = std::nullopt, int coins = 0);

    // The commands.
    CommandResult deal();
    CommandResult toggleHold(int slot);
    CommandResult draw();
    CommandResult completeCountUp();
    // The Deck: the draw when a hand is open, else the deal. With automatic
    // dealing on, the player's click between hands deals nothing.
    CommandResult deck(DeckRequest request);
    // A new screen gives up the hand in play (a payout being counted is
    // counted first); the counters and the deal direction stay.
    void newScreen();

    RoundPhase phase() const { return phase_; }
    bool isLegal(RoundCommand command) const;
    std::vector<RoundCommand> legalCommands() const;

    // The events of the commands so far, oldest first; taking them empties the list.
    std::vector<RoundEvent> takeEvents();

    bool isDrawPending() const { return phase_ == RoundPhase::Dealt; }
    bool isHeld(int slot) const { return isHeld_[slot]; }
    unsigned heldMask() const;
    bool isDealReversed() const { return isDealReversed_; }
    int16_t bestCategory() const { return bestCategory_; }
    const Counters& counters() const { return counters_; }
    // The counters go on from these (tests reach the meter's limits with it).
    void startCountersAt(const Counters& counters) { counters_ = counters; }
    const PokerDeck& pokerDeck() const { return pokerDeck_; }
    const PokerHand& pokerHand() const { return pokerHand_; }
    // With several hands: the decks of the hands after the first, and after
    // the draw their finished cards and the pays of every hand by line.
    const std::vector<PokerDeck>& ownDecks() const { return ownDecks_; }
    const std::vector<std::array<int, kHandSize>>& otherHands() const { return otherHands_; }
    const DrawTally& tally() const { return tally_; }

private:
    struct NextDeal {
        std::array<int, kHandSize> cards;
        std::optional<GameId> game;
        int coins;
    };
    void startHand();
    void replaceUnheld();
    void drawOtherHands(unsigned held);
    std::array<int, kHandSize> bestPaidHand(int payLine) const;
    void payOut();
    void endHand();
    void post(RoundEvent event) { events_.push_back(std::move(event)); }
    void showCounters();
    std::array<int, kHandSize> dealOrder();
    std::array<int, kHandSize> handValues() const;

    HandTutor& tutor_;
    cards::RandomSource* random_;
    bool autoDeal_ = true;
    bool showBestPlay_ = true;
    GameId game_ = kDefaultGame;
    int coins_ = kMaxCoins;
    GameId nextGame_ = kDefaultGame;
    int nextCoins_ = kMaxCoins;
    int hands_ = 1;
    int nextHands_ = 1;
    std::optional<NextDeal> nextDeal_;

    RoundPhase phase_ = RoundPhase::WaitingToDeal;
    bool handOnTable_ = false;
    PokerDeck pokerDeck_{};
    PokerHand pokerHand_{};
    std::array<bool, kHandSize> isHeld_{};
    bool isDealReversed_ = false;
    int16_t bestCategory_ = 0;
    std::vector<PokerDeck> ownDecks_;
    std::vector<std::array<int, kHandSize>> otherHands_;
    DrawTally tally_;
    Counters counters_;
    std::vector<RoundEvent> events_;
};

}  // namespace poker
