/*
 * Turns the kept cards of a dealt hand into a packed key and back, and into the strategy-list
 * classes and wordings that key belongs to. shapeOfHold sorts the hold into a kind and fills only
 * the fields that kind uses; packHold squeezes them into bit fields, with the sure pay line stored
 * as a run of bits from that line up; patternsOfHold builds masks that drop fields to widen a
 * class; patternText and lineWording turn a key and mask back into words. Keys and masks share the
 * Field layout below, so a pattern matches a hold when the hold key's masked bits equal the
 * pattern key.
 */
#include "tutor/HoldClass.h"

#include <algorithm>
#include <bit>

namespace tutor {
namespace {

// Rank indices as in card / 4: the ace is 0, so a ten is 9 and the king 12.
constexpr int kAce = 0, kDeuce = 1, kTen = 9, kJack = 10, kKing = 12;
constexpr int kStraightRuns = 10;                             // ace-to-five up to ten-to-ace
constexpr int kWildFiveOfAKindLine = 3, kFourDeucesLine = 1;  // Deuces Wild's lines

// Where each field lives in a key.
struct Field {
    // A field of `bits` bits starting at bit `shift`; put drops any value bits above the width,
    // and get returns the field alone.
    int shift;
    int bits;
    constexpr HoldKey mask() const { return ((HoldKey{1} << bits) - 1) << shift; }
    constexpr HoldKey put(unsigned value) const { return (HoldKey{value} << shift) & mask(); }
    constexpr unsigned get(HoldKey key) const { return static_cast<unsigned>((key & mask()) >> shift); }
};

// The fields fill bits 0 to 30 without overlap; the runs bit only records straights > 0, so a mask
// can keep whether any straight fits after dropping the count.
constexpr Field kKindField{0, 3}, kDeucesField{3, 3}, kHeldField{6, 3}, kLineField{9, 4}, kGroupField{13, 2},
    kSuitedField{15, 1}, kRoyalField{16, 1}, kStraightsField{17, 3}, kHighField{20, 3}, kRanksField{23, 5},
    kFlushPenaltyField{28, 1}, kStraightPenaltyField{29, 1}, kRunsField{30, 1};
// Bit k of the sure lines: the hold is sure to pay on line k or a better one.
constexpr int kSureShift = 32, kMaxLines = 16;
// The sure lines take bits 32 to 47, above every field, so field masks never touch them.
constexpr HoldKey kSureBits = HoldKey{0xFFFF} << kSureShift;
constexpr HoldKey sureBit(int line) { return HoldKey{1} << (kSureShift + line); }

// Every field bit, 0 to 30, and none of the sure-line bits.
constexpr HoldKey kAllFields = (HoldKey{1} << 31) - 1;
constexpr HoldKey kPenalties = kFlushPenaltyField.mask() | kStraightPenaltyField.mask();

bool isWild(poker::HandRules rules) { return rules == poker::HandRules::DeucesWild; }
int rankOf(int card) { return card >> 2; }
int suitOf(int card) { return card & 3; }
bool isHigh(int rank) { return rank == kAce || rank >= kJack; }

int rankGroupOf(int rank) {
    if (rank == kAce) return kAceGroup;
    if (rank >= kJack) return kFaceGroup;
    // Rank indices 1 to 3 are the 2, 3 and 4.
    if (rank <= 3) return kTwoToFourGroup;
    return kFiveToTenGroup;
}

// Run w covers rank bits w .. w + 4, with the ace as bit 0 (low) or bit 13 (high).
bool runHolds(int run, unsigned rankBits) {
    // Example: run 9 is bits 9 to 13 (10 to high ace); for a kept king and ace the ace-low bits 0
    // and 12 fall outside it, but with the ace moved to bit 13 they fit, so the run holds.
    const unsigned window = 0x1Fu << run;
    const unsigned aceHigh = (rankBits & 1u) ? (rankBits & ~1u) | (1u << 13) : rankBits;
    return (rankBits & ~window) == 0 || (aceHigh & ~window) == 0;
}

// With deuces wild the runs through the 2 add no card to draw (any deuce fills
// them anyway), so only the runs from 3-to-7 up count.
int firstRun(bool wild) { return wild ? 2 : 0; }

int straightsHolding(unsigned rankBits, bool wild) {
    int runs = 0;
    // Counts every run with no kept rank outside it: a lone 7 (index 6) sits in runs 2 to 6, five
    // runs, wild or not.
    for (int run = firstRun(wild); run < kStraightRuns; ++run) runs += runHolds(run, rankBits);
    return runs;
}

// Some run that holds the kept ranks holds `rank` too.
bool wouldFillStraight(unsigned rankBits, int rank, bool wild) {
    for (int run = firstRun(wild); run < kStraightRuns; ++run)
        if (runHolds(run, rankBits) && runHolds(run, rankBits | (1u << rank))) return true;
    return false;
}

// Maps 10, J, Q, K to bits 0 to 3 and the ace to bit 4, the layout ranksText and singleRankText
// read.
unsigned royalRankBit(int rank) { return rank == kAce ? 1u << 4 : 1u << (rank - kTen); }

HoldShape drawShape(bool wild, const std::array<int, 5>& dealt, unsigned heldMask, unsigned rankBits, int naturals,
                    unsigned suits) {
    HoldShape s;
    s.kind = HoldKind::Draw;
    // One natural card is never suited, so a lone card, with or without deuces, never counts as a
    // flush draw.
    s.suited = naturals >= 2 && std::popcount(suits) == 1;
    // Only the ace (bit 0) and ranks 10 to king (bits 9 to 12) may be present.
    s.royalRanks = (rankBits & ~(1u | (0xFu << kTen))) == 0;
    s.straights = straightsHolding(rankBits, wild);
    for (int rank = 0; rank <= kKing; ++rank) {
        if (!(rankBits & (1u << rank))) continue;
        // High cards are counted only without wild cards; in Deuces Wild the field stays 0.
        if (!wild && isHigh(rank)) ++s.highCards;
        if (s.royalRanks) s.rankSet |= royalRankBit(rank);
    }
    for (int slot = 0; slot < 5; ++slot) {
        const int card = dealt[static_cast<size_t>(slot)];
        // Only thrown-away cards can be penalties, and in Deuces Wild a thrown deuce never is one.
        if ((heldMask & (1u << slot)) || (wild && rankOf(card) == kDeuce)) continue;
        if (s.suited && (suits & (1u << suitOf(card)))) s.flushPenalty = true;
        // A thrown rank already kept cannot fill a straight, so only new ranks that some holding
        // run still fits count.
        if (s.straights > 0 && !(rankBits & (1u << rankOf(card))) && wouldFillStraight(rankBits, rankOf(card), wild))
            s.straightPenalty = true;
    }
    return s;
}

// The first line from which every line below pays less (the bonus games' straight flush pays less than their fours).
int firstLineOrderedByPay(poker::HandRules rules) {
    // Other games give 0, so their "or better" lines start at the sure line itself.
    if (rules != poker::HandRules::Bonus && rules != poker::HandRules::DoubleDoubleBonus) return 0;
    const auto& captions = poker::lineCaptions(rules);
    return static_cast<int>(std::find(captions.begin(), captions.end(), "Full House") - captions.begin());
}

HoldKey sureLines(int line) {
    HoldKey bits = 0;
    if (line >= 0)
        for (int k = line; k < kMaxLines; ++k) bits |= sureBit(k);
    return bits;
}

// The line a hold of one rank (and deuces) is sure of; -1 for none.
int sureLineOfAKind(poker::HandRules rules, int held, int rank) {
    const int lines = static_cast<int>(poker::lineCaptions(rules).size());
    // In Deuces Wild `held` counts the deuces with the naturals, so a natural pair and a deuce is
    // held 3.
    if (rules == poker::HandRules::DeucesWild) return held >= 4 ? 5 : held == 3 ? 9 : -1;
    // Without wild cards a pair is sure only when it is jacks or better or aces; any lower pair
    // gets -1.
    if (held == 2) return isHigh(rank) ? lines - 1 : -1;
    if (held == 3) return lines - 3;  // three of a kind, then two pair, then the high pair
    switch (rules) {
        case poker::HandRules::Bonus: return rank == kAce ? 2 : rank <= 3 ? 3 : 4;
        case poker::HandRules::DoubleDoubleBonus: return rank == kAce ? 4 : rank <= 3 ? 5 : 6;
        default: return 2;
    }
}

}  // namespace

// surePayLine goes in as a run of sure bits, not as a number, and the runs bit is derived from
// straights; a line of -1 leaves the sure bits clear.
HoldKey packHold(const HoldShape& s) {
    return kKindField.put(static_cast<unsigned>(s.kind)) | kDeucesField.put(static_cast<unsigned>(s.deuces)) |
           kHeldField.put(static_cast<unsigned>(s.held)) | kLineField.put(static_cast<unsigned>(s.payLine)) |
           kGroupField.put(static_cast<unsigned>(s.rankGroup)) | kSuitedField.put(s.suited) |
           kRoyalField.put(s.royalRanks) | kStraightsField.put(static_cast<unsigned>(s.straights)) |
           kHighField.put(static_cast<unsigned>(s.highCards)) | kRanksField.put(s.rankSet) |
           kFlushPenaltyField.put(s.flushPenalty) | kStraightPenaltyField.put(s.straightPenalty) |
           kRunsField.put(s.straights > 0) | sureLines(s.surePayLine);
}

HoldShape unpackHold(HoldKey key) {
    HoldShape s;
    s.kind = static_cast<HoldKind>(kKindField.get(key));
    s.deuces = static_cast<int>(kDeucesField.get(key));
    s.held = static_cast<int>(kHeldField.get(key));
    s.payLine = static_cast<int>(kLineField.get(key));
    s.rankGroup = static_cast<int>(kGroupField.get(key));
    s.suited = kSuitedField.get(key) != 0;
    s.royalRanks = kRoyalField.get(key) != 0;
    s.straights = static_cast<int>(kStraightsField.get(key));
    s.highCards = static_cast<int>(kHighField.get(key));
    s.rankSet = kRanksField.get(key);
    s.flushPenalty = kFlushPenaltyField.get(key) != 0;
    s.straightPenalty = kStraightPenaltyField.get(key) != 0;
    const HoldKey sure = key & kSureBits;
    // The lowest sure bit gives the line back and no sure bit gives -1; the runs bit is not read
    // back, since straights carries it.
    s.surePayLine = sure ? std::countr_zero(sure) - kSureShift : -1;
    return s;
}

HoldShape shapeOfHold(poker::HandRules rules, const std::array<int, 5>& dealt, unsigned heldMask) {
    // Only slots 0 to 4 exist, and the held count below relies on that.
    heldMask &= 0x1Fu;
    const bool wild = isWild(rules);
    HoldShape s;
    s.held = std::popcount(heldMask);
    int rankCount[13] = {};
    unsigned rankBits = 0, suits = 0;
    int naturals = 0;
    for (int slot = 0; slot < 5; ++slot) {
        if (!(heldMask & (1u << slot))) continue;
        const int card = dealt[static_cast<size_t>(slot)];
        // Deuces count apart only when wild; otherwise a 2 is a natural card of rank index 1.
        if (wild && rankOf(card) == kDeuce) {
            ++s.deuces;
            continue;
        }
        ++naturals;
        ++rankCount[rankOf(card)];
        rankBits |= 1u << rankOf(card);
        suits |= 1u << suitOf(card);
    }
    if (s.held == 0) {
        s.kind = HoldKind::Nothing;
        return s;
    }
    // All five kept: lineOfHand decides; a hand that pays nothing gets kind Other, which no line
    // matches, and payLine 0.
    if (s.held == 5) {
        const int line = poker::lineOfHand(rules, dealt);
        s.kind = line >= 0 ? HoldKind::Made : HoldKind::Other;
        s.payLine = line >= 0 ? line : 0;
        s.surePayLine = line;
        // Kept for five of a kind: it tells ", tens to aces" from ", threes to nines" in its
        // class.
        if (wild) s.royalRanks = (rankBits & ~(1u | (0xFu << kTen))) == 0;
        return s;
    }
    if (naturals == 0) {
        s.kind = HoldKind::Deuces;
        // Four deuces pay as such. (Fewer deuces are sure of a hand too, but their lines stand
        // apart from the made hands: what goes with them is the whole question.)
        s.surePayLine = s.deuces == 4 ? 1 : -1;
        return s;
    }
    const int ranks = std::popcount(rankBits);
    // Two or more naturals of one rank, with any deuces: pair up to five of a kind by `held`. One
    // natural with deuces falls through to a draw.
    if (ranks == 1 && naturals >= 2) {
        s.kind = HoldKind::OfAKind;
        if (!wild) s.rankGroup = rankGroupOf(std::countr_zero(rankBits));
        s.surePayLine = sureLineOfAKind(rules, s.held, std::countr_zero(rankBits));
        return s;
    }
    // Some rank repeats beside another rank. Only four naturals of two ranks and no deuce make
    // TwoPair; every other such mix is Other.
    if (ranks < naturals) {
        const bool twoPair = naturals == 4 && ranks == 2 && s.deuces == 0;
        s.kind = twoPair ? HoldKind::TwoPair : HoldKind::Other;
        // For two pair the group only says whether aces are one of the two ranks.
        if (twoPair && !wild) s.rankGroup = rankCount[kAce] == 2 ? kAceGroup : kFaceGroup;
        if (twoPair && !wild) s.surePayLine = static_cast<int>(poker::lineCaptions(rules).size()) - 2;
        return s;
    }
    // Every natural here has its own rank, so the hold is a draw; drawShape leaves deuces and held
    // at 0, hence the copies.
    HoldShape draw = drawShape(wild, dealt, heldMask, rankBits, naturals, suits);
    draw.deuces = s.deuces;
    draw.held = s.held;
    return draw;
}

std::vector<HoldPattern> patternsOfHold(poker::HandRules rules, HoldKey key) {
    const bool wild = isWild(rules);
    const HoldKind kind = static_cast<HoldKind>(kKindField.get(key));
    std::vector<HoldKey> masks;
    switch (kind) {
        // Other has no line, so it gets no class at all.
        case HoldKind::Other: return {};
        case HoldKind::Nothing:
        case HoldKind::Deuces: masks = {kAllFields}; break;
        case HoldKind::Made: break;  // a made hand is its pay line's class
        case HoldKind::OfAKind:
            masks = {kAllFields};
            // Clearing the group's low bit merges aces with J-K (high) and 2-4 with 5-10 (low);
            // clearing both bits drops the group.
            if (!wild) masks.insert(masks.end(), {kAllFields & ~kGroupField.put(1), kAllFields & ~kGroupField.mask()});
            break;
        case HoldKind::TwoPair:
            masks = {kAllFields};
            if (!wild) masks.push_back(kAllFields & ~kGroupField.mask());
            break;
        case HoldKind::Draw: {
            // Each mask widens the one before: all fields, then no penalties, then no ranks, then
            // no straight count (the runs bit stays), and without wild cards also no high-card
            // count.
            const HoldKey plain = kAllFields & ~kPenalties;
            const HoldKey noRanks = plain & ~kRanksField.mask();
            masks = {kAllFields, plain, noRanks, noRanks & ~kStraightsField.mask()};
            if (!wild)
                masks.insert(masks.end(),
                             {noRanks & ~kHighField.mask(), noRanks & ~kHighField.mask() & ~kStraightsField.mask()});
            break;
        }
    }
    // A hold sure to pay is listed by the line it pays on (with deuces wild, and
    // how many deuces it keeps): a three of a kind is "Three of a kind" whether
    // the odd cards are kept or not. Four deuces are that line alone.
    const HoldKey sure = key & kSureBits;
    // Matching on all 16 sure bits keeps exactly the keys sure of the same line.
    const HoldKey sureClass = kSureBits | (wild ? kDeucesField.mask() : 0);
    // Four deuces are listed only under their pay line.
    if (sure && kind == HoldKind::Deuces) masks.clear();
    if (sure) {
        masks.push_back(sureClass);
        // "<line> or better" where the lines below it all pay less: from the full
        // house down in the bonus games, whose straight flush pays less than their fours.
        const int surePayLine = std::countr_zero(sure) - kSureShift;
        const int lines = static_cast<int>(poker::lineCaptions(rules).size());
        const int widest = std::max(surePayLine, firstLineOrderedByPay(rules));
        const bool fourDeuces = wild && kDeucesField.get(key) == 4;  // nothing to choose: they stand alone
        for (int line = std::max(widest, 1); line < lines && !fourDeuces; ++line) {
            masks.push_back(sureBit(line) | (wild ? kDeucesField.mask() : 0));
            if (wild) masks.push_back(sureBit(line));  // whatever the deuces: for lists not grouped by them
        }
    }
    // Five of a kind kept pat gets one more class, keyed also by kind and royal ranks, which
    // isPatHandClass recognises.
    const bool fiveOfAKind = kind == HoldKind::Made && wild && kLineField.get(key) == kWildFiveOfAKindLine;
    if (fiveOfAKind) masks.push_back(sureClass | kRoyalField.mask() | kKindField.mask());
    if (kind == HoldKind::Draw && kRoyalField.get(key) != 0)
        for (HoldKey& mask : masks) mask &= ~kRunsField.mask();  // ranks 10 to ace always fit the top straight
    // The straights a lone card or a royal draw fits are not what its line speaks of.
    const bool loneCard = kHeldField.get(key) == 1;
    const bool royalDraw = kSuitedField.get(key) != 0 && kRoyalField.get(key) != 0;
    if (kind == HoldKind::Draw && (loneCard || royalDraw))
        for (HoldKey& mask : masks) mask &= ~(kRunsField.mask() | kStraightsField.mask());
    // Unsuited cards make a class only as a straight draw or as high cards, never as "any N cards".
    if (kind == HoldKind::Draw && kSuitedField.get(key) == 0 && kRoyalField.get(key) == 0 && !loneCard)
        std::erase_if(masks, [](HoldKey mask) { return (mask & kRunsField.mask()) == 0; });
    std::vector<HoldPattern> patterns;
    for (HoldKey mask : masks) {
        // The pattern key is the hold key cut to the mask; masks made equal by the clearing above
        // collapse to one pattern, kept in first-seen order, finest first.
        const HoldPattern pattern{key & mask, mask, 0};
        bool seen = false;
        for (const HoldPattern& p : patterns) seen = seen || p == pattern;
        if (!seen) patterns.push_back(pattern);
    }
    // A class of the hold's kind in the very words of its pay line ("Two pair",
    // "Three of a kind") would be a second line of that name: the pay line's class stands for both.
    if (sure) {
        const std::string sureText = patternText(rules, {key & sureClass, sureClass, 0});
        std::erase_if(patterns,
                      [&](const HoldPattern& p) { return p.mask != sureClass && patternText(rules, p) == sureText; });
    }
    return patterns;
}

namespace {

std::string plural(int count, const std::string& one, const std::string& many) {
    // plural(1, ...) gives "1 card", plural(3, ...) "3 cards".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string sentenceCase(std::string_view caption) {
    std::string text(caption);
    // Words only: "Four Aces with A, 2, 3 or 4" keeps its lone A.
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] >= 'A' && text[i] <= 'Z' && text[i - 1] == ' ' && text[i + 1] >= 'a' && text[i + 1] <= 'z')
            text[i] = static_cast<char>(text[i] - 'A' + 'a');
    return text;
}

std::string ranksText(unsigned rankSet) {
    static constexpr const char* kNames[] = {"10", "J", "Q", "K", "A"};
    std::string text;
    // From the ace down: bits 4, 2 and 1 give "A-Q-J".
    for (int bit = 4; bit >= 0; --bit) {
        if (!(rankSet & (1u << bit))) continue;
        if (!text.empty()) text += '-';
        text += kNames[bit];
    }
    return text;
}

std::string singleRankText(unsigned rankSet) {
    static constexpr const char* kNames[] = {"10", "Jack", "Queen", "King", "Ace"};
    // Reads the lowest set bit, so rankSet must not be 0; drawText calls it only for a nonzero
    // set.
    return kNames[std::countr_zero(rankSet)];
}

// True only when the mask keeps every bit of the field, not just some.
bool has(HoldKey mask, const Field& field) { return (mask & field.mask()) == field.mask(); }

std::string ofAKindText(const HoldShape& s, HoldKey mask, bool wild) {
    static constexpr const char* kCounts[] = {"", "", "Pair", "Three of a kind", "Four of a kind", "Five of a kind"};
    // Indexed by `held`, 2 to 5 for this kind.
    const std::string base = kCounts[s.held];
    if (wild || (mask & kGroupField.mask()) == 0) return base;
    const bool low = s.rankGroup >= kTwoToFourGroup;
    // Only the group's high bit kept, the merged mask: high against low.
    if (!has(mask, kGroupField)) {
        if (s.held == 2) return low ? "Low pair (2-10)" : "High pair (J-A)";
        return base + (low ? " (2-10)" : " (J-A)");
    }
    static constexpr const char* kGroups[] = {"aces", "J-K", "2-4", "5-10"};
    if (s.held == 2) {
        if (s.rankGroup == kAceGroup) return "Pair of aces";
        return std::string(low ? "Low pair (" : "High pair (") + kGroups[s.rankGroup] + ")";
    }
    if (s.rankGroup == kAceGroup) return s.held == 3 ? "Three aces" : "Four aces";
    return base + " (" + kGroups[s.rankGroup] + ")";
}

std::string penaltyText(const HoldShape& s, HoldKey mask) {
    // Penalties are worded only when the mask keeps both bits; then a draw with neither says so.
    if ((mask & kPenalties) != kPenalties) return "";
    if (s.flushPenalty && s.straightPenalty) return " with flush and straight penalties";
    if (s.flushPenalty) return " with a flush penalty";
    if (s.straightPenalty) return " with a straight penalty";
    return ", no penalty card";
}

std::string drawText(const HoldShape& s, HoldKey key, HoldKey mask, bool wild) {
    const int naturals = s.held - s.deuces;
    // Ranks are named only for royal ranks and only when the mask keeps the ranks field. Example:
    // suited Q-J-10 with every field kept reads "3 to a royal flush (Q-J-10)" plus its penalty
    // words.
    const bool named = has(mask, kRanksField) && s.royalRanks && s.rankSet != 0;
    const bool highKnown = has(mask, kHighField) && !wild;
    if (named && naturals == 1 && s.deuces == 0) return singleRankText(s.rankSet) + penaltyText(s, mask);
    if (named && s.suited && s.held >= 3)
        return std::to_string(s.held) + " to a royal flush (" + ranksText(s.rankSet) + ")" + penaltyText(s, mask);
    if (named && s.suited) return "Suited " + ranksText(s.rankSet) + penaltyText(s, mask);
    if (named && naturals >= 2) return ranksText(s.rankSet) + " unsuited" + penaltyText(s, mask);

    if (naturals == 1 && s.deuces == 0) {
        if (!highKnown)
            return (has(mask, kRoyalField) && s.royalRanks ? "1 card, 10 to ace" : "1 card") + penaltyText(s, mask);
        return (s.highCards ? "1 high card" : "1 low card") + penaltyText(s, mask);
    }
    // A kept straight count decides runs outright; else the runs bit decides when the mask keeps
    // it; else runs is false and runsKnown tells the two apart.
    const bool straightKnown = has(mask, kStraightsField);
    const bool runsKnown = straightKnown || has(mask, kRunsField);
    const bool runs = straightKnown ? s.straights > 0 : runsKnown && kRunsField.get(key) != 0;
    std::string target;
    if (s.suited)
        target = s.royalRanks && (runs || !runsKnown) ? "royal flush" : runs ? "straight flush" : "flush";
    else if (s.royalRanks && has(mask, kRoyalField))
        target = "straight, 10 to ace";  // 10 to ace always fits the top straight
    else if (runs)
        target = "straight";
    std::string text;
    if (!s.suited && naturals == 2 && s.deuces == 0 && highKnown && s.highCards == 2 && !straightKnown)
        return "2 unsuited high cards" + penaltyText(s, mask);
    if (target.empty()) {
        if (highKnown && s.highCards == s.held) return plural(s.held, "high card", "high cards") + penaltyText(s, mask);
        text = plural(s.held, "card", "cards") + " unsuited";
    } else {
        text = std::to_string(s.held) + " to a";
        const bool sayRuns = runs && target != "royal flush";
        // With four cards two holding runs mean an open draw: 5-6-7-8 fits 4-8 and 5-9, "4 to an
        // open straight"; 5-6-7-9 fits only 5-9, "4 to an inside straight".
        if (sayRuns && straightKnown && s.held == 4)
            text += s.straights >= 2 ? "n open " : "n inside ";
        else
            text += " ";
        text += target;
        // Fewer than four cards name how many straights they fit instead.
        if (sayRuns && straightKnown && s.held < 4) text += ", fits " + plural(s.straights, "straight", "straights");
        if (runsKnown && !runs && s.suited) text += " (no straight flush)";
    }
    // High cards are appended only without wild cards and when the mask keeps their count.
    if (highKnown) text += s.highCards == 0 ? ", no high card" : ", " + plural(s.highCards, "high card", "high cards");
    return text + penaltyText(s, mask);
}

std::string deucesPrefix(int deuces) {
    static constexpr const char* kPrefix[] = {"No deuce: ", "1 deuce: ", "2 deuces: ", "3 deuces: ", "4 deuces: "};
    // Indexed by deuces, 0 to 4.
    return kPrefix[deuces];
}

// A pay line's class: "Three of a kind", "High pair", "2 deuces: Four of a kind".
std::string payLineText(poker::HandRules rules, const HoldShape& s, HoldKey mask) {
    const auto& captions = poker::lineCaptions(rules);
    const bool wild = isWild(rules);
    // Without wild cards the last line is the high pair, which reads "High pair" rather than its
    // caption.
    const bool lowestPair = !wild && s.surePayLine + 1 == static_cast<int>(captions.size());
    std::string text = lowestPair ? "High pair" : sentenceCase(captions.at(static_cast<size_t>(s.surePayLine)));
    if (has(mask, kRoyalField)) text += s.royalRanks ? ", tens to aces" : ", threes to nines";
    // The four-deuces line reads alone, without a prefix.
    if (has(mask, kDeucesField) && s.surePayLine != kFourDeucesLine) text = deucesPrefix(s.deuces) + text;
    return text;
}

}  // namespace

HoldKey keyOfDeucesAlone(int deuces) {
    // Fills the same fields shapeOfHold gives a hold of deuces only, so the key equals what
    // holdKeyOf makes for that hold.
    return packHold({.kind = HoldKind::Deuces,
                     .deuces = deuces,
                     .held = deuces,
                     .surePayLine = deuces == 4 ? kFourDeucesLine : -1});
}

bool namesPenaltyCards(const HoldPattern& pattern) {
    return pattern.writtenCategory == 0 && (pattern.mask & kPenalties) == kPenalties &&
           unpackHold(pattern.key).kind == HoldKind::Draw;
}

bool namesStraightsFitted(const HoldPattern& pattern) {
    return pattern.writtenCategory == 0 && has(pattern.mask, kStraightsField) &&
           unpackHold(pattern.key).kind == HoldKind::Draw;
}

LineWording lineWording(poker::HandRules rules, const HoldPattern& pattern) {
    LineWording words{patternText(rules, pattern), {}};
    if (!namesPenaltyCards(pattern)) return words;
    const HoldShape s = unpackHold(pattern.key);
    const std::string suffix = penaltyText(s, pattern.mask);
    // The suffix is cut only when the heading really ends with it; a heading worded otherwise
    // stays whole, with no note.
    if (suffix.empty() || !words.heading.ends_with(suffix)) return words;
    words.heading.erase(words.heading.size() - suffix.size());
    if (s.flushPenalty && s.straightPenalty)
        words.note = "only when a flush and a straight penalty card are thrown away";
    else if (s.flushPenalty)
        words.note = "only when a flush penalty card is thrown away";
    else if (s.straightPenalty)
        words.note = "only when a straight penalty card is thrown away";
    else
        words.note = "only when no penalty card is thrown away";
    return words;
}

int deucesOfClass(const HoldPattern& pattern) {
    if (!has(pattern.mask, kDeucesField)) return -1;
    return static_cast<int>(kDeucesField.get(pattern.key));
}

// Exact pay-line classes keep all sure bits; "or better" classes keep one.
bool isPayLineClass(const HoldPattern& pattern) { return (pattern.mask & kSureBits) == kSureBits; }

bool isPatHandClass(const HoldPattern& pattern) {
    return isPayLineClass(pattern) && has(pattern.mask, kKindField) &&
           static_cast<HoldKind>(kKindField.get(pattern.key)) == HoldKind::Made;
}

bool isFinestClass(const HoldPattern& pattern) {
    // Any bit of either penalty or of the ranks makes the class this fine.
    return (pattern.mask & (kPenalties | kRanksField.mask())) != 0 && unpackHold(pattern.key).kind == HoldKind::Draw;
}

std::string patternText(poker::HandRules rules, const HoldPattern& pattern) {
    if (pattern.writtenCategory != 0) return "";
    const bool wild = isWild(rules);
    const HoldShape s = unpackHold(pattern.key);
    if ((pattern.mask & kSureBits) == kSureBits) return payLineText(rules, s, pattern.mask);
    if ((pattern.mask & kSureBits) != 0) {  // "<line> or better"
        HoldShape widest = s;
        widest.surePayLine = std::countr_zero(pattern.mask & kSureBits) - kSureShift;
        return payLineText(rules, widest, pattern.mask) + " or better";
    }
    std::string text;
    switch (s.kind) {
        case HoldKind::Other: return "";
        case HoldKind::Nothing: return "Nothing: draw five new cards";
        case HoldKind::Made: text = sentenceCase(poker::lineCaptions(rules).at(static_cast<size_t>(s.payLine))); break;
        case HoldKind::Deuces: {
            static constexpr const char* kDeuces[] = {"", "One deuce", "Two deuces", "Three deuces", "Four deuces"};
            return kDeuces[s.deuces];
        }
        case HoldKind::OfAKind: text = ofAKindText(s, pattern.mask, wild); break;
        case HoldKind::TwoPair:
            text = !has(pattern.mask, kGroupField) || wild ? "Two pair"
                   : s.rankGroup == kAceGroup              ? "Two pair with aces"
                                                           : "Two pair without aces";
            break;
        case HoldKind::Draw: text = drawText(s, pattern.key, pattern.mask, wild); break;
    }
    // Deuces Wild classes that keep the deuce count open with it, as in "2 deuces: ".
    if (wild && has(pattern.mask, kDeucesField)) text = deucesPrefix(s.deuces) + text;
    return text;
}

}  // namespace tutor
