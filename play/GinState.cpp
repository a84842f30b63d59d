/*
 * Implements the hand's rules: dealing from a shuffled stream or building a position from given
 * cards, listing and checking moves, applying them and settling the end. apply() runs check()
 * first, so a refused move leaves the state untouched, and check() judges a knock by the exact
 * minimum deadwood of the ten kept. Each accepted move is appended to the history, and the upcard
 * passed, taken or thrown goes into the memory. The phase runs Draw, Discard, Draw with the turn
 * passing on a discard, and reaches Over by a knock's settlement or by a tie when the Deck runs
 * low; situationOf() packs what one seat may see for a strategy.
 */
#include "play/GinState.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"

namespace play {

using opponent::bitOf;

namespace {

constexpr int kCards = 52;
constexpr int kPictureLimit = 10;

// Cards are numbered four to a rank, so 0 to 3 are rank 1 and 48 to 51 rank 13; card 37 gives 37 /
// 4 + 1 = 10.
int rankOf(int value) { return value / 4 + 1; }

rules::Side sideOf(Seat seat) { return seat == Seat::Player ? rules::Side::Player : rules::Side::Computer; }

}  // namespace

const char* moveRefusalText(MoveRefusal refusal) {
    switch (refusal) {
        case MoveRefusal::None: return "accepted";
        case MoveRefusal::HandOver: return "the hand is over";
        case MoveRefusal::NotNow: return "not at this point of the turn";
        case MoveRefusal::EmptyRejects: return "the Reject stack is empty";
        case MoveRefusal::NotInHand: return "the card is not in the mover's hand";
        case MoveRefusal::DeadwoodTooHigh: return "too much deadwood to knock";
    }
    return "?";
}

// Simple's 0 lets only a hand with no deadwood knock. In Oklahoma an empty Reject stack (-1) falls
// back to 10, and a picture card is capped at 10: card 45 is rank 12, giving 10, while card 13 is
// rank 4, giving 4.
int knockLimitFor(Variant variant, int upcard) {
    switch (variant) {
        case Variant::Simple: return 0;
        case Variant::Standard: return 10;
        case Variant::Oklahoma: return upcard < 0 ? 10 : std::min(rankOf(upcard), kPictureLimit);
    }
    return 10;
}

GinState GinState::deal(std::mt19937_64& chance, Variant variant, Seat opener) {
    // The deal runs with a placeholder limit of 10, because Oklahoma's limit comes from the
    // upcard, which exists only once the deal is done.
    GinState s = deal(chance, 10, opener);
    s.knockLimit_ = knockLimitFor(variant, s.upcard());
    return s;
}

GinState GinState::deal(std::mt19937_64& chance, int knockLimit, Seat opener) {
    std::vector<int> cards(kCards);
    std::iota(cards.begin(), cards.end(), 0);
    // Cards come off the back of the shuffled vector, one to each seat in turn, opener first. The
    // 21st card becomes the only reject (the upcard), and the remaining 31 form the Deck with
    // back() as its top.
    std::shuffle(cards.begin(), cards.end(), chance);
    GinState s;
    for (int i = 0; i < kHandSize; ++i) {
        for (Seat seat : {opener, otherSeat(opener)}) {
            const auto index = static_cast<size_t>(seat);
            s.dealt_[index][static_cast<size_t>(i)] = cards.back();
            s.hands_[index] |= bitOf(cards.back());
            cards.pop_back();
        }
    }
    s.rejects_.push_back(cards.back());
    cards.pop_back();
    s.deck_ = std::move(cards);
    s.knockLimit_ = knockLimit;
    s.toMove_ = opener;
    s.phase_ = GinPhase::Draw;
    return s;
}

// The real deal order is unknown here, so dealt_ is filled in ascending card order, and a hand of
// eleven fills only its first ten slots. History and memory start empty, and no upcard counts as
// taken this turn.
GinState GinState::fromCards(CardMask seat0, CardMask seat1, std::vector<int> deck, std::vector<int> rejects,
                             int knockLimit, Seat toMove) {
    GinState s;
    s.hands_ = {seat0, seat1};
    for (size_t seat = 0; seat < 2; ++seat) {
        size_t i = 0;
        for (CardMask rest = s.hands_[seat]; rest && i < kHandSize; rest &= rest - 1) {
            s.dealt_[seat][i++] = std::countr_zero(rest);
        }
    }
    s.deck_ = std::move(deck);
    s.rejects_ = std::move(rejects);
    s.knockLimit_ = knockLimit;
    s.toMove_ = toMove;
    // A mover holding eleven must throw first, so the position starts in Discard; with ten it
    // starts in Draw.
    s.phase_ = std::popcount(s.hand(toMove)) > kHandSize ? GinPhase::Discard : GinPhase::Draw;
    return s;
}

// In Discard every held card yields a discard in ascending card order, and a knock with that same
// card follows right after it when check() accepts the knock. Over yields no moves.
std::vector<GinMove> GinState::legalMoves() const {
    std::vector<GinMove> moves;
    switch (phase_) {
        case GinPhase::Over: break;
        case GinPhase::Draw:
            moves.push_back(GinMove::drawFromDeck());
            if (!rejects_.empty()) moves.push_back(GinMove::takeUpcard());
            break;
        case GinPhase::Discard:
            for (CardMask rest = hand(toMove_); rest; rest &= rest - 1) {
                const int card = std::countr_zero(rest);
                moves.push_back(GinMove::discard(card));
                if (check(GinMove::knock(card)) == MoveRefusal::None) moves.push_back(GinMove::knock(card));
            }
            break;
    }
    return moves;
}

MoveRefusal GinState::check(const GinMove& move) const {
    if (phase_ == GinPhase::Over) return MoveRefusal::HandOver;
    const bool draw = move.kind == GinMove::Kind::DrawFromDeck || move.kind == GinMove::Kind::TakeUpcard;
    // Draw kinds are allowed only in Draw and throws only in Discard, so a wrong-phase move is
    // NotNow before its card is looked at.
    if (draw != (phase_ == GinPhase::Draw)) return MoveRefusal::NotNow;
    switch (move.kind) {
        case GinMove::Kind::DrawFromDeck: return MoveRefusal::None;
        case GinMove::Kind::TakeUpcard: return rejects_.empty() ? MoveRefusal::EmptyRejects : MoveRefusal::None;
        case GinMove::Kind::Discard:
        case GinMove::Kind::Knock: break;
    }
    // The range test comes before bitOf(), so a card of -1 from a malformed throw is NotInHand.
    if (move.card < 0 || move.card >= kCards || !(hand(toMove_) & bitOf(move.card))) return MoveRefusal::NotInHand;
    // The knock is judged on the ten left after the throw; more deadwood than the knock limit
    // refuses it.
    if (move.kind == GinMove::Kind::Knock &&
        rules::exactMinimumDeadwood(hand(toMove_) & ~bitOf(move.card), false) > knockLimit_) {
        return MoveRefusal::DeadwoodTooHigh;
    }
    return MoveRefusal::None;
}

MoveRefusal GinState::apply(GinMove move) {
    if (const MoveRefusal refusal = check(move); refusal != MoveRefusal::None) return refusal;
    const Seat mover = toMove_;
    CardMask& held = hands_[static_cast<size_t>(mover)];
    switch (move.kind) {
        case GinMove::Kind::DrawFromDeck:
            // Drawing from the Deck passes the upcard, so that pass is recorded before anything
            // else changes.
            if (upcard() >= 0) memory_.passed(mover, upcard());
            // A draw that would leave two cards or fewer ends the hand with no card drawn: a Deck
            // of 3 gives 2, a tie, while a Deck of 4 gives 3, and the draw goes ahead. The tie
            // move stays in the history with card -1.
            if (static_cast<int>(deck_.size()) - 1 <= kDeckLastCards) {
                history_.push_back({mover, move});
                endInTie();
                return MoveRefusal::None;
            }
            // The drawn card is written into the move so that the history records it.
            move.card = deck_.back();
            deck_.pop_back();
            held |= bitOf(move.card);
            tookFromReject_ = -1;
            phase_ = GinPhase::Discard;
            break;
        case GinMove::Kind::TakeUpcard:
            move.card = rejects_.back();
            rejects_.pop_back();
            held |= bitOf(move.card);
            memory_.took(mover, move.card);
            // Kept so situationOf() can tell a strategy which card it took this turn.
            tookFromReject_ = move.card;
            phase_ = GinPhase::Discard;
            break;
        case GinMove::Kind::Discard:
            held &= ~bitOf(move.card);
            rejects_.push_back(move.card);
            memory_.discarded(mover, move.card);
            tookFromReject_ = -1;
            // Only a discard passes the turn; a draw leaves the same seat to throw.
            toMove_ = otherSeat(mover);
            phase_ = GinPhase::Draw;
            break;
        case GinMove::Kind::Knock:
            held &= ~bitOf(move.card);
            rejects_.push_back(move.card);
            memory_.discarded(mover, move.card);
            history_.push_back({mover, move});
            // The knock records itself before settling and returns early, so it is not pushed a
            // second time below.
            settle(mover, held);
            return MoveRefusal::None;
    }
    history_.push_back({mover, move});
    return MoveRefusal::None;
}

void GinState::endInTie() {
    rules::HandResult tie;
    // Only the end is set; every other field of the result keeps its default.
    tie.end = rules::HandEnd::Tie;
    result_ = tie;
    phase_ = GinPhase::Over;
}

void GinState::settle(Seat knocker, CardMask ten) {
    // The knocker's ten are settled against the whole hand of the other seat, and the result is
    // credited to the knocker's side.
    const rules::SettledHand settled = rules::settleHand(ten, hand(otherSeat(knocker)));
    result_ = rules::resultOf(settled, sideOf(knocker));
    phase_ = GinPhase::Over;
}

opponent::Situation GinState::situationOf(Seat seat) const {
    opponent::Situation s;
    s.seat = seat;
    s.hand = hand(seat);
    s.upcard = upcard();
    for (int card : rejects_) s.rejectStack |= bitOf(card);
    s.deckCount = static_cast<int>(deck_.size());
    s.knockLimit = knockLimit_;
    // The taken card is reported only to the seat that is to throw; any other seat, or any other
    // phase, sees -1.
    s.tookFromReject = seat == toMove_ && phase_ == GinPhase::Discard ? tookFromReject_ : -1;
    s.memory = memory_;
    return s;
}

}  // namespace play
