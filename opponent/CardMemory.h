#pragma once
// What each side has shown in the current hand: the cards it took from the
// Reject stack, the upcards it passed on and the cards it threw. A strategy
// reads the opponent's record to guess the melds it is building and which
// cards are still live.
#include <cstdint>

namespace opponent {

using CardMask = uint64_t;  // bit = value

inline constexpr CardMask bitOf(int value) { return CardMask{1} << value; }
inline constexpr CardMask kAllCards = (CardMask{1} << 52) - 1;

enum class Seat { Player = 0, Computer = 1 };

inline Seat otherSeat(Seat seat) { return seat == Seat::Player ? Seat::Computer : Seat::Player; }

struct SeatRecord {
    CardMask taken = 0;      // picked up from the Reject stack
    CardMask passed = 0;     // upcards it drew from the Deck instead of taking
    CardMask discarded = 0;  // thrown onto the Reject stack
    // Cards it surely holds: taken and not thrown again.
    CardMask known() const { return taken & ~discarded; }
};

class CardMemory {
public:
    void clear() { seats_[0] = seats_[1] = SeatRecord{}; }
    void took(Seat seat, int value) { record(seat).taken |= bitOf(value); }
    void passed(Seat seat, int value) { record(seat).passed |= bitOf(value); }
    void discarded(Seat seat, int value) { record(seat).discarded |= bitOf(value); }
    const SeatRecord& of(Seat seat) const { return seats_[static_cast<int>(seat)]; }

private:
    SeatRecord& record(Seat seat) { return seats_[static_cast<int>(seat)]; }
    SeatRecord seats_[2];
};

}  // namespace opponent
