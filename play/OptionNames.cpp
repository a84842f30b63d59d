/*
 * Maps the variant and difficulty enums to their names and back. The reverse lookup walks
 * kVariants or kDifficulties and compares each name without regard to case. Because each direction
 * goes through the same single name function, the two stay paired.
 */
#include "play/OptionNames.h"

#include <algorithm>
#include <cctype>

namespace play {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The lengths must match first. Then each pair of characters is compared through unsigned
    // char, so tolower never receives a negative value.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <typename Enum, size_t N>
std::optional<Enum> named(const std::array<Enum, N>& all, const char* (*nameOf)(Enum), std::string_view name) {
    for (Enum each : all) {
        // The first enum value whose name matches is returned; no match gives nullopt.
        if (sameIgnoringCase(nameOf(each), name)) return each;
    }
    return std::nullopt;
}

}  // namespace

const char* variantName(Variant variant) {
    switch (variant) {
        case Variant::Simple: return "Simple";
        case Variant::Standard: return "Standard";
        case Variant::Oklahoma: return "Oklahoma";
    }
    // Reached only for a value outside the listed cases, which falls back to the first name.
    return "Simple";
}

const char* difficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Classic: return "Classic";
        case Difficulty::Expert: return "Expert";
        case Difficulty::Master: return "Master";
    }
    return "Classic";
}

std::optional<Variant> variantNamed(std::string_view name) { return named(kVariants, variantName, name); }

std::optional<Difficulty> difficultyNamed(std::string_view name) { return named(kDifficulties, difficultyName, name); }

}  // namespace play
