#pragma once
// The names of the rule variants and the computer opponents, as the settings,
// the statistics file, the dialogs and the tools write and read them. The
// only place that pairs these enums with text.
#include <array>
#include <optional>
#include <string_view>

#include "play/GinOptions.h"

namespace play {

// In the order the dialogs list them; the first difficulty is the default.
inline constexpr std::array<Variant, 3> kVariants = {Variant::Simple, Variant::Standard, Variant::Oklahoma};
inline constexpr std::array<Difficulty, 3> kDifficulties = {Difficulty::Classic, Difficulty::Expert,
                                                            Difficulty::Master};

// "Simple", "Standard", "Oklahoma".
const char* variantName(Variant variant);
// "Classic", "Expert", "Master".
const char* difficultyName(Difficulty difficulty);
// The names above, in any case; nothing for any other text.
std::optional<Variant> variantNamed(std::string_view name);
std::optional<Difficulty> difficultyNamed(std::string_view name);

}  // namespace play
