/*
 * Holds the bodies of gin-analyze's commands, each writing to the stream it is given. describeHand
 * puts opponent::evaluateHand's arrangement of one hand beside rules::exactMinimum. compare does
 * the same over random shuffles, tallying in Tally how far the tests' deadwood lies above the
 * exact minimum. selfPlay and match run play::SelfPlay and play::playMatch and print their counts.
 * settle prints rules::settleHand's outcome. match and settle can instead write one JSON line. The
 * helpers at the top turn card arrays and masks into text.
 */
#include "tools/gin_analyze/Analysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <iomanip>
#include <numeric>
#include <random>

#include "cards/CardText.h"
#include "opponent/KnockPatterns.h"
#include "play/HeadToHead.h"
#include "play/SelfPlay.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"

namespace gin_analyze {
namespace {

// Slots with rank 0 are empty and skipped; "-" stands for none.
std::string cardsOf(const rules::CardArray& cards) {
    std::vector<cards::Card> real;
    for (const cards::Card& c : cards) {
        if (c.rank > 0) real.push_back(c);
    }
    return real.empty() ? "-" : cards::cardsText(real);
}

// Bit v is card value v, listed in ascending value.
std::string maskText(uint64_t mask) {
    std::vector<cards::Card> cards;
    for (int v = 0; v < 52; ++v) {
        if (mask >> v & 1) cards.push_back(cards::Card::fromValue(v));
    }
    return cards.empty() ? "-" : cards::cardsText(cards);
}

const char* settlementText(opponent::Settlement s) {
    switch (s) {
        case opponent::Settlement::None: return "none";
        case opponent::Settlement::ComputerKnock: return "computer knocks";
        case opponent::Settlement::ComputerGin: return "computer gin";
        case opponent::Settlement::PlayerGin: return "player gin";
        case opponent::Settlement::PlayerKnockOffer: return "knock offered to the player";
        case opponent::Settlement::PlayerKnockOfferThenGin: return "player gin (after the offer)";
    }
    // Reached only for a value outside the listed settlements.
    return "none";
}

// The deadwood an arrangement leaves: its leftovers, less the knock discard
// when the hand holds eleven cards. No arrangement: the whole hand.
int arrangementDeadwood(const opponent::KnockFinding& f, uint64_t hand, bool eleven) {
    if (f.isGin) return 0;
    // With no test found, all cards count as deadwood.
    if (f.test == opponent::KnockTest::None) {
        int total = 0;
        int highest = 0;
        for (int v = 0; v < 52; ++v) {
            if (hand >> v & 1) {
                total += rules::cardPoints(v);
                // Overwritten on each card, so it ends as the points of the card with the largest
                // value in the mask.
                highest = rules::cardPoints(v);
            }
        }
        return eleven ? total - highest : total;
    }
    // The leftovers' count, then, with eleven cards, less the knock discard's value.
    int total = rules::GetAdjustedCount(f.leftovers);
    if (eleven) total -= rules::getOneDeadWood(f.knockDiscard);
    return total;
}

// Counters for one hand size, comparing the deadwood the tests leave with the exact minimum over
// many hands.
struct Tally {
    long hands = 0;
    long above = 0;
    long long excess = 0;
    int worst = 0;
    long missedKnock = 0;  // the exact minimum could knock (10 or less), the tests' count could not
    long missedGin = 0;
    std::array<long, 4> buckets{};  // 1-5, 6-10, 11-20, above 20
    std::array<long, 4> byMelds{};  // hands by the number of melds of the exact arrangement
    std::array<long, 4> aboveByMelds{};

    void add(int found, int exact, int knockCount, bool foundGin, int melds) {
        ++hands;
        // Clamped so that the last slot counts hands with three or more melds.
        melds = std::min(melds, 3);
        ++byMelds[melds];
        if (found > exact) ++aboveByMelds[melds];
        if (exact <= 10 && knockCount > 10) ++missedKnock;
        if (exact == 0 && !foundGin) ++missedGin;
        const int gap = found - exact;
        // A hand that matches the exact minimum, or comes in below it, adds nothing more.
        if (gap <= 0) return;
        ++above;
        excess += gap;
        worst = std::max(worst, gap);
        // Bucket by excess: a gap of 5 goes to 0, 7 to 1, 20 to 2, 21 to 3.
        ++buckets[gap <= 5 ? 0 : gap <= 10 ? 1 : gap <= 20 ? 2 : 3];
    }

    void print(const char* title, std::ostream& out) const {
        // Zero hands gives 0 instead of dividing by zero.
        const double share = hands ? 100.0 * above / hands : 0;
        // std::fixed and the precision stay set on out after this call.
        out << title << '\n'
            << "  hands                        " << hands << '\n'
            << "  above the exact minimum      " << above << " (" << std::fixed << std::setprecision(2) << share
            << "%)\n"
            << "  mean excess, all hands       " << std::setprecision(3) << (hands ? double(excess) / hands : 0) << '\n'
            << "  mean excess, when above      " << (above ? double(excess) / above : 0) << '\n'
            << "  largest excess               " << worst << '\n'
            << "  excess 1-5 / 6-10 / 11-20 / >20   " << buckets[0] << " / " << buckets[1] << " / " << buckets[2]
            << " / " << buckets[3] << '\n'
            << "  knockable (<= 10) but counted above 10   " << missedKnock << '\n'
            << "  gin not recognised           " << missedGin << '\n';
        for (int m = 0; m < 4; ++m) {
            // "meld " with a space keeps the columns aligned with "melds".
            out << "  exact arrangement with " << m << " meld" << (m == 1 ? " " : "s") << "   " << byMelds[m]
                << " hands, " << aboveByMelds[m] << " above (" << std::setprecision(2)
                << (byMelds[m] ? 100.0 * aboveByMelds[m] / byMelds[m] : 0) << "%)\n";
        }
    }
};

}  // namespace

void describeHand(const std::vector<cards::Card>& hand, int knockLimit, std::ostream& out) {
    const uint64_t mask = rules::cardMask(hand);
    // Size is taken from the mask, so a card listed twice counts once.
    const bool eleven = std::popcount(mask) == 11;
    // Evaluated as the computer's hand; only eleven cards (after a draw) may knock.
    rules::HandState state;
    state.isComputerTurn = true;
    state.mayComputerKnock = eleven;
    state.knockLimit = static_cast<int16_t>(knockLimit);
    // Copies at most kHandSlots cards into the state's hand.
    std::copy_n(hand.begin(), std::min<size_t>(hand.size(), cards::kHandSlots), state.cards.computerHand.begin());
    opponent::KeepValues keep{};
    const opponent::KnockFinding f = opponent::evaluateHand(state, hand, keep);

    out << "hand          " << cards::cardsText(hand) << " (" << hand.size() << " cards)\n";
    out << "test          " << opponent::testName(f.test) << '\n';
    if (f.test != opponent::KnockTest::None) {
        out << "melds         " << cardsOf(f.meld1);
        // A meld whose first slot has rank 0 is absent.
        if (f.meld2[0].rank > 0) out << " | " << cardsOf(f.meld2);
        if (f.meld3[0].rank > 0) out << " | " << cardsOf(f.meld3);
        out << '\n';
    }
    std::vector<cards::Card> deadwood;
    for (const cards::Card& c : state.computerDeadwood) {
        if (c.rank > 0) deadwood.push_back(c);
    }
    out << "deadwood list " << (deadwood.empty() ? "-" : cards::cardsText(deadwood)) << '\n';
    if (f.test != opponent::KnockTest::None) {
        // Gin prints k as 0.
        out << "k             " << (f.isGin ? 0 : f.k) << (f.isGin ? " (gin)" : "") << '\n';
        if (eleven) {
            out << "knock discard " << cards::cardText(f.knockDiscard) << '\n';
            out << "as computer   " << settlementText(f.settlement) << " (knock limit " << knockLimit << ")\n";
        }
    }
    const rules::ExactArrangement exact = rules::exactMinimum(mask, eleven);
    out << "exact minimum " << exact.deadwood;
    if (eleven) out << " after discarding " << cards::cardText(cards::Card::fromValue(exact.discard));
    out << '\n' << "exact melds   ";
    for (int i = 0; i < exact.meldCount; ++i) out << (i ? " | " : "") << maskText(exact.melds[i]);
    if (exact.meldCount == 0) out << '-';
    out << '\n';
    // The same figure compare() sets against the exact minimum.
    out << "tests leave   " << arrangementDeadwood(f, mask, eleven) << '\n';
}

void selfPlay(long hands, uint64_t seed, play::Variant variant, std::ostream& out) {
    play::SelfPlay play(seed, variant);
    // Only run() is timed, not the printing.
    const auto start = std::chrono::steady_clock::now();
    const play::SelfPlayStats s = play.run(hands);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto line = [&](const char* label, long long value) {
        out << "  " << std::left << std::setw(28) << label << value << '\n';
    };
    out << "self-play, " << s.hands << " hands, seed " << seed << '\n';
    line("computer knocks", s.computerKnocks);
    line("computer gins", s.computerGins);
    line("computer undercut", s.computerUndercut);
    line("player knocks", s.playerKnocks);
    line("player gins", s.playerGins);
    line("player undercut", s.playerUndercut);
    line("ties", s.ties);
    line("computer points", s.computerPoints);
    line("player points", s.playerPoints);
    if (s.stuck) line("hands abandoned (stuck)", s.stuck);
    out << "  " << std::left << std::setw(28) << "hands per second" << std::fixed << std::setprecision(0)
        << (seconds > 0 ? s.hands / seconds : 0) << '\n';
}

void compare(long hands, uint64_t seed, std::ostream& out) {
    std::mt19937_64 random(seed);
    std::array<int, 52> deck;
    Tally ten, eleven;
    for (long n = 0; n < hands; ++n) {
        // The deck is reset to 0..51 before each hand, so no hand depends on the previous shuffle.
        std::iota(deck.begin(), deck.end(), 0);
        // The first eleven cards of a fresh shuffle.
        for (int i = 0; i < 11; ++i) std::swap(deck[i], deck[i + random() % (52 - i)]);
        // The ten-card hand is the first ten of the same eleven, so the two tallies see
        // overlapping hands.
        for (const int size : {10, 11}) {
            std::vector<cards::Card> hand;
            for (int i = 0; i < size; ++i) hand.push_back(cards::Card::fromValue(deck[i]));
            const uint64_t mask = rules::cardMask(hand);
            rules::HandState state;
            opponent::KeepValues keep{};
            const opponent::KnockFinding f = opponent::evaluateHand(state, hand, keep);
            const rules::ExactArrangement best = rules::exactMinimum(mask, size == 11);
            const int exact = best.deadwood;
            const int found = arrangementDeadwood(f, mask, size == 11);
            // The count the knock decision would use: gin is 0, no test falls back to the found
            // deadwood, otherwise f.k.
            const int knockCount = f.test == opponent::KnockTest::None ? found : (f.isGin ? 0 : f.k);
            (size == 10 ? ten : eleven).add(found, exact, knockCount, f.isGin, best.meldCount);
        }
    }
    out << "compare, " << hands << " random hands, seed " << seed << '\n';
    ten.print("ten cards (dealt, or after a discard)", out);
    eleven.print("eleven cards (after a draw; deadwood after the knock discard)", out);
}

void match(play::Contender a, play::Contender b, long hands, uint64_t seed, play::Variant variant, bool json,
           std::ostream& out) {
    const play::MatchResult m = play::playMatch(a, b, hands, seed, variant);
    // One JSON line with four decimals for the shares.
    if (json) {
        out << std::fixed << std::setprecision(4) << "{\"a\": \"" << play::contenderName(a) << "\", \"b\": \""
            << play::contenderName(b) << "\", \"hands\": " << m.hands << ", \"points_a\": " << m.a.points
            << ", \"points_b\": " << m.b.points << ", \"share_a\": " << m.shareA << ", \"share_a_low\": " << m.shareLow
            << ", \"share_a_high\": " << m.shareHigh << ", \"ties\": " << m.ties;
        // Knocks short of gin, gins, and the undercuts each side's knocks suffered.
        const auto sideFields = [&](const char* suffix, const play::MatchSide& own, const play::MatchSide& other) {
            // knocks adds the other side's undercuts to this side's knocks: 30 knocks and 5
            // undercuts suffered give 35.
            out << ", \"knocks_" << suffix << "\": " << own.knocks + other.undercuts << ", \"gins_" << suffix
                << "\": " << own.gins << ", \"undercuts_" << suffix << "\": " << other.undercuts << ", \"throws_"
                << suffix << "\": " << own.audit.throws << ", \"feeds_" << suffix << "\": " << own.audit.feeds
                << ", \"avoidable_feeds_" << suffix << "\": " << own.audit.avoidableFeeds << ", \"takes_" << suffix
                << "\": " << own.audit.takes << ", \"idle_takes_" << suffix << "\": " << own.audit.idleTakes;
        };
        sideFields("a", m.a, m.b);
        // Called with the sides swapped, so each side's undercuts field is the other side's count.
        sideFields("b", m.b, m.a);
        out << "}\n";
        return;
    }
    out << "match " << play::contenderName(a) << " (A) against " << play::contenderName(b) << " (B), " << m.hands
        << " hands, seed " << seed << '\n';
    // Column widths match the rows side() prints below.
    out << "  " << std::left << std::setw(12) << "" << std::right << std::setw(10) << "points" << std::setw(8) << "won"
        << std::setw(8) << "gins" << std::setw(8) << "knocks" << std::setw(10) << "undercuts" << '\n';
    const auto side = [&](const char* label, const play::MatchSide& x) {
        out << "  " << std::left << std::setw(12) << label << std::right << std::setw(10) << x.points << std::setw(8)
            << x.handsWon << std::setw(8) << x.gins << std::setw(8) << x.knocks << std::setw(10) << x.undercuts << '\n';
    };
    side("A", m.a);
    side("B", m.b);
    out << "  ties " << m.ties << '\n';
    // Shares are fractions, printed as percentages with one decimal.
    out << std::fixed << std::setprecision(1) << "  A's share of the points " << 100 * m.shareA << "% (95% interval "
        << 100 * m.shareLow << "% to " << 100 * m.shareHigh << "%)\n";
}

namespace {

const char* endName(rules::HandEnd end) {
    switch (end) {
        case rules::HandEnd::Gin: return "gin";
        case rules::HandEnd::Knock: return "knock";
        case rules::HandEnd::Undercut: return "undercut";
        case rules::HandEnd::Tie: return "tie";
    }
    // Reached only for a value outside the listed ends.
    return "tie";
}

std::string jsonCards(uint64_t mask) {
    std::string text = "[";
    for (const cards::Card& card : rules::cardsOfMask(mask)) {
        // A comma goes before every card except the first, the one right after "[".
        if (text.size() > 1) text += ",";
        text += "\"" + cards::cardText(card) + "\"";
    }
    return text + "]";
}

std::string jsonMelds(const std::vector<uint64_t>& melds) {
    std::string text = "[";
    for (const uint64_t meld : melds) {
        if (text.size() > 1) text += ",";
        text += jsonCards(meld);
    }
    return text + "]";
}

}  // namespace

void settle(const std::vector<cards::Card>& knocker, const std::vector<cards::Card>& defender, bool json,
            std::ostream& out) {
    const rules::SettledHand s = rules::settleHand(knocker, defender);
    // A negative knock discard gives an empty string: null in JSON, and no line in text.
    const std::string discard = s.knockDiscard < 0 ? "" : cards::cardText(cards::Card::fromValue(s.knockDiscard));
    if (json) {
        out << "{\"result\":\"" << endName(s.end) << "\",\"knocker_deadwood\":" << s.knockerDeadwood
            << ",\"defender_deadwood\":" << s.defenderDeadwood << ",\"laid_off\":" << jsonCards(s.laidOff)
            << ",\"points\":" << s.points << ",\"winner\":\"" << (s.knockerWins ? "knocker" : "defender")
            << "\",\"knock_discard\":" << (discard.empty() ? "null" : "\"" + discard + "\"")
            << ",\"knocker_melds\":" << jsonMelds(s.knockerMelds)
            << ",\"knocker_unmelded\":" << jsonCards(s.knockerUnmelded)
            << ",\"defender_melds\":" << jsonMelds(s.defenderMelds)
            << ",\"defender_unmelded\":" << jsonCards(s.defenderUnmelded) << "}\n";
        return;
    }
    out << "result            " << endName(s.end) << "\n"
        << "knocker deadwood  " << s.knockerDeadwood << "  " << maskText(s.knockerUnmelded) << "\n"
        << "defender deadwood " << s.defenderDeadwood << "  " << maskText(s.defenderUnmelded) << "\n"
        << "laid off          " << maskText(s.laidOff) << "\n"
        << "points            " << s.points << " to the " << (s.knockerWins ? "knocker" : "defender") << "\n";
    if (!discard.empty()) out << "knock discard     " << discard << "\n";
}

}  // namespace gin_analyze
