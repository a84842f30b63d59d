#pragma once
// Which sound file the gin table plays for each of the engine's sound facts.
// Some moments pick among several sounds; the picks draw on a stream of the
// table's own, never on the one that shuffles, so nothing heard changes a
// later deal.
#include <cstdint>
#include <string>

#include "cards/Random.h"
#include "play/GameEvents.h"

namespace table {

class GinSounds {
public:
    explicit GinSounds(uint64_t seed = 1) : random_(seed) {}

    // The file of the program folder to play; empty for none. A computer's
    // win also picks the sound its next undercut will play.
    std::string fileFor(play::Sound sound);
    // The computer's hand was peeked at: now and then a sound goes with it.
    std::string peekFile();
    // The sound the computer's next undercut plays (none before its first win).
    std::string undercutFile;

private:
    cards::EngineRandom random_;
};

}  // namespace table
