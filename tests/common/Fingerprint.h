#pragma once
// FNV-1a over the values fed in: the tests that pin a behaviour over many
// seeded hands compare one number taken before and after a change.
#include <cstdint>
#include <string>

#include "cards/GinCards.h"

namespace testcards {

struct Fingerprint {
    uint64_t value = 14695981039346656037ull;
    void add(int64_t v) {
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<uint64_t>(v >> (8 * i)) & 0xff;
            value *= 1099511628211ull;
        }
    }
    void add(const std::string& text) {
        for (char c : text) add(c);
    }
    void add(const cards::Card& c) {
        add(c.value);
        add(c.rank);
        add(c.suit);
    }
    template <typename Cards>
    void addAll(const Cards& cards) {
        add(static_cast<int64_t>(std::size(cards)));
        for (const cards::Card& c : cards) add(c);
    }
};

}  // namespace testcards
