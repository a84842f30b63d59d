#pragma once
// The running point totals are 32-bit: a change that would carry a bank past
// the limit leaves it as it is and logs an overflow (error 6).
#include <cstdint>

namespace rules {

// Adds the change to the bank; false (and a logged overflow under the
// procedure's name) when the sum does not fit.
bool addToBank(int32_t& bank, long long change, const char* procedure);

}  // namespace rules
