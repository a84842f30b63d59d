/*
 * Prints the strategy list generated for the chosen game, one text line per row. After it come the
 * optimal return and the list's return, both to six decimals, and then the number of lines. The
 * only extra word accepted is --short.
 */
#include "StrategyReport.h"

#include <cstdio>

#include "tutor/StrategyGenerator.h"
#include "tutor/StrategyList.h"

namespace vpanalyze {
namespace {

std::string sixDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

}  // namespace

int reportStrategy(const GameChoice& choice, std::ostream& out, std::ostream& err) {
    bool shortList = false;
    // Any word other than --short ends the mode with exit code 2, and --short given more than once
    // still just picks the short list.
    for (const std::string& word : choice.rest) {
        if (word != "--short") {
            err << "vp-analyze: --strategy takes --paytable NAME, --paytable-file FILE and --short, not " << word
                << '\n';
            return 2;
        }
        shortList = true;
    }
    const tutor::StrategyList list = tutor::generateStrategyList(choice.game, shortList);
    for (const tutor::StrategyLine& line : list.lines) out << line.text << '\n';
    out << "Optimal " << sixDecimals(list.optimalReturn) << '\n';
    out << "List " << sixDecimals(list.listReturn) << '\n';
    out << "Lines " << list.lines.size() << '\n';
    return 0;
}

}  // namespace vpanalyze
