// vp-analyze: one mode per first argument.
#include <iostream>
#include <string>
#include <vector>

#include "AllCounts.h"
#include "ExactAnalysis.h"
#include "HandReport.h"
#include "StrategyReport.h"

namespace {

// Writes the usage text to out, which is stdout when help is asked for and stderr on misuse.
void usage(std::ostream& out) {
    out << "usage: vp-analyze CARD CARD CARD CARD CARD   category before and after the draw,\n"
           "                                               and the cards the best play keeps\n"
           "       vp-analyze --all                       count every hand per category\n"
           "       vp-analyze --holds CARD x5             the exact value of all 32 holds, best first,\n"
           "                                               marking the ones the strategy list accepts\n"
           "       vp-analyze --game                      optimal and strategy-list play over every deal\n"
           "       vp-analyze --strategy [--short]        the game's generated strategy list and its return\n"
           "       --holds, --game and --strategy take --paytable NAME (default job-9-6) or\n"
           "       --paytable-file FILE, and --coins 1-5 (default 5; --strategy is at 5 coins);\n"
           "       the written strategy list belongs to job-9-6 at 5 coins\n"
           "cards: 0-51, or rank A23456789TJQK (or 10) and suit H S D C, e.g. AS KS QS JS TS\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    // argv[0] is dropped, so args[0] is the mode word or the first card.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments the usage goes to stderr with exit code 2; when help is asked for, it goes
    // to stdout with exit code 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        usage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--all") return vpanalyze::reportAllCounts(std::cout);
    if (args[0] == "--holds" || args[0] == "--game" || args[0] == "--strategy") {
        // Game options are read from the words after the mode, and whatever they don't claim stays
        // in choice->rest for the mode to check.
        auto choice = vpanalyze::readGameChoice({args.begin() + 1, args.end()}, std::cerr);
        if (!choice) return 2;
        if (args[0] == "--game") return vpanalyze::reportWholeGame(*choice, std::cout, std::cerr);
        if (args[0] == "--strategy") return vpanalyze::reportStrategy(*choice, std::cout, std::cerr);
        // Only --holds splits its leftover words at blanks and commas, so five cards may come as
        // one quoted word; --game and --strategy see the words as typed.
        choice->rest = vpanalyze::splitCardWords(choice->rest);
        return vpanalyze::reportHolds(*choice, std::cout, std::cerr);
    }
    // Any other word starting with -- is an unknown option, while anything else is read as the
    // five cards of the default mode.
    if (args[0].starts_with("--")) {
        std::cerr << "vp-analyze: unknown option " << args[0] << '\n';
        usage(std::cerr);
        return 2;
    }
    return vpanalyze::reportHand(vpanalyze::splitCardWords(args), std::cout, std::cerr);
}
