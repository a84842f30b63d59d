// The gin state as a referee: random legal play from both seats, copies that
// play on alike, the cards conserved, refusals that change nothing, one
// result a hand; and the rules that differ between variants and at the end
// of the Deck.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "play/GinState.h"
#include "rules/HandSettlement.h"

namespace play {
namespace {

using opponent::bitOf;

int card(const char* name) {
    static const char kRanks[] = "A23456789TJQK";
    static const char kSuits[] = "CDHS";
    const int rank = static_cast<int>(std::string_view(kRanks).find(name[0]));
    const int suit = static_cast<int>(std::string_view(kSuits).find(name[1]));
    return rank * 4 + suit;
}

CardMask cardsOf(std::initializer_list<const char*> names) {
    CardMask mask = 0;
    for (const char* name : names) mask |= bitOf(card(name));
    return mask;
}

// Every card is in exactly one place.
void expectAllCardsOnce(const GinState& s) {
    CardMask seen = 0;
    int count = 0;
    const auto place = [&](CardMask cards) {
        EXPECT_EQ(seen & cards, 0u) << "a card in two places";
        seen |= cards;
        count += std::popcount(cards);
    };
    place(s.hand(Seat::Player));
    place(s.hand(Seat::Computer));
    for (int c : s.deck()) place(bitOf(c));
    for (int c : s.rejects()) place(bitOf(c));
    EXPECT_EQ(count, 52);
    EXPECT_EQ(seen, opponent::kAllCards);
}

bool sameGame(const GinState& a, const GinState& b) {
    return a.phase() == b.phase() && a.toMove() == b.toMove() && a.hand(Seat::Player) == b.hand(Seat::Player) &&
           a.hand(Seat::Computer) == b.hand(Seat::Computer) && a.deck() == b.deck() && a.rejects() == b.rejects() &&
           a.history() == b.history() && a.memory().history() == b.memory().history() &&
           a.result().has_value() == b.result().has_value();
}

// Any move at all, legal or not: a kind and a card drawn at random.
GinMove anyMove(std::mt19937_64& random) {
    const auto kind = static_cast<GinMove::Kind>(random() % 4);
    const bool draw = kind == GinMove::Kind::DrawFromDeck || kind == GinMove::Kind::TakeUpcard;
    return {kind, draw ? -1 : static_cast<int>(random() % 54) - 1};
}

TEST(GinStateTest, RandomPlayFromBothSeatsKeepsTheRules) {
    std::mt19937_64 random(26);
    long long banks[2] = {0, 0};
    for (int hand = 0; hand < 600; ++hand) {
        const auto variant = static_cast<Variant>(hand % 3);
        const Seat opener = hand % 2 ? Seat::Computer : Seat::Player;
        GinState s = GinState::deal(random, variant, opener);
        EXPECT_EQ(s.toMove(), opener);
        std::optional<GinState> copy;
        std::vector<GinMove> sinceCopy;
        const long long before[2] = {banks[0], banks[1]};
        for (int step = 0; !s.isTerminal(); ++step) {
            ASSERT_LT(step, 2000) << "the hand never ends";
            expectAllCardsOnce(s);
            EXPECT_FALSE(s.result().has_value());
            const std::vector<GinMove> legal = s.legalMoves();
            ASSERT_FALSE(legal.empty());
            // A move the rules refuse changes nothing; one they allow is accepted.
            const GinMove probe = anyMove(random);
            const bool isLegal = std::find(legal.begin(), legal.end(), probe) != legal.end();
            GinState probed = s;
            const MoveRefusal refusal = probed.apply(probe);
            EXPECT_EQ(refusal == MoveRefusal::None, isLegal) << moveRefusalText(refusal);
            if (!isLegal) {
                EXPECT_TRUE(sameGame(probed, s));
            }
            if (!copy && random() % 8 == 0) copy = s;
            // Mostly draws from the Deck and plain throws, so that hands reach the Deck's end too.
            GinMove move = legal[random() % legal.size()];
            if (move.kind == GinMove::Kind::Knock && random() % 3 != 0) move.kind = GinMove::Kind::Discard;
            ASSERT_EQ(s.apply(move), MoveRefusal::None);
            if (copy) sinceCopy.push_back(move);
        }
        ASSERT_TRUE(s.result().has_value());
        expectAllCardsOnce(s);
        EXPECT_TRUE(s.legalMoves().empty());
        EXPECT_EQ(s.apply(GinMove::drawFromDeck()), MoveRefusal::HandOver);
        // The copy plays on exactly as the original did.
        if (copy) {
            for (const GinMove& move : sinceCopy) ASSERT_EQ(copy->apply(move), MoveRefusal::None);
            EXPECT_TRUE(sameGame(*copy, s));
        }
        // The result is the exact count of the hands as they ended, and the banks move by it alone.
        const rules::HandResult& r = *s.result();
        EXPECT_EQ(banks[0], before[0]);
        EXPECT_EQ(banks[1], before[1]);
        if (r.end != rules::HandEnd::Tie) {
            const PlayedMove& last = s.history().back();
            EXPECT_EQ(last.move.kind, GinMove::Kind::Knock);
            const rules::SettledHand settled = rules::settleHand(s.hand(last.seat), s.hand(otherSeat(last.seat)));
            EXPECT_EQ(r.points, settled.points);
            EXPECT_LE(r.knockerDeadwood, s.knockLimit());
            banks[r.winner == rules::Side::Player ? 0 : 1] += r.points;
        } else {
            EXPECT_EQ(r.points, 0);
            EXPECT_EQ(s.history().back().move.kind, GinMove::Kind::DrawFromDeck);
        }
    }
    EXPECT_GT(banks[0] + banks[1], 0);
}

TEST(GinStateTest, ASeedReproducesTheDeal) {
    std::mt19937_64 a(7), b(7);
    const GinState first = GinState::deal(a, Variant::Standard, Seat::Player);
    const GinState second = GinState::deal(b, Variant::Standard, Seat::Player);
    EXPECT_TRUE(sameGame(first, second));
    EXPECT_EQ(first.deck().size(), 31u);
    EXPECT_EQ(first.rejects().size(), 1u);
}

TEST(GinStateTest, KnockLimitFollowsTheVariant) {
    struct Case {
        Variant variant;
        const char* upcard;
        int limit;
    };
    const Case cases[] = {
        {Variant::Simple, "7C", 0},   {Variant::Standard, "AC", 10}, {Variant::Oklahoma, "AC", 1},
        {Variant::Oklahoma, "7H", 7}, {Variant::Oklahoma, "TS", 10}, {Variant::Oklahoma, "KD", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upcard);
        EXPECT_EQ(knockLimitFor(c.variant, card(c.upcard)), c.limit);
    }
}

// Seat 0 holds three melds and a 9; seat 1 a scattered hand.
struct KnockPosition {
    CardMask mine = cardsOf({"AC", "2C", "3C", "5D", "5H", "5S", "8H", "9H", "TH", "9S", "KD"});
    CardMask theirs = cardsOf({"2D", "4S", "6C", "7D", "JC", "QH", "KS", "3H", "8C", "JD"});
    GinState at(int limit, std::vector<int> deck = {card("4C"), card("6D"), card("7S")}) const {
        return GinState::fromCards(mine, theirs, std::move(deck), {card("QC")}, limit, Seat::Player);
    }
};

TEST(GinStateTest, AKnockKeepsNoMoreThanTheLimitAndIsCountedExactly) {
    const KnockPosition p;
    struct Case {
        int limit;
        const char* thrown;
        MoveRefusal refusal;
    };
    const Case cases[] = {
        {10, "KD", MoveRefusal::None},             // keeps the 9: nine deadwood
        {0, "KD", MoveRefusal::DeadwoodTooHigh},   // gin only
        {10, "AC", MoveRefusal::DeadwoodTooHigh},  // breaks a meld
        {10, "QS", MoveRefusal::NotInHand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrown);
        GinState s = p.at(c.limit);
        EXPECT_EQ(s.apply(GinMove::knock(card(c.thrown))), c.refusal);
        EXPECT_EQ(s.isTerminal(), c.refusal == MoveRefusal::None);
    }
    GinState s = p.at(10);
    ASSERT_EQ(s.apply(GinMove::knock(card("KD"))), MoveRefusal::None);
    EXPECT_EQ(s.result()->knockerDeadwood, 9);
    EXPECT_EQ(s.result()->knocker, rules::Side::Player);
}

TEST(GinStateTest, ADrawThatWouldLeaveTwoCardsInTheDeckIsATie) {
    const KnockPosition p;
    struct Case {
        size_t deckCards;
        bool tie;
    };
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.deckCards);
        std::vector<int> deck = {card("4C"), card("6D"), card("7S"), card("8D")};
        deck.resize(c.deckCards);
        GinState s = p.at(10, deck);
        ASSERT_EQ(s.apply(GinMove::discard(card("KD"))), MoveRefusal::None);
        // The other seat may still take the upcard at the Deck's end.
        if (c.tie) {
            GinState taking = s;
            EXPECT_EQ(taking.apply(GinMove::takeUpcard()), MoveRefusal::None);
            EXPECT_FALSE(taking.isTerminal());
        }
        ASSERT_EQ(s.apply(GinMove::drawFromDeck()), MoveRefusal::None);
        EXPECT_EQ(s.isTerminal(), c.tie);
        if (c.tie) {
            EXPECT_EQ(s.result()->end, rules::HandEnd::Tie);
            EXPECT_EQ(s.deck().size(), c.deckCards);
        }
    }
}

TEST(GinStateTest, ACardTakenThrownAndTakenAgainIsKnownToTheOtherSeat) {
    const KnockPosition p;
    GinState s = p.at(10, {card("4C"), card("6D"), card("7S"), card("8D"), card("9D")});
    const int king = card("KD");
    const auto play = [&](GinMove move) { ASSERT_EQ(s.apply(move), MoveRefusal::None); };
    play(GinMove::discard(king));
    play(GinMove::takeUpcard());  // seat 1 takes the king
    EXPECT_EQ(s.situationOf(Seat::Computer).tookFromReject, king);
    EXPECT_EQ(s.situationOf(Seat::Player).opponent().known(), bitOf(king));
    play(GinMove::discard(king));  // and throws it back
    EXPECT_EQ(s.situationOf(Seat::Player).opponent().known(), 0u);
    play(GinMove::takeUpcard());  // seat 0 takes it and throws it again
    EXPECT_EQ(s.apply(GinMove::takeUpcard()), MoveRefusal::NotNow);
    play(GinMove::discard(king));
    play(GinMove::takeUpcard());  // seat 1 takes it once more
    const opponent::Situation seen = s.situationOf(Seat::Player);
    EXPECT_EQ(seen.hand, s.hand(Seat::Player));
    EXPECT_EQ(seen.opponent().known(), bitOf(king));
    EXPECT_EQ(seen.self().known(), 0u);
    EXPECT_EQ(seen.unseen() & bitOf(king), 0u);
    EXPECT_EQ(s.memory().history().size(), 6u);
}

}  // namespace
}  // namespace play
