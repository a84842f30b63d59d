#pragma once
// Whole hands played headless through the real engine: the computer plays
// itself, the player's side follows a policy. Used by the gin-analyze tool,
// the match play and by the invariant checks of the tests.
//
// The greedy policy (the default): take the upcard when it lowers the exact
// minimum deadwood, otherwise draw from the Deck; discard the card that
// leaves the lowest minimum, the highest rank on ties; knock when offered;
// accept a tie. Every move goes through the engine's commands. The Expert policy asks the Expert strategy from the
// player's seat; the Classic policy judges the player's cards by the Classic computer's keep values and knocks whenever
// the game offers it.
#include <cstdint>
#include <functional>
#include <memory>

#include "play/GinGame.h"

namespace play {

struct SelfPlayStats {
    long hands = 0;
    long computerKnocks = 0;  // knocks that were not undercut
    long computerGins = 0;
    long computerUndercut = 0;  // the computer knocked and was undercut
    long playerKnocks = 0;
    long playerGins = 0;
    long playerUndercut = 0;
    long ties = 0;
    long stuck = 0;                // hands abandoned after too many turns (should stay 0)
    long long computerPoints = 0;  // what the banks gained over the run
    long long playerPoints = 0;
};

enum class PlayerPolicy { Greedy, Expert, Classic };

class SelfPlay {
public:
    // Seeds the program's random generator: the same seed plays the same hands.
    explicit SelfPlay(uint64_t seed, Variant variant = Variant::Standard);
    // Puts the program's own generator back.
    ~SelfPlay();
    SelfPlay(const SelfPlay&) = delete;
    SelfPlay& operator=(const SelfPlay&) = delete;

    // Plays whole hands; afterStep runs after every action of the player (and
    // the computer's answer that it triggers).
    SelfPlayStats run(long hands, const std::function<void(const GinGame&)>& afterStep = {});

    GinGame& game() { return game_; }
    void setPlayerPolicy(PlayerPolicy policy) { policy_ = policy; }
    // A strategy that plays the Expert policy's turns instead of the Expert
    // (not owned); its own choice says when to knock.
    void setPlayerStrategy(opponent::Strategy* strategy) { playerStrategy_ = strategy; }

private:
    void playerTurn();
    void simpleTurn(bool (*takesUpcard)(const cards::Hand&, const cards::Card&), int (*discard)(const cards::Hand&));
    void expertTurn();
    void recordOutcome(SelfPlayStats& stats, int32_t playerBefore, int32_t computerBefore) const;

    GinGame game_;
    PlayerPolicy policy_ = PlayerPolicy::Greedy;
    std::unique_ptr<opponent::Strategy> expert_;
    opponent::Strategy* playerStrategy_ = nullptr;
};

// The policy's choices, on their own for tests.
bool policyTakesUpcard(const cards::Hand& playerHand, const cards::Card& upcard);
int policyDiscard(const cards::Hand& playerHand);
// The Classic computer's choices for the player's cards: whether it would take
// the upcard, and the slot it would throw once holding eleven.
bool classicTakesUpcard(const cards::Hand& playerHand, const cards::Card& upcard);
int classicDiscard(const cards::Hand& playerHand);

}  // namespace play
