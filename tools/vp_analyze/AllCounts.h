#pragma once
// vp-analyze --all: every five-card hand classified before and after the draw.
#include <ostream>

namespace vpanalyze {

int reportAllCounts(std::ostream& out);

}  // namespace vpanalyze
