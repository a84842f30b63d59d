#pragma once
// How a payout's count-up is shown: every total the credit counter passes,
// how long it runs and which steps sound. However many steps a payout has,
// the count-up ends within its longest time, and its sounds keep a gap that
// lets each one be heard.
#include <cstdint>
#include <vector>

#include "poker/PayTable.h"

namespace tessaro {

// The longest count-up, in the window's unscaled milliseconds.
inline constexpr double kLongestCountUpMs = 3000;
// The least time between two of its sounds.
inline constexpr double kCountUpSoundGapMs = 150;

struct CountUpPlan {
    std::vector<int32_t> totals;  // shown one after another, the last one the new total
    double milliseconds = 0;      // from the first total to the end
    int soundEvery = 1;           // the steps 0, soundEvery, 2 x soundEvery, ... sound
    bool soundsAt(int step) const { return step % soundEvery == 0; }
};

// `stepMs` is the pause after each step at the window's pace; `scale` scales
// every time of the plan, the limits included (0 makes it instant).
CountUpPlan planCountUp(int32_t total, const poker::Payout& payout, double stepMs, double scale);

}  // namespace tessaro
