#pragma once
// A wait lets events through, and meanwhile a newer hand or round may begin
// or the window may close. The procedure that waited then gives up quietly:
// it throws Superseded, which unwinds to the command that started it and is
// dropped there without a message.
#include <cstdint>
#include <stdexcept>

namespace cards {

struct Superseded : std::runtime_error {
    Superseded() : std::runtime_error("a newer hand took over or the window is closing") {}
};

// Hands (or rounds) are numbered; a procedure remembers the number it belongs
// to and gives up once another one is current.
inline void throwIfSuperseded(uint64_t current, uint64_t expected) {
    if (current != expected) throw Superseded();
}

}  // namespace cards
