/*
 * Maps the engine's sound facts to wav paths, drawing every random pick from the table's own
 * stream.
 */
#include "table/GinSounds.h"

namespace table {

namespace {

constexpr const char* kDealSound = "wavs/deal.wav";
constexpr const char* kDropSound = "wavs/drop.wav";
constexpr const char* kPeekSound = "wavs/peek.wav";
constexpr const char* kUndercutSounds[] = {"wavs/ohdear.wav", "wavs/doh.wav", kPeekSound};

}  // namespace

std::string GinSounds::fileFor(play::Sound sound) {
    switch (sound) {
        case play::Sound::Draw: return kDealSound;
        case play::Sound::Throw: return kDropSound;
        case play::Sound::PlayerWins: return "wavs/pokerwin1.wav";
        case play::Sound::Undercut: return undercutFile;
        case play::Sound::ComputerWins:
            // One win in ten is lamented at length.
            undercutFile = kUndercutSounds[random_.below(3)];
            if (random_.below(10) + 1 == 7) return random_.below(2) == 0 ? "wavs/lost1.wav" : "wavs/lost2.wav";
            return "wavs/wrong.wav";
    }
    return {};
}

// One peek in five, on average, gets a sound.
std::string GinSounds::peekFile() { return random_.below(5) + 1 == 3 ? kPeekSound : std::string(); }

}  // namespace table
