#pragma once
// What a hold of a dealt hand is, in the terms strategy lists use: a made
// hand, some deuces, a pair or more, two pair, or so many cards to a royal
// flush, straight flush, flush or straight, with their high cards, the
// straights they fit, the ranks they are, and the penalty cards thrown away.
// A hold's description packs into one key; a line of a list matches the holds
// whose key agrees with it on the fields the line names (its mask), so
// "4 to a flush" and "4 to a flush with 2 high cards" are lines alike.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "poker/GameHands.h"

namespace tutor {

enum class HoldKind : uint8_t {
    Other,    // kept cards no line speaks of (a pair and a kicker, ...); never matched
    Nothing,  // draw five new cards
    Made,     // five cards kept that pay
    Deuces,   // only deuces kept (Deuces Wild)
    OfAKind,  // one rank (with deuces) and nothing else: pair, three, four, five of a kind
    TwoPair,
    Draw,  // cards of different ranks (with deuces): to a royal, straight flush, flush, straight, high cards
};

// A hold's fields, unpacked.
struct HoldShape {
    HoldKind kind = HoldKind::Other;
    int deuces = 0;                // deuces kept (Deuces Wild only)
    int held = 0;                  // cards kept, deuces included
    int payLine = 0;               // Made: the line it pays on
    int rankGroup = 0;             // OfAKind, TwoPair: see kAceGroup...
    bool suited = false;           // Draw: two or more natural cards, all one suit
    bool royalRanks = false;       // Draw: every natural card is a 10, jack, queen, king or ace
    int straights = 0;             // Draw: five-rank runs (ace low or high) that contain every natural card
    int highCards = 0;             // Draw: jacks or better kept (games without wild cards)
    unsigned rankSet = 0;          // Draw with royalRanks: bit 0 the 10 ... bit 4 the ace
    bool flushPenalty = false;     // Draw, suited: a card of the suit is thrown away
    bool straightPenalty = false;  // Draw fitting a straight: a thrown card would fill one of its straights
    // The best pay line the kept cards make sure of whatever is drawn (a made
    // hand, three of a kind, two pair, a high pair, some deuces); -1 for none.
    int surePayLine = -1;
};

// Rank groups of a pair, three or four of a kind (and of two pair: whether aces are one of them).
inline constexpr int kAceGroup = 0, kFaceGroup = 1, kTwoToFourGroup = 2, kFiveToTenGroup = 3;

using HoldKey = uint64_t;

HoldKey packHold(const HoldShape& shape);
HoldShape unpackHold(HoldKey key);

// The description of holding `heldMask` (bit i = slot i) of `dealt` (card
// values 0-51, rank index v / 4 with 0 the ace, suit v % 4) in a family of games.
HoldShape shapeOfHold(poker::HandRules rules, const std::array<int, 5>& dealt, unsigned heldMask);
inline HoldKey holdKeyOf(poker::HandRules rules, const std::array<int, 5>& dealt, unsigned heldMask) {
    return packHold(shapeOfHold(rules, dealt, heldMask));
}

// One line's class of holds. A generated line matches keys that agree with
// `key` on the bits of `mask`; a line of the written Jacks or Better list
// (writtenCategory 1-21) matches as that list always has.
struct HoldPattern {
    HoldKey key = 0;
    HoldKey mask = 0;
    int16_t writtenCategory = 0;

    bool matchesKey(HoldKey holdKey) const { return (holdKey & mask) == key; }
    bool operator==(const HoldPattern&) const = default;
};

// The lines a hold with this key may be listed under, finest first: the key
// itself, the wider classes that leave out penalty cards, ranks, straights or
// high cards, and for holds sure to pay, "<pay line> or better".
std::vector<HoldPattern> patternsOfHold(poker::HandRules rules, HoldKey key);

// The key of holding `deuces` deuces and nothing else (Deuces Wild).
HoldKey keyOfDeucesAlone(int deuces);

// The deuces a class keeps when it names them (Deuces Wild lines all do); -1 when it does not.
int deucesOfClass(const HoldPattern& pattern);

// A class of the holds sure to pay on one line ("Three of a kind", "2 deuces: Four of a kind").
bool isPayLineClass(const HoldPattern& pattern);
// A pay line's class of five kept cards alone ("3 deuces: Five of a kind, tens to aces").
bool isPatHandClass(const HoldPattern& pattern);

// A class that names penalty cards or the very ranks kept: too fine for a short list.
bool isFinestClass(const HoldPattern& pattern);

// A line's words parted for study: the class, and the exception it makes for
// penalty cards as a note ("Suited Q-J" / "only when no penalty card is thrown away").
struct LineWording {
    std::string heading;
    std::string note;  // empty when the line names no penalty card
};
LineWording lineWording(poker::HandRules rules, const HoldPattern& pattern);

// Whether the line speaks of penalty cards, or of the straights its cards fit.
bool namesPenaltyCards(const HoldPattern& pattern);
bool namesStraightsFitted(const HoldPattern& pattern);

// The line's words: "4 to a royal flush", "Low pair (2-4)", "Suited J-10".
std::string patternText(poker::HandRules rules, const HoldPattern& pattern);

}  // namespace tutor
