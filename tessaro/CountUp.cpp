/*
 * Plans a count-up: the totals poker::countUp passes, a length capped at kLongestCountUpMs and
 * then scaled, and how far apart its sounds fall.
 */
#include "tessaro/CountUp.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

CountUpPlan planCountUp(int32_t total, const poker::Payout& payout, double stepMs, double scale) {
    CountUpPlan plan;
    poker::countUp(total, payout, [&](int64_t shown) { plan.totals.push_back(static_cast<int32_t>(shown)); });
    const auto steps = static_cast<double>(plan.totals.size());
    const double naturalMs = std::max(0.0, stepMs) * steps;
    plan.milliseconds = std::min(naturalMs, kLongestCountUpMs) * scale;
    if (steps > 0 && plan.milliseconds > 0) {
        const double perStep = plan.milliseconds / steps;
        // At 75 ms per step, 150 / 75 = 2, so every second step sounds; the tiny subtraction keeps
        // an exact 2 from rounding up to 3.
        plan.soundEvery = std::max(1, static_cast<int>(std::ceil(kCountUpSoundGapMs * scale / perStep - 1e-9)));
    }
    return plan;
}

}  // namespace tessaro
