#pragma once
// The program icons of the desktop entries.
#include <QImage>

namespace assets {

inline constexpr int kIconSizes[] = {48, 64, 128, 256};

// Gin rummy: two aces fanned on green felt.
QImage vellacardIcon(int size);
// Video poker: a fan of five cards on a deep red table.
QImage tessaroIcon(int size);

}  // namespace assets
