#pragma once
// Inside the game engine only: the error tail every procedure of the game
// shares, and the bookkeeping that lets a procedure suspended in a wait give
// up when a newer hand has taken over the table.
#include <utility>

#include "cards/Superseded.h"
#include "diag/ErrorTail.h"
#include "play/GinGame.h"

namespace play::detail {

inline constexpr const char* kModule = "frmMain";
inline constexpr const char* kDealSound = "wavs/deal.wav";
inline constexpr const char* kDropSound = "wavs/drop.wav";

inline std::string number(long long value) { return std::to_string(value); }

}  // namespace play::detail

namespace play {

// Marks the hand a command from the table belongs to, and restores the outer
// command's hand when a command ran inside another one's wait.
class GinGame::EntryScope {
public:
    explicit EntryScope(GinGame& game) : game_(game), saved_(game.expectedSerial_) {
        game.expectedSerial_ = game.handSerial_;
        ++game.commandDepth_;
    }
    ~EntryScope() {
        game_.expectedSerial_ = saved_;
        --game_.commandDepth_;
    }
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;

private:
    GinGame& game_;
    uint64_t saved_;
};

// Marks the player's action as running for the hand it belongs to.
class GinGame::PlayerActionScope {
public:
    explicit PlayerActionScope(GinGame& game)
        : game_(game), savedActing_(game.playerActing_), savedSerial_(game.playerActingSerial_) {
        game.playerActing_ = true;
        game.playerActingSerial_ = game.handSerial_;
    }
    ~PlayerActionScope() {
        game_.playerActing_ = savedActing_;
        game_.playerActingSerial_ = savedSerial_;
    }
    PlayerActionScope(const PlayerActionScope&) = delete;
    PlayerActionScope& operator=(const PlayerActionScope&) = delete;

private:
    GinGame& game_;
    bool savedActing_;
    uint64_t savedSerial_;
};

inline bool GinGame::playerActionRunning() const { return playerActing_ && playerActingSerial_ == handSerial_; }

template <typename Body>
void GinGame::playerCommand(const char* name, Body&& body, bool showError) {
    if (playerActionRunning()) return;
    PlayerActionScope acting(*this);
    command(name, std::forward<Body>(body), showError);
}

template <typename Body>
void GinGame::procedure(const char* name, Body&& body, bool showError) {
    // Called straight from outside (a step of the hand run on its own): it is
    // a command of its own, and gives up quietly like one.
    if (commandDepth_ == 0) {
        command(name, std::forward<Body>(body), showError);
        return;
    }
    bool superseded = false;
    diag::guarded(
        detail::kModule, name,
        [&] {
            try {
                body();
            } catch (const cards::Superseded&) {
                superseded = true;
            }
        },
        showError ? diag::Report::Show : diag::Report::Save);
    if (superseded) throw cards::Superseded();
}

template <typename Body>
void GinGame::command(const char* name, Body&& body, bool showError) {
    if (closing_) return;
    EntryScope scope(*this);
    try {
        procedure(name, std::forward<Body>(body), showError);
    } catch (const cards::Superseded&) {
        // A newer hand (or the closing window) took over while this command
        // waited; it leaves quietly without touching the new hand.
    }
}
}  // namespace play
