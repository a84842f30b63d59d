// The Classic computer's play over many seeded hands must keep giving exactly
// the results recorded here: every move of both sides, the order of the
// computer's hand after each step (the table shows it), the status line and
// every settled hand. Moving the Classic's decisions to another place must
// not change a single one of them. (Recorded again once the sounds stopped
// drawing on the shuffle's stream, which changes the later deals, and again
// once a tie carried both sides' deadwood and said so on the status line, and
// the player's gin after a draw waited for the throw.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "play/SelfPlay.h"
#include "table/GinTexts.h"
#include "tests/common/Fingerprint.h"

namespace play {
namespace {

using testcards::Fingerprint;

void addResult(Fingerprint& fp, const rules::HandResult& r) {
    fp.add(static_cast<int>(r.end));
    fp.add(static_cast<int>(r.knocker));
    fp.add(static_cast<int>(r.winner));
    fp.add(r.points);
    fp.add(r.knockerDeadwood);
    fp.add(r.defenderDeadwood);
    fp.add(r.playerBankChange);
    fp.add(r.computerBankChange);
}

void addStep(Fingerprint& fp, const GinGame& game) {
    fp.add(static_cast<int>(game.phase()));
    for (const cards::Card& c : game.cards().computerHand) fp.add(c.value);
    for (const cards::Card& c : game.cards().playerHand) fp.add(c.value);
    fp.add(table::statusText(game.status()));
}

uint64_t fingerprintOf(Variant variant, PlayerPolicy policy, uint64_t seed, long hands) {
    SelfPlay play(seed, variant);
    play.setPlayerPolicy(policy);
    Fingerprint fp;
    play.game().setResultListener([&](const rules::HandResult& r) {
        addResult(fp, r);
        for (const MoveRecord& move : play.game().moves()) {
            fp.add(static_cast<int>(move.seat));
            fp.add(static_cast<int>(move.kind));
            fp.add(move.card);
        }
    });
    play.run(hands, [&](const GinGame& game) { addStep(fp, game); });
    fp.add(play.game().playerBank);
    fp.add(play.game().computerBank);
    return fp.value;
}

TEST(ClassicFingerprintTest, SeededHandsPlayAsRecorded) {
    struct Case {
        Variant variant;
        PlayerPolicy policy;
        uint64_t seed;
        uint64_t expected;
    };
    const Case cases[] = {
        {Variant::Standard, PlayerPolicy::Greedy, 11, 6474939476060640850ull},
        {Variant::Standard, PlayerPolicy::Classic, 12, 2192843466380293180ull},
        {Variant::Simple, PlayerPolicy::Greedy, 13, 8767785326031269819ull},
        {Variant::Oklahoma, PlayerPolicy::Greedy, 14, 10829011183115175650ull},
        {Variant::Oklahoma, PlayerPolicy::Classic, 15, 11148440472544151596ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << static_cast<int>(c.variant) << " seed " << c.seed);
        EXPECT_EQ(fingerprintOf(c.variant, c.policy, c.seed, 400), c.expected);
    }
}

}  // namespace
}  // namespace play
