// What a side is known to hold follows the order of its takes and throws.
#include <gtest/gtest.h>

#include "opponent/CardMemory.h"

namespace opponent {
namespace {

// Each case replays its steps on the Player's side: a take adds the card, a throw removes it, and
// a pass changes nothing. For example, Take 5, Throw 5, Take 5 leaves only bit 5 set, and the
// Computer's side stays empty.
TEST(CardMemoryTest, KnownCardsFollowTheOrderOfTakesAndThrows) {
    enum Step { Take, Throw, Pass };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, int>> steps;
        CardMask known;
    };
    const Case cases[] = {
        {"taken", {{Take, 5}}, bitOf(5)},
        {"taken then thrown", {{Take, 5}, {Throw, 5}}, 0},
        {"taken, thrown and taken again", {{Take, 5}, {Throw, 5}, {Take, 5}}, bitOf(5)},
        {"thrown from the deal, then taken back", {{Throw, 7}, {Take, 7}}, bitOf(7)},
        {"a pass says nothing of what is held", {{Take, 5}, {Pass, 9}}, bitOf(5)},
        {"two takes, one thrown", {{Take, 5}, {Take, 6}, {Throw, 5}}, bitOf(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardMemory memory;
        for (const auto& [step, card] : c.steps) {
            if (step == Take) memory.took(Seat::Player, card);
            if (step == Throw) memory.discarded(Seat::Player, card);
            if (step == Pass) memory.passed(Seat::Player, card);
        }
        EXPECT_EQ(memory.of(Seat::Player).known(), c.known);
        EXPECT_EQ(memory.of(Seat::Computer).known(), 0u);
        // The history records passes too, one entry per step, in call order.
        ASSERT_EQ(memory.history().size(), c.steps.size());
        for (size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(memory.history()[i].card, c.steps[i].second);
    }
}

// The history keeps both seats' steps interleaved in call order, and clear empties it and resets
// the Player's taken mask to zero.
TEST(CardMemoryTest, HistoryKeepsBothSidesInTheirOrderUntilCleared) {
    CardMemory memory;
    memory.passed(Seat::Computer, 3);
    memory.took(Seat::Player, 3);
    memory.discarded(Seat::Player, 12);
    const std::vector<Shown> expected = {{Seat::Computer, Shown::Kind::Passed, 3},
                                         {Seat::Player, Shown::Kind::Took, 3},
                                         {Seat::Player, Shown::Kind::Threw, 12}};
    EXPECT_EQ(memory.history(), expected);
    memory.clear();
    EXPECT_TRUE(memory.history().empty());
    EXPECT_EQ(memory.of(Seat::Player).taken, 0u);
}

}  // namespace
}  // namespace opponent
