/*
 * Ignores SIGXFSZ for the whole process, so an oversized write returns EFBIG instead.
 */
#include "diag/FileSizeSignal.h"

#include <csignal>

namespace diag {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace diag
