#pragma once
// What each side has shown in the current hand, in the order it happened:
// the cards it took from the Reject stack, the upcards it passed on and the
// cards it threw. A strategy reads the opponent's record to guess the melds
// it is building and which cards are still live. Because the order is kept,
// a card taken, thrown and taken again is known to be held once more.
#include <cstdint>
#include <vector>

namespace opponent {

using CardMask = uint64_t;  // bit = value

inline constexpr CardMask bitOf(int value) { return CardMask{1} << value; }
inline constexpr CardMask kAllCards = (CardMask{1} << 52) - 1;

enum class Seat { Player = 0, Computer = 1 };

inline Seat otherSeat(Seat seat) { return seat == Seat::Player ? Seat::Computer : Seat::Player; }

struct SeatRecord {
    CardMask taken = 0;      // ever picked up from the Reject stack
    CardMask passed = 0;     // upcards it drew from the Deck instead of taking
    CardMask discarded = 0;  // ever thrown onto the Reject stack
    CardMask held = 0;       // taken and not thrown since
    // Cards it surely holds: taken and not thrown again since the last take.
    CardMask known() const { return held; }
};

// One card a side showed, in the order of the hand.
struct Shown {
    enum class Kind { Took, Passed, Threw };
    Seat seat = Seat::Player;
    Kind kind = Kind::Took;
    int card = -1;
    friend bool operator==(const Shown&, const Shown&) = default;
};

class CardMemory {
public:
    void clear() {
        seats_[0] = seats_[1] = SeatRecord{};
        history_.clear();
    }
    void took(Seat seat, int value) {
        SeatRecord& r = record(seat);
        r.taken |= bitOf(value);
        r.held |= bitOf(value);
        history_.push_back({seat, Shown::Kind::Took, value});
    }
    void passed(Seat seat, int value) {
        record(seat).passed |= bitOf(value);
        history_.push_back({seat, Shown::Kind::Passed, value});
    }
    void discarded(Seat seat, int value) {
        SeatRecord& r = record(seat);
        r.discarded |= bitOf(value);
        r.held &= ~bitOf(value);
        history_.push_back({seat, Shown::Kind::Threw, value});
    }
    const SeatRecord& of(Seat seat) const { return seats_[static_cast<int>(seat)]; }
    // Everything shown so far, oldest first.
    const std::vector<Shown>& history() const { return history_; }

private:
    SeatRecord& record(Seat seat) { return seats_[static_cast<int>(seat)]; }
    SeatRecord seats_[2];
    std::vector<Shown> history_;
};

}  // namespace opponent
