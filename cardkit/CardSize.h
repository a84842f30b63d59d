#pragma once
// The size a card is drawn at on the gin table and in the built-in pictures.

namespace cardkit {

inline constexpr int kCardWidth = 118;   // cWidth
inline constexpr int kCardHeight = 159;  // cHeight

}  // namespace cardkit
