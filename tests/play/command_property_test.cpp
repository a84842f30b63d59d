// Thousands of random command sequences through the engine, each command
// picked from the legal-command query, with the invariants checked after
// every one: the 52 cards each in exactly one place, a refused command (one
// outside the legal set) changes nothing, a hand ends with exactly one
// result, and the banks move only by a result (or the player's correction
// of the figure on the panel, which the test counts).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "FakeTable.h"
#include "LogWatch.h"

namespace play {
namespace {

using testing::cardsInPlay;
using testing::FakeTable;
using testing::fullDeck;

// Everything a command could change.
struct Snapshot {
    Phase phase = Phase::Idle;
    std::vector<int> cards;
    int32_t playerBank = 0;
    int32_t computerBank = 0;
    uint64_t serial = 0;
    bool showHide = false;
    int peeks = 0;
    int adjustment = 0;

    static Snapshot of(const GinGame& game) {
        Snapshot s;
        s.phase = game.phase();
        for (const cards::Card& c : game.cards().computerHand) s.cards.push_back(c.value);
        for (const cards::Card& c : game.cards().playerHand) s.cards.push_back(c.value);
        s.cards.push_back(-1);
        for (const cards::Card& c : game.cards().dealDeck) s.cards.push_back(c.value);
        s.cards.push_back(-2);
        for (const cards::Card& c : game.cards().rejectStack) s.cards.push_back(c.value);
        s.playerBank = game.playerBank;
        s.computerBank = game.computerBank;
        s.serial = game.handSerial();
        s.showHide = game.options().computerHandHidden;
        s.peeks = game.peekCount;
        s.adjustment = game.scoreSheet().deadwoodAdjustment;
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

class CommandRun {
public:
    CommandRun(uint64_t seed, Variant variant) : random_(seed) {
        cards::setProgramRandom(std::make_shared<cards::EngineRandom>(seed));
        game_.attachEvents(&table_);
        game_.setVariant(variant);
        game_.options().soundOn = false;
        if (seed % 3 == 0) game_.options().difficulty = Difficulty::Expert;
        // Half the runs wait for the computer's turn as the window does, so a discard may be taken back.
        if (seed % 2 == 0) game_.setTableIssuesComputerTurn(true);
    }
    ~CommandRun() { cards::setProgramRandom(nullptr); }

    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    CommandResult give(Command command) {
        switch (command) {
            case Command::NewHand: return game_.newHand();
            case Command::DrawFromDeck: return game_.drawFromDeck();
            case Command::TakeUpcard: return game_.takeUpcard();
            case Command::Discard: return game_.discard(pick(cards::kHandSlots));
            case Command::Knock: return game_.knock();
            case Command::AcceptKnockOffer: return game_.acceptKnockOffer();
            case Command::AnswerQuestion: return game_.answerQuestion(pick(2) == 0);
            case Command::SortByRank: return game_.sortByRank();
            case Command::SortBySuit: return game_.sortBySuit();
            case Command::ArrangeHand: {
                std::vector<int> order;
                for (int i = 0; i < 10; ++i) order.push_back(game_.cards().playerHand[i].value);
                std::shuffle(order.begin(), order.end(), random_);
                return game_.arrangeHand(order);
            }
            case Command::ToggleComputerHand: return game_.toggleComputerHand();
            case Command::Peek: return game_.peek();
            case Command::AdjustDeadwood: return game_.adjustDeadwood(pick(2) == 0 ? -1 : 1);
            case Command::Undo: return game_.undo();
            case Command::ComputerTurn: return game_.playComputerTurn();
        }
        return {};
    }

    // One step: mostly a legal command, now and then one the phase refuses.
    void step() {
        const std::vector<Command> legal = game_.legalCommands();
        ASSERT_FALSE(legal.empty()) << phaseName(game_.phase());
        std::vector<Command> refused;
        for (Command c : allCommands()) {
            if (std::find(legal.begin(), legal.end(), c) == legal.end()) refused.push_back(c);
        }
        if (!refused.empty() && pick(5) == 0) {
            const Command command = refused[static_cast<size_t>(pick(static_cast<int>(refused.size())))];
            const Snapshot before = Snapshot::of(game_);
            const size_t results = table_.results.size();
            EXPECT_FALSE(give(command)) << commandName(command) << " in " << phaseName(before.phase);
            EXPECT_TRUE(Snapshot::of(game_) == before) << commandName(command) << " changed the game";
            EXPECT_EQ(table_.results.size(), results);
            return;
        }
        // Show Hand switches scoring off for the hand: a rare choice.
        Command command = legal[static_cast<size_t>(pick(static_cast<int>(legal.size())))];
        if (command == Command::ToggleComputerHand && pick(4) != 0) command = legal.front();
        const Snapshot before = Snapshot::of(game_);
        const size_t results = table_.results.size();
        const uint64_t serial = game_.handSerial();
        const CommandResult result = give(command);
        check(command, result, before, results, serial);
    }

    void check(Command command, CommandResult result, const Snapshot& before, size_t resultsBefore,
               uint64_t serialBefore) {
        const GinGame& g = game_;
        // The results of this command, put down to the hand they ended.
        long long playerChange = 0;
        long long computerChange = 0;
        for (size_t i = resultsBefore; i < table_.results.size(); ++i) {
            const rules::HandResult& r = table_.results[i];
            playerChange += r.playerBankChange;
            computerChange += r.computerBankChange;
            // A tie accepted ends the old hand just before the new one is dealt.
            const uint64_t hand =
                i + 1 == table_.results.size() && g.phase() == Phase::HandOver ? g.handSerial() : serialBefore;
            ++resultsOf_[hand];
        }
        if (command == Command::AdjustDeadwood && result) computerChange += g.computerBank - before.computerBank;
        EXPECT_EQ(g.playerBank - before.playerBank, playerChange) << commandName(command);
        EXPECT_EQ(g.computerBank - before.computerBank, computerChange) << commandName(command);

        // Every card in exactly one place; eleven cards that all meld stay with the computer.
        const bool elevenCardGin = g.phase() == Phase::HandOver && g.lastResult() &&
                                   g.lastResult()->knocker == rules::Side::Computer &&
                                   g.lastResult()->end == rules::HandEnd::Gin;
        if (g.phase() != Phase::Idle) {
            const bool placed = cardsInPlay(g) == fullDeck() || (elevenCardGin && cardsInPlay(g, true) == fullDeck());
            ASSERT_TRUE(placed) << commandName(command) << " in " << phaseName(before.phase);
        }
        // A hand ends once: over exactly when its one result is out.
        for (const auto& [hand, count] : resultsOf_) ASSERT_LE(count, 1) << "hand " << hand;
        const bool over = g.phase() == Phase::HandOver;
        EXPECT_EQ(resultsOf_[g.handSerial()] == 1, over) << commandName(command) << " now " << phaseName(g.phase());
        ++steps_;
    }

    GinGame game_;
    FakeTable table_;
    std::mt19937_64 random_;
    std::map<uint64_t, int> resultsOf_;
    long steps_ = 0;
};

TEST(CommandPropertyTest, RandomLegalCommandsKeepTheInvariants) {
    testing::LogWatch log("engine-property-");
    long hands = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        CommandRun run(seed, static_cast<Variant>(seed % 3));
        for (int i = 0; i < 2500 && !::testing::Test::HasFatalFailure(); ++i) run.step();
        hands += static_cast<long>(run.game_.handSerial());
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(hands, 500);
    EXPECT_EQ(log.logged(), "");
}

}  // namespace
}  // namespace play
