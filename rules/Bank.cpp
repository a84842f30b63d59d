/*
 * Adds in 64-bit arithmetic and rejects any sum outside int32_t, logging error 6 instead of
 * wrapping: bank 2147483600 plus 100 gives false and leaves the bank unchanged.
 */
#include "rules/Bank.h"

#include <limits>

#include "diag/ErrorLog.h"

namespace rules {

namespace {
constexpr int16_t kOverflow = 6;
}

bool addToBank(int32_t& bank, long long change, const char* procedure) {
    const long long sum = static_cast<long long>(bank) + change;
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) {
        diag::SaveError("frmMain", procedure, kOverflow, "Overflow", "Vellacard");
        return false;
    }
    bank = static_cast<int32_t>(sum);
    return true;
}

}  // namespace rules
