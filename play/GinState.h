#pragma once
// One hand of gin rummy as a value: the deal, both hands, the Deck, the
// Reject stack, whose turn it is, the knock limit and every move so far. It
// knows the game's rules and nothing of a table: no texts, no sounds, no
// waits. The two seats are alike; a seat's player (a person at the table or
// a strategy) only chooses among legalMoves(). Chance comes in as a stream,
// so a seed reproduces a deal.
//
// The rules as the game plays them: the side that opens takes the upcard or
// draws from the Deck like any other turn; a draw from the Deck that would
// leave two cards or fewer ends the hand as a tie; a side holding eleven
// cards throws one, or knocks (or goes gin) when the ten it keeps count no
// more than the knock limit; a knock is settled by the exact count. In
// Oklahoma the upcard sets the knock limit: its rank, ten for a picture card.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "opponent/CardMemory.h"
#include "opponent/Strategy.h"
#include "play/GinOptions.h"
#include "rules/HandResult.h"

namespace play {

using opponent::CardMask;
using opponent::Seat;

enum class GinPhase {
    Draw,     // the seat to move takes the upcard or the top of the Deck
    Discard,  // the seat to move holds eleven: it throws a card or knocks
    Over,     // knocked, gone gin or tied: result() says how
};

struct GinMove {
    enum class Kind { DrawFromDeck, TakeUpcard, Discard, Knock };
    Kind kind = Kind::DrawFromDeck;
    int card = -1;  // the card thrown (Discard, Knock); for a draw, filled in by apply()
    friend bool operator==(const GinMove&, const GinMove&) = default;

    static GinMove drawFromDeck() { return {Kind::DrawFromDeck, -1}; }
    static GinMove takeUpcard() { return {Kind::TakeUpcard, -1}; }
    static GinMove discard(int card) { return {Kind::Discard, card}; }
    static GinMove knock(int card) { return {Kind::Knock, card}; }
};

// A move as it was made: the seat and the card it moved (a card drawn from
// the Deck included: the history is the referee's).
struct PlayedMove {
    Seat seat = Seat::Player;
    GinMove move;
    friend bool operator==(const PlayedMove&, const PlayedMove&) = default;
};

// Why a move was refused.
enum class MoveRefusal {
    None,
    HandOver,         // the hand has ended
    NotNow,           // a draw while holding eleven, a throw while holding ten
    EmptyRejects,     // no upcard to take
    NotInHand,        // the card thrown is not the mover's
    DeadwoodTooHigh,  // a knock keeping more deadwood than the knock limit
};
const char* moveRefusalText(MoveRefusal refusal);

// The knock limit a hand starts with: none in Simple (gin only), ten in
// Standard, the upcard's rank in Oklahoma (ten for a picture card).
int knockLimitFor(Variant variant, int upcard);

class GinState {
public:
    static constexpr int kHandSize = 10;
    // A draw from the Deck that would leave this many cards or fewer ends the hand as a tie.
    static constexpr int kDeckLastCards = 2;

    GinState() = default;
    // Shuffles with the stream and deals ten cards each, the opener first;
    // the next card is the upcard.
    static GinState deal(std::mt19937_64& chance, Variant variant, Seat opener);
    // The same with a fixed knock limit, whatever the upcard.
    static GinState deal(std::mt19937_64& chance, int knockLimit, Seat opener);
    // A position from given cards (tests and tools): the Deck's top is its last card.
    static GinState fromCards(CardMask seat0, CardMask seat1, std::vector<int> deck, std::vector<int> rejects,
                              int knockLimit, Seat toMove);

    GinPhase phase() const { return phase_; }
    Seat toMove() const { return toMove_; }
    bool isTerminal() const { return phase_ == GinPhase::Over; }
    // The end of the hand; set once the hand is over.
    const std::optional<rules::HandResult>& result() const { return result_; }

    CardMask hand(Seat seat) const { return hands_[static_cast<size_t>(seat)]; }
    const std::vector<int>& deck() const { return deck_; }        // back() is the top
    const std::vector<int>& rejects() const { return rejects_; }  // back() is the upcard
    int upcard() const { return rejects_.empty() ? -1 : rejects_.back(); }
    int knockLimit() const { return knockLimit_; }
    const std::vector<PlayedMove>& history() const { return history_; }
    // What each side has shown, in order.
    const opponent::CardMemory& memory() const { return memory_; }
    // The cards the seat was dealt, in the order dealt.
    const std::array<int, kHandSize>& dealt(Seat seat) const { return dealt_[static_cast<size_t>(seat)]; }

    std::vector<GinMove> legalMoves() const;
    MoveRefusal check(const GinMove& move) const;
    // Plays the move for the seat to move; a refused move changes nothing.
    MoveRefusal apply(GinMove move);

    // The table as the seat sees it: its own cards, the Reject stack, the
    // Deck's height and what each side has shown; never the other hand.
    opponent::Situation situationOf(Seat seat) const;

private:
    void endInTie();
    void settle(Seat knocker, CardMask ten);

    std::array<CardMask, 2> hands_{};
    std::array<std::array<int, kHandSize>, 2> dealt_{};
    std::vector<int> deck_;
    std::vector<int> rejects_;
    GinPhase phase_ = GinPhase::Over;
    Seat toMove_ = Seat::Player;
    int knockLimit_ = 10;
    int tookFromReject_ = -1;  // the card the mover took this turn, else -1
    std::vector<PlayedMove> history_;
    opponent::CardMemory memory_;
    std::optional<rules::HandResult> result_;
};

}  // namespace play
