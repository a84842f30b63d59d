// gin-analyze: looks at gin rummy hands the way the game does.
//
//   gin-analyze AS 2S 3S 7H 7D 7C KS KD KC 9H [5D]    one hand (texts or numbers 0-51)
//   gin-analyze --limit 7 ...                         knock limit for the hand (default 10)
//   gin-analyze --selfplay N --seed S [--variant simple|standard|oklahoma]
//   gin-analyze --compare N --seed S
//   gin-analyze --match A B --hands N --seed S [--variant ...] [--json]
//                A, B: classic, expert, greedy, master (master-noinfer, master-nolook)
//   gin-analyze --settle "KNOCKER CARDS" "DEFENDER CARDS" [--json]
//   gin-analyze --advise "CARDS" [--mine-thrown "CARDS"] [--their-thrown "CARDS"]
//               [--their-taken "CARDS"] [--their-passed "CARDS"] [--mine-passed "CARDS"] [--limit N] [--json]
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/gin_analyze/Advice.h"
#include "tools/gin_analyze/Analysis.h"
#include "tools/gin_analyze/Arguments.h"

namespace {

void usage() {
    std::cerr << "usage: gin-analyze [--limit N] CARD...   (10 or 11 cards: AS 2S TD ... or 0-51)\n"
                 "       gin-analyze --selfplay N --seed S [--variant simple|standard|oklahoma]\n"
                 "       gin-analyze --compare N --seed S\n"
                 "       gin-analyze --settle \"KNOCKER (10 or 11 cards)\" \"DEFENDER (10 cards)\" [--json]\n"
                 "       gin-analyze --advise \"10 or 11 CARDS\" [--mine-thrown \"CARDS\"] [--their-thrown \"CARDS\"]\n"
                 "                   [--their-taken \"CARDS\"] [--their-passed \"CARDS\"] [--mine-passed \"CARDS\"]\n"
                 "                   [--limit N] [--json]\n"
                 "                   (the Master's advice; each list in the order the cards went)\n"
                 "       gin-analyze --match A B --hands N --seed S [--variant simple|standard|oklahoma] [--json]\n"
                 "                   (A and B each classic, expert, greedy or master;\n"
                 "                    master-noinfer and master-nolook leave out a part of the Master)\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        usage();
        return 2;
    }
    const auto read = gin_analyze::readArguments(args);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        std::cerr << "gin-analyze: " << *reason << '\n';
        return 2;
    }
    const gin_analyze::Request& r = std::get<gin_analyze::Request>(read);
    switch (r.mode) {
        case gin_analyze::Mode::Match:
            gin_analyze::match(r.a, r.b, r.hands, r.seed, r.variant, r.json, std::cout);
            break;
        case gin_analyze::Mode::Settle: gin_analyze::settle(r.hand, r.defender, r.json, std::cout); break;
        case gin_analyze::Mode::Advise: gin_analyze::advise(r, std::cout); break;
        case gin_analyze::Mode::SelfPlay: gin_analyze::selfPlay(r.hands, r.seed, r.variant, std::cout); break;
        case gin_analyze::Mode::Compare: gin_analyze::compare(r.hands, r.seed, std::cout); break;
        case gin_analyze::Mode::Hand: gin_analyze::describeHand(r.hand, r.knockLimit, std::cout); break;
    }
    return 0;
}
