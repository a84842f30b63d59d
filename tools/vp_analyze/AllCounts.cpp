/*
 * Classifies every five-card hand twice through the census, once as dealt and once as finished. It
 * prints one row per category and a total row. It returns 0 only when both totals equal kAllHands,
 * and 1 otherwise.
 */
#include "AllCounts.h"

#include <iomanip>

#include "poker/Census.h"

namespace vpanalyze {

int reportAllCounts(std::ostream& out) {
    const poker::CategoryCounts dealt = poker::categoryCensus(false);
    const poker::CategoryCounts finished = poker::categoryCensus(true);
    out << std::left << std::setw(4) << "No." << std::setw(26) << "Category" << std::right << std::setw(12) << "Dealt"
        << std::setw(12) << "Finished" << '\n';
    int64_t dealtSum = 0;
    int64_t finishedSum = 0;
    // Categories are numbered from 1, so c runs from 1 through kCategoryCount and indexes the
    // census counts directly by category.
    for (int c = 1; c <= poker::kCategoryCount; ++c) {
        out << std::left << std::setw(4) << c << std::setw(26) << poker::categoryCaption(c) << std::right
            << std::setw(12) << dealt[c] << std::setw(12) << finished[c] << '\n';
        dealtSum += dealt[c];
        finishedSum += finished[c];
    }
    out << std::left << std::setw(30) << "All hands" << std::right << std::setw(12) << dealtSum << std::setw(12)
        << finishedSum << '\n';
    return dealtSum == poker::kAllHands && finishedSum == poker::kAllHands ? 0 : 1;
}

}  // namespace vpanalyze
