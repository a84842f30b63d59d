// The engine's commands and phases, and the course of a hand: the deal, the
// player's draws, discard and knock, and the menu commands that touch the hand.
#include "play/GinGame.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cards/Random.h"
#include "diag/ErrorTail.h"
#include "opponent/KeepValues.h"
#include "opponent/KnockPatterns.h"
#include "rules/Bank.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"

namespace play {

using cards::Card;

namespace {

// This is the module name each run() passes to diag::guarded with a command's error report.
constexpr const char* kModule = "frmMain";
// check() and peek() refuse a third peek; dealNewHand resets peekCount.
constexpr int kPeeksPerHand = 2;

// Every other field keeps its default, so equal kinds compare equal in statusChanged unless a
// caller sets more.
StatusLine saying(StatusLine::Kind kind) {
    StatusLine line;
    line.kind = kind;
    return line;
}

// legalCommands tests the commands in this order, and allCommands exposes the same list.
constexpr Command kAllCommands[] = {
    Command::NewHand,
    Command::DrawFromDeck,
    Command::TakeUpcard,
    Command::Discard,
    Command::Knock,
    Command::AcceptKnockOffer,
    Command::AnswerQuestion,
    Command::SortByRank,
    Command::SortBySuit,
    Command::ArrangeHand,
    Command::ToggleComputerHand,
    Command::Peek,
    Command::AdjustDeadwood,
    Command::Undo,
    Command::ComputerTurn,
};

}  // namespace

std::span<const Command> allCommands() { return kAllCommands; }

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::Idle: return "idle";
        case Phase::Dealing: return "dealing";
        case Phase::PlayerDraws: return "player draws";
        case Phase::PlayerDiscards: return "player discards";
        case Phase::TieOffered: return "tie offered";
        case Phase::ComputerTurn: return "computer's turn";
        case Phase::HandOver: return "hand over";
    }
    return "?";
}

const char* commandName(Command command) {
    switch (command) {
        case Command::NewHand: return "new hand";
        case Command::DrawFromDeck: return "draw from the Deck";
        case Command::TakeUpcard: return "take the upcard";
        case Command::Discard: return "discard";
        case Command::Knock: return "knock";
        case Command::AcceptKnockOffer: return "accept the knock offered";
        case Command::AnswerQuestion: return "answer the question";
        case Command::SortByRank: return "sort by rank";
        case Command::SortBySuit: return "sort by suit";
        case Command::ArrangeHand: return "arrange the hand";
        case Command::ToggleComputerHand: return "show or hide the computer's hand";
        case Command::Peek: return "peek";
        case Command::AdjustDeadwood: return "adjust the deadwood";
        case Command::Undo: return "undo";
        case Command::ComputerTurn: return "the computer's turn";
    }
    return "?";
}

const char* refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return "accepted";
        case Refusal::Busy: return "another command is running";
        case Refusal::Closing: return "the window is closing";
        case Refusal::NotNow: return "not in this phase of the hand";
        case Refusal::NoKnockOffered: return "no knock is on offer";
        case Refusal::DeadwoodTooHigh: return "too much deadwood to knock";
        case Refusal::NoSuchCard: return "no such card in the player's hand";
        case Refusal::NoPeeksLeft: return "two peeks a hand";
        case Refusal::PeekHidden: return "the computer's hand is already shown";
        case Refusal::NothingToUndo: return "no draw or discard of the player to take back";
        case Refusal::ComputerMoved: return "the computer has already moved on the player's discard";
    }
    return "?";
}

GinGame::GinGame(GinOptions options) : options_(std::move(options)) {}

// A null table installs quiet_, so later calls through events_ land on handlers that show nothing.
void GinGame::attachEvents(GameEvents* events) { events_ = events ? events : &quiet_; }

// Oklahoma leaves the limit alone here; turnUpcard sets it from the upcard's rank.
void GinGame::setVariant(Variant variant) {
    options_.variant = variant;
    if (variant == Variant::Simple) state_.knockLimit = 0;
    if (variant == Variant::Standard) state_.knockLimit = 10;
}

// Idle, Dealing and HandOver count as no hand in progress; toggleComputerHand warns about lost
// scoring only while one is.
bool GinGame::isHandInProgress() const {
    return phase_ == Phase::PlayerDraws || phase_ == Phase::PlayerDiscards || phase_ == Phase::TieOffered ||
           phase_ == Phase::ComputerTurn;
}

void GinGame::setPhase(Phase phase) {
    phase_ = phase;
    // The player holds eleven from the draw until the discard; a gin on the
    // draw keeps them.
    if (phase == Phase::PlayerDiscards) state_.hasDrawn = true;
    // TieOffered and HandOver leave hasDrawn as it was, which lets answerQuestion return to the
    // phase the tie interrupted.
    if (phase == Phase::Dealing || phase == Phase::PlayerDraws || phase == Phase::ComputerTurn) state_.hasDrawn = false;
}

// --- Commands and their phases ---

Refusal GinGame::phaseRefusal(Command command) const {
    const cards::GinCards& c = state_.cards;
    const bool draws = phase_ == Phase::PlayerDraws;
    const bool discards = phase_ == Phase::PlayerDiscards;
    bool allowed = false;
    switch (command) {
        case Command::NewHand:
        case Command::SortByRank:
        case Command::SortBySuit:
        case Command::ToggleComputerHand:
        case Command::Peek: allowed = true; break;
        // With the Deck down to its last cards a click on a pile offers the tie again.
        case Command::DrawFromDeck:
            // Once deckOut_ is set, a click on the Deck is accepted even while the player holds
            // eleven, so the tie can be offered again.
            allowed = (draws && (deckOut_ || !c.dealDeck.empty())) || (discards && deckOut_);
            break;
        case Command::TakeUpcard: allowed = (draws && (deckOut_ || !c.rejectEmpty())) || (discards && deckOut_); break;
        case Command::Discard:
        case Command::Knock: allowed = discards; break;
        case Command::AcceptKnockOffer:
            // NoKnockOffered is reported only in the discard phase; in any other phase the refusal
            // is NotNow.
            if (discards && !knockOffer_) return Refusal::NoKnockOffered;
            allowed = discards;
            break;
        case Command::AnswerQuestion: allowed = phase_ == Phase::TieOffered; break;
        case Command::ArrangeHand: allowed = draws || discards || phase_ == Phase::HandOver; break;
        // The figure is corrected on the score panel, which shows only after a settled hand.
        case Command::AdjustDeadwood: allowed = phase_ == Phase::HandOver && sheet_.settlement.has_value(); break;
        // Undo has a test of its own in undoRefusal, apart from the phase table.
        case Command::Undo: return undoRefusal();
        case Command::ComputerTurn: allowed = phase_ == Phase::ComputerTurn; break;
    }
    return allowed ? Refusal::None : Refusal::NotNow;
}

// The gates run in a fixed order: closing, busy, phase, then the Knock and Peek rules. A result
// that tests true means accepted, and legalCommands and discardCard rely on that.
CommandResult GinGame::check(Command command) const {
    if (closing_) return {Refusal::Closing};
    if (running_) return {Refusal::Busy};
    const Refusal phase = phaseRefusal(command);
    if (phase != Refusal::None) return {phase};
    // The player's deadwood is measured by the same exactMinimum that playerKnocks uses when no
    // discard is chosen, so the refusal matches the knock.
    if (command == Command::Knock && rules::exactMinimum(state_.cards.playerHand).deadwood > state_.knockLimit) {
        return {Refusal::DeadwoodTooHigh};
    }
    if (command == Command::Peek) {
        // Peeking is refused while the computer's hand is already shown face up.
        if (!options_.computerHandHidden) return {Refusal::PeekHidden};
        if (peekCount >= kPeeksPerHand) return {Refusal::NoPeeksLeft};
    }
    return {};
}

std::vector<Command> GinGame::legalCommands() const {
    std::vector<Command> legal;
    for (Command command : kAllCommands) {
        if (check(command)) legal.push_back(command);
    }
    return legal;
}

// Marks the engine busy for the length of a command.
class GinGame::Running {
public:
    // running_ stays set for the scope's lifetime and the destructor clears it on every exit, so
    // check() and run() answer Busy to a command arriving from inside an event handler.
    explicit Running(GinGame& game) : game_(game) { game.running_ = true; }
    ~Running() { game_.running_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    GinGame& game_;
};

// run repeats only the first three gates of check; the Knock and Peek rules are tested inside the
// bodies, so a body must refuse those cases itself.
template <typename Body>
CommandResult GinGame::run(Command command, const char* name, Body&& body, bool showError) {
    if (closing_) return {Refusal::Closing};
    if (running_) return {Refusal::Busy};
    const Refusal phase = phaseRefusal(command);
    if (phase != Refusal::None) return {phase};
    // running_ is set before the body runs, so any command a handler issues during the body is
    // refused as Busy.
    Running running(*this);
    Refusal refusal = Refusal::None;
    diag::guarded(
        kModule, name, [&] { refusal = body(); }, showError ? diag::Report::Show : diag::Report::Save);
    return {refusal};
}

void GinGame::say(const StatusLine& status) {
    // The last line is kept so that showVariantStatus can skip putting up the same rules twice.
    status_ = status;
    events_->statusChanged(status);
}

void GinGame::sound(Sound sound) {
    if (options_.soundOn) events_->soundPlayed(sound);
}

// Callers record before changing the cards, so before holds the seat's view ahead of the move. The
// knock offer is attached only to the player's moves while an offer stands.
void GinGame::record(opponent::Seat seat, MoveRecord::Kind kind, int card) {
    MoveRecord move;
    move.seat = seat;
    move.kind = kind;
    move.card = card;
    move.before = situationOf(seat);
    if (seat == opponent::Seat::Player && knockOffer_) move.knockOffered = knockOfferDiscard();
    moves_.push_back(std::move(move));
}

// --- The deal ---

CommandResult GinGame::newHand() {
    return run(Command::NewHand, "newHand", [&] {
        dealNewHand();
        return Refusal::None;
    });
}

// The order matters: the deck is built, then shuffled or put in the prepared order, ranks and
// suits are derived, the hands are dealt, and the Deck and Reject stack are built. With debugDeal
// on and no preparedDeck, the built order is dealt unshuffled.
void GinGame::shuffleCards() {
    cards::GinCards& c = state_.cards;
    cards::buildDeck(c);
    if (options_.debugDeal) {
        if (options_.preparedDeck) cards::applyPreparedOrder(c, options_.preparedDeck());
    } else {
        cards::shuffleDeck(c, cards::programRandom());
    }
    cards::deriveRankAndSuit(c);
    cards::dealHands(c);
    keepValues_.fill(0);
    cards::buildDealDeck(c, false);
    cards::resetRejectStack(c);
    deckOut_ = false;
    state_.isComputerTurn = false;
}

void GinGame::turnUpcard() {
    // Once a deal: the upcard is the first card on the Reject stack.
    if (!state_.cards.rejectEmpty() || state_.cards.dealDeck.empty()) return;
    cards::turnUpcard(state_.cards);
    if (options_.variant == Variant::Oklahoma) {
        const int16_t rank = state_.cards.rejectStack.back().rank;
        // A rank below 11 becomes the limit, and higher ranks cap it at 10: rank 7 gives 7, rank
        // 12 gives 10.
        state_.knockLimit = rank < 11 ? rank : 10;
    }
}

void GinGame::dealNewHand() {
    rules::HandState& s = state_;
    // The new serial marks this hand; playerActionRunning and EntryScope compare against it, so a
    // player action saved under an older serial stops counting as running.
    ++handSerial_;
    setPhase(Phase::Dealing);
    s.knockLimit = knockLimitAtNewHand(options_.variant, s.knockLimit);
    // Scoring for the hand is decided here: only a hand dealt with the computer's cards hidden can
    // score.
    isScoring = options_.computerHandHidden;
    cards::resetRejectStack(s.cards);
    s.playerDeadwood.assign(1, Card{});
    s.computerDeadwood.assign(1, Card{});
    knockOffer_.reset();
    memory_.clear();
    moves_.clear();
    undoPoints_.clear();
    moveTakenBack_ = false;
    peekCount = 0;
    // Nothing of the last hand may knock at this deal.
    s.mayComputerKnock = false;
    sheet_.settlement.reset();
    sheet_.settled = false;
    sheet_.deadwoodAdjustment = 0;
    sheet_.banksShown = false;
    events_->scorePanelShown(false);
    events_->scorePanelChanged();
    events_->handStarting();

    shuffleCards();
    events_->cardsDealt();
    turnUpcard();
    events_->upcardTurned();
    tellComputerOfDeal();
    if (options_.sortAfterDeal) sortPlayerHand(false);

    // The deadwood lists start as copies of the dealt slots, replacing the single empty card set
    // above.
    s.computerDeadwood.assign(s.cards.computerHand.begin(), s.cards.computerHand.end());
    s.playerDeadwood.assign(s.cards.playerHand.begin(), s.cards.playerHand.end());

    // The deal is over before it is judged: a dealt gin ends the hand at once.
    setPhase(Phase::PlayerDraws);
    // isComputerTurn is set to match each hand as evaluateHand judges it, then cleared for the
    // player's move.
    s.isComputerTurn = false;
    evaluateHand(s.cards.playerHand.data(), cards::kHandSlots);
    s.isComputerTurn = true;
    evaluateHand(s.cards.computerHand.data(), cards::kHandSlots);
    s.isComputerTurn = false;
    // The hand is sorted a second time after evaluateHand.
    if (options_.sortAfterDeal) sortPlayerHand(false);
    events_->dealFinished();

    events_->playerWelcomed();

    // The opener alternates from hand to hand, whatever becomes of this one.
    const bool computerOpens = computerStartsNext;
    computerStartsNext = !computerStartsNext;
    if (phase_ == Phase::HandOver) return;
    if (computerOpens) {
        say(saying(StatusLine::Kind::ComputerStarts));
        if (tableIssuesComputerTurn_) {
            setPhase(Phase::ComputerTurn);  // the table issues the turn after its pause
            return;
        }
        // When the engine runs the opening turn itself, the status line says PlayerStarts only if
        // the computer's turn left the hand running.
        computerTurn();
        // The computer has opened; tell the player it is now their move.
        if (phase_ == Phase::PlayerDraws) say(saying(StatusLine::Kind::PlayerStarts));
    } else {
        say(saying(StatusLine::Kind::PlayerStarts));
    }
}

// The computer's strategy starts its hand from its ten cards in the order dealt.
void GinGame::tellComputerOfDeal() {
    std::array<int, 10> dealt{};
    for (size_t i = 0; i < dealt.size(); ++i) dealt[i] = state_.cards.computerHand[i].value;
    // computerStrategy() may build a new strategy here, if the difficulty changed since the last
    // hand.
    computerStrategy()->newHand(opponent::Seat::Computer, dealt);
}

// --- The player's draws ---

CommandResult GinGame::drawFromDeck() {
    return run(Command::DrawFromDeck, "drawFromDeck", [&] {
        // With the Deck down, the click offers the tie again and no card is drawn.
        if (deckOut_) {
            offerTie(TieQuestion::DeckDown);
        } else {
            // Older undo points are dropped and one is kept for this turn, so undo reaches back
            // only to this draw.
            undoPoints_.clear();
            keepUndoPoint();
            playerDrawsFromDeck();
        }
        return Refusal::None;
    });
}

void GinGame::playerDrawsFromDeck() {
    rules::HandState& s = state_;
    // The index is taken before the pop so that deckThinned and the tie test see the Deck's size
    // before the draw.
    const int upperBound = static_cast<int>(s.cards.dealDeck.size()) - 1;
    record(opponent::Seat::Player, MoveRecord::Kind::DrawFromDeck, s.cards.dealDeck.back().value);
    if (!s.cards.rejectEmpty()) memory_.passed(opponent::Seat::Player, s.cards.rejectStack.back().value);
    s.cards.playerHand[cards::kDrawnSlot] = s.cards.dealDeck.back();
    // The card always leaves the Deck; with two cards left under it the hand is a tie.
    s.cards.dealDeck.pop_back();
    // If the Deck held three cards, upperBound is 2 and two cards remain after the draw, so the
    // hand is a tie from here on.
    if (upperBound < 3) deckOut_ = true;
    events_->deckThinned(upperBound);
    setPhase(Phase::PlayerDiscards);
    sound(Sound::Draw);
    events_->cardMoved({Spot::Deck, 0}, {Spot::PlayerDraw, 0}, kFaceDown, kNoCard, false);
    events_->drawnCardShown(false, true);
    // discardHintShown_ is not reset in dealNewHand, so the hint shows only on the first draw in
    // the life of this game object.
    if (!discardHintShown_) {
        discardHintShown_ = true;
        say(saying(StatusLine::Kind::DiscardHint));
    }

    evaluateHand(s.cards.playerHand.data(), cards::kHandSlots);
    // evaluateHand may already have ended the hand with a gin, and then no tie is offered.
    if (deckOut_ && phase_ != Phase::HandOver) offerTie(TieQuestion::DeckDown);
}

CommandResult GinGame::takeUpcard() {
    return run(Command::TakeUpcard, "takeUpcard", [&] {
        // The phase table admits PlayerDiscards, or an empty Reject stack, only with deckOut_ set,
        // so this branch can only repeat the tie offer.
        if (phase_ == Phase::PlayerDiscards || state_.cards.rejectEmpty()) {
            // Holding the card that left the Deck down to two, the tie is offered again.
            offerTie(TieQuestion::Rejects);
        } else {
            undoPoints_.clear();
            keepUndoPoint();
            playerTakesUpcard();
        }
        return Refusal::None;
    });
}

void GinGame::playerTakesUpcard() {
    rules::HandState& s = state_;
    // The bound is read before the pop so that rejectTakeOff picks the fan position the card
    // leaves.
    const int upperBound = s.rejectUpperBound();
    const int upcard = s.cards.rejectStack.back().value;
    record(opponent::Seat::Player, MoveRecord::Kind::TakeUpcard, upcard);
    s.cards.playerHand[cards::kDrawnSlot] = s.cards.rejectStack.back();
    memory_.took(opponent::Seat::Player, upcard);
    s.cards.rejectStack.pop_back();
    events_->rejectStackChanged();
    setPhase(Phase::PlayerDiscards);
    sound(Sound::Draw);
    events_->cardMoved(rejectTakeOff(upperBound), {Spot::PlayerDraw, 0}, upcard, kNoCard, false);
    events_->drawnCardShown(false, true);

    evaluateHand(s.cards.playerHand.data(), cards::kHandSlots);
    if (deckOut_ && phase_ != Phase::HandOver) offerTie(TieQuestion::Rejects);
}

// The tie is offered to the player about to draw or holding eleven; the
// hand goes on from there when it is declined.
void GinGame::offerTie(TieQuestion question) {
    // phase_ is set without setPhase so that hasDrawn survives, and declining can return to the
    // draw or the discard.
    phase_ = Phase::TieOffered;
    events_->tieOffered(question);
}

CommandResult GinGame::answerQuestion(bool yes) {
    return run(Command::AnswerQuestion, "answerQuestion", [&] {
        if (!yes) {
            setPhase(state_.hasDrawn ? Phase::PlayerDiscards : Phase::PlayerDraws);
            return Refusal::None;
        }
        // Accepting the tie ends this hand and deals the next one within the same command.
        endInTie();
        cards::resetRejectStack(state_.cards);
        dealNewHand();
        return Refusal::None;
    });
}

// --- The player's discard ---

CommandResult GinGame::discard(int slot) {
    return run(
        Command::Discard, "discard",
        [&] {
            // Slots run from 0 to kDrawnSlot; an error inside the body is saved rather than shown,
            // because showError is false.
            if (slot < 0 || slot > cards::kDrawnSlot) return Refusal::NoSuchCard;
            playerDiscards(slot);
            return Refusal::None;
        },
        false);
}

CommandResult GinGame::discardCard(int value) {
    // The scan covers the drawn slot too. A card that is not held gets the phase refusal when
    // there is one, and NoSuchCard otherwise.
    for (int slot = 0; slot < cards::kHandSlots; ++slot) {
        const Card& card = state_.cards.playerHand[slot];
        if (!card.isEmpty() && card.value == value) return discard(slot);
    }
    if (const CommandResult refused = check(Command::Discard); !refused) return refused;
    return {Refusal::NoSuchCard};
}

// The card flies to the Reject stack and the drawn card takes its slot.
void GinGame::throwPlayerCard(int slot) {
    rules::HandState& s = state_;
    cards::Hand& hand = s.cards.playerHand;
    // The card is copied before the slot is refilled, so record, the move and the stack all see
    // the card thrown.
    const Card card = hand.at(slot);
    record(opponent::Seat::Player, MoveRecord::Kind::Discard, card.value);
    knockOffer_.reset();
    sound(Sound::Throw);
    const bool drawn = slot == cards::kDrawnSlot;
    if (!drawn) events_->handChanged(slot, true, false);
    events_->cardMoved(drawn ? Place{Spot::PlayerDraw, 0} : Place{Spot::PlayerHand, slot}, rejectLanding(), card.value,
                       drawn ? kNoCard : slot, false);

    s.cards.rejectStack.push_back(card);
    memory_.discarded(opponent::Seat::Player, card.value);
    events_->rejectStackChanged();
    // The drawn card fills the emptied slot. Throwing the drawn slot itself copies that slot onto
    // itself.
    hand[slot] = hand[cards::kDrawnSlot];
    s.hasDrawn = false;
    events_->drawnCardHidden(false);
    events_->handChanged(kNoCard, false, false);
}

void GinGame::playerDiscards(int slot) {
    rules::HandState& s = state_;
    // The undo point is kept before the throw, so undo can restore the eleven cards.
    keepUndoPoint();
    throwPlayerCard(slot);
    // The phase changes before the ten cards are judged, so a gin found by evaluateHand can
    // replace it with HandOver.
    setPhase(Phase::ComputerTurn);
    std::array<Card, 10> tenCards;
    std::copy_n(s.cards.playerHand.begin(), 10, tenCards.begin());
    evaluateHand(tenCards.data(), 10);
    if (phase_ == Phase::HandOver) {  // the discard completed a gin
        // A hand that ended on the discard leaves nothing to take back.
        undoPoints_.clear();
        return;
    }

    showVariantStatus();
    s.mayComputerKnock = false;
    // When the table issues the turn, the hand waits in ComputerTurn for playComputerTurn.
    if (!tableIssuesComputerTurn_) computerTurn();
}

CommandResult GinGame::playComputerTurn() {
    return run(Command::ComputerTurn, "computerTurn", [&] {
        // moves_ is cleared at each deal, so an empty list means the computer is opening the hand.
        const bool opening = moves_.empty();
        computerTurn();
        // The computer has opened; tell the player it is now their move.
        if (opening && phase_ == Phase::PlayerDraws) say(saying(StatusLine::Kind::PlayerStarts));
        return Refusal::None;
    });
}

// The rules being played go up once; in Oklahoma the limit shown is the one
// of the hand the line first went up in.
void GinGame::showVariantStatus() {
    // Only the kind and the variant are compared, so in Oklahoma the line keeps the knock limit of
    // the hand it first went up in.
    if (status_.kind == StatusLine::Kind::Variant && status_.variant == options_.variant) return;
    StatusLine line = saying(StatusLine::Kind::Variant);
    line.variant = options_.variant;
    line.knockLimit = state_.knockLimit;
    say(line);
}

// --- Knocking ---

CommandResult GinGame::knock() {
    // Knocking before the draw is answered with a reminder; it changes nothing.
    if (phase_ == Phase::PlayerDraws && !running_ && !closing_) {
        events_->noticeShown({Notice::Kind::KnockBeforeDiscard});
        return {Refusal::NotNow};
    }
    return run(Command::Knock, "knock", [&] { return playerKnocks(); });
}

CommandResult GinGame::knockWith(int discardValue) {
    return run(Command::Knock, "knock", [&] {
        const cards::Hand& hand = state_.cards.playerHand;
        // Every slot, the drawn one included, is searched for the card named.
        const bool held = std::any_of(hand.begin(), hand.end(),
                                      [&](const Card& c) { return !c.isEmpty() && c.value == discardValue; });
        return held ? playerKnocks(discardValue) : Refusal::NoSuchCard;
    });
}

CommandResult GinGame::acceptKnockOffer() {
    return run(Command::AcceptKnockOffer, "acceptKnockOffer", [&] { return playerKnocks(); });
}

Refusal GinGame::playerKnocks(int chosenDiscard) {
    rules::HandState& s = state_;
    // The deadwood of the best arrangement, after the best discard or the one chosen.
    const uint64_t chosenBit = chosenDiscard >= 0 ? uint64_t{1} << chosenDiscard : 0;
    const uint64_t knockerCards = rules::cardMask(s.cards.playerHand) & ~chosenBit;
    // With a chosen card, the remaining cards are counted exactly. Otherwise exactMinimum finds
    // the best discard, and settleHand reports it as knockDiscard.
    const int deadwood = chosenDiscard >= 0 ? rules::exactMinimumDeadwood(knockerCards, false)
                                            : rules::exactMinimum(s.cards.playerHand).deadwood;
    if (deadwood > s.knockLimit) {
        events_->noticeShown({Notice::Kind::KnockTooHigh, options_.variant, s.knockLimit, deadwood});
        return Refusal::DeadwoodTooHigh;
    }
    rules::SettledHand settled =
        chosenDiscard >= 0
            ? rules::settleHand(knockerCards, rules::cardMask(std::span<const Card>(s.cards.computerHand.data(), 10)))
            : rules::settleHand(s.cards.playerHand, std::span<const Card>(s.cards.computerHand.data(), 10));
    if (chosenDiscard >= 0) settled.knockDiscard = chosenDiscard;
    rules::HandResult result = rules::resultOf(settled, rules::Side::Player);
    s.playerKnockDiscard = Card::fromValue(settled.knockDiscard);
    // Of the slots holding the knock discard, the last match wins; slot 0 stays if no slot
    // matches.
    int slot = 0;
    for (int i = 0; i < cards::kHandSlots; ++i) {
        if (s.cards.playerHand[i].value == settled.knockDiscard) slot = i;
    }
    record(opponent::Seat::Player, MoveRecord::Kind::Knock, settled.knockDiscard);
    // Undo points are cleared before the throw, so the knock cannot be taken back.
    undoPoints_.clear();
    throwPlayerCard(slot);
    setPhase(Phase::HandOver);
    markDeadwood(settled, rules::Side::Player);
    sheet_.settlement = result;
    sheet_.settled = true;
    events_->scorePanelChanged();
    events_->scorePanelShown(true);
    events_->handEndShown(true);
    events_->handEndShown(false);
    // The offer to knock has been taken: the status line says what happened.
    sayKnocked(result);
    if (result.winner == rules::Side::Player) {
        // The bank is credited only when the hand is scoring and addToBank succeeds, and
        // playerBankChange reports only that case.
        if (isScoring && rules::addToBank(playerBank, result.points, "settleKnock")) {
            result.playerBankChange = result.points;
        }
        endHand(result);
        playerWinsShow();
    } else {
        // An undercut knock changes neither bank.
        endHand(result);
        computerWinsShow();
    }
    return Refusal::None;
}

// --- The player's menu commands ---

CommandResult GinGame::toggleComputerHand() {
    return run(
        Command::ToggleComputerHand, "toggleComputerHand",
        [&] {
            // Showing the cards stops scoring at once. Hiding them only sets the option, which
            // dealNewHand reads into isScoring at the next deal.
            if (options_.computerHandHidden) {
                if (isHandInProgress()) events_->noticeShown({Notice::Kind::ScoringDisabled});
                options_.computerHandHidden = false;
                isScoring = false;
            } else {
                events_->noticeShown({Notice::Kind::ScoringOnNextHand});
                options_.computerHandHidden = true;
            }
            events_->computerHandVisibilityChanged();
            return Refusal::None;
        },
        false);
}

CommandResult GinGame::peek() {
    return run(
        Command::Peek, "peek",
        [&] {
            // run does not apply check's Peek rules, so the body tests them again. It also shows
            // the notice when no peeks are left.
            if (!options_.computerHandHidden) return Refusal::PeekHidden;
            if (peekCount >= kPeeksPerHand) {
                events_->noticeShown({Notice::Kind::NoPeeksLeft});
                return Refusal::NoPeeksLeft;
            }
            ++peekCount;
            events_->computerHandPeeked();
            return Refusal::None;
        },
        false);
}

CommandResult GinGame::sortByRank() {
    return run(
        Command::SortByRank, "sortByRank",
        [&] {
            sortPlayerHand(false);
            return Refusal::None;
        },
        false);
}

CommandResult GinGame::sortBySuit() {
    return run(
        Command::SortBySuit, "sortBySuit",
        [&] {
            sortPlayerHand(true);
            return Refusal::None;
        },
        false);
}

void GinGame::sortPlayerHand(bool bySuit) {
    cards::Hand& hand = state_.cards.playerHand;
    // By suit, each suit runs upward by rank; by rank, the order held before decides between equal ranks.
    std::stable_sort(hand.begin(), hand.begin() + 10, [bySuit](const Card& a, const Card& b) {
        if (bySuit && a.suit != b.suit) return a.suit < b.suit;
        return a.rank < b.rank;
    });
    events_->handRearranged(false);
}

CommandResult GinGame::arrangeHand(const std::vector<int>& order) {
    return run(
        Command::ArrangeHand, "arrangeHand",
        [&] {
            cards::Hand& hand = state_.cards.playerHand;
            // The order must hold exactly the ten values held, compared as sorted lists. A wrong
            // card, a repeat or a wrong length gives NoSuchCard and leaves the hand unchanged.
            std::vector<int> held;
            for (int i = 0; i < 10; ++i) held.push_back(hand[i].value);
            std::vector<int> wanted = order;
            std::sort(held.begin(), held.end());
            std::sort(wanted.begin(), wanted.end());
            if (held != wanted) return Refusal::NoSuchCard;
            // Each slot gets its wanted card by swapping it in from further right. For held 3 8 5
            // and order 5 3 8: swap 3 and 5 to get 5 8 3, then swap 8 and 3 to get 5 3 8.
            for (int i = 0; i < 10; ++i) {
                if (hand[i].value == order[static_cast<size_t>(i)]) continue;
                for (int j = i + 1; j < 10; ++j) {
                    if (hand[j].value != order[static_cast<size_t>(i)]) continue;
                    std::swap(hand[i], hand[j]);
                    break;
                }
            }
            return Refusal::None;
        },
        false);
}

CommandResult GinGame::adjustDeadwood(int step) {
    return run(
        Command::AdjustDeadwood, "adjustDeadwood",
        [&] {
            // Any negative step counts as one down, and zero or any positive step as one up. The
            // change goes to the computer's bank as well as the sheet.
            const int change = step < 0 ? -1 : 1;
            sheet_.deadwoodAdjustment += change;
            rules::addToBank(computerBank, change, "adjustDeadwood");
            events_->scorePanelChanged();
            return Refusal::None;
        },
        false);
}

CommandResult GinGame::undo() {
    return run(
        Command::Undo, "undo",
        [&] {
            // Whether anything can be undone was already decided by undoRefusal in the phase gate.
            takeBack();
            return Refusal::None;
        },
        false);
}

}  // namespace play
