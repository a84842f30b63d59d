// gin-analyze: looks at gin rummy hands the way the game does.
//
//   gin-analyze AS 2S 3S 7H 7D 7C KS KD KC 9H [5D]    one hand (texts or numbers 0-51)
//   gin-analyze --limit 7 ...                         knock limit for the hand (default 10)
//   gin-analyze --selfplay N --seed S [--variant simple|standard|oklahoma]
//   gin-analyze --compare N --seed S
//   gin-analyze --match A B --hands N --seed S [--variant ...] [--json]
//                A, B: classic, expert, greedy, master (master-noinfer, master-nolook)
//   gin-analyze --settle "KNOCKER CARDS" "DEFENDER CARDS" [--json]
#include <bit>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "play/OptionNames.h"
#include "rules/ExactSolver.h"
#include "tools/gin_analyze/Analysis.h"

namespace {

int usage() {
    std::cerr << "usage: gin-analyze [--limit N] CARD...   (10 or 11 cards: AS 2S TD ... or 0-51)\n"
                 "       gin-analyze --selfplay N --seed S [--variant simple|standard|oklahoma]\n"
                 "       gin-analyze --compare N --seed S\n"
                 "       gin-analyze --settle \"KNOCKER (10 or 11 cards)\" \"DEFENDER (10 cards)\" [--json]\n"
                 "       gin-analyze --match A B --hands N --seed S [--variant simple|standard|oklahoma] [--json]\n"
                 "                   (A and B each classic, expert, greedy or master;\n"
                 "                    master-noinfer and master-nolook leave out a part of the Master)\n";
    return 2;
}

bool number(const std::string& text, long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0' && value >= 0;
}

bool distinct(const std::vector<cards::Card>& cards) {
    return std::popcount(rules::cardMask(cards)) == static_cast<int>(cards.size());
}

int settleMode(const std::string& knockerText, const std::string& defenderText, bool json) {
    const auto knocker = cards::parseCards(knockerText);
    const auto defender = cards::parseCards(defenderText);
    if (!knocker || !defender || knocker->size() < 10 || knocker->size() > 11 || defender->size() != 10) {
        return usage();
    }
    std::vector<cards::Card> both = *knocker;
    both.insert(both.end(), defender->begin(), defender->end());
    if (!distinct(both)) {
        std::cerr << "gin-analyze: a card appears twice\n";
        return 2;
    }
    gin_analyze::settle(*knocker, *defender, json, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    long long selfplay = -1, comparing = -1, seed = 1, limit = 10, hands = 1000;
    std::optional<play::Contender> matchA, matchB;
    bool matching = false, json = false;
    play::Variant variant = play::Variant::Standard;
    std::string cardText;
    std::vector<std::string> settling;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--selfplay" && hasValue) {
            if (!number(args[++i], selfplay)) return usage();
        } else if (a == "--compare" && hasValue) {
            if (!number(args[++i], comparing)) return usage();
        } else if (a == "--match" && i + 2 < args.size()) {
            matching = true;
            matchA = play::contenderNamed(args[++i]);
            matchB = play::contenderNamed(args[++i]);
            if (!matchA || !matchB) return usage();
        } else if (a == "--hands" && hasValue) {
            if (!number(args[++i], hands)) return usage();
        } else if (a == "--seed" && hasValue) {
            if (!number(args[++i], seed)) return usage();
        } else if (a == "--settle" && i + 2 < args.size()) {
            settling = {args[i + 1], args[i + 2]};
            i += 2;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--limit" && hasValue) {
            if (!number(args[++i], limit)) return usage();
        } else if (a == "--variant" && hasValue) {
            const std::optional<play::Variant> named = play::variantNamed(args[++i]);
            if (!named) return usage();
            variant = *named;
        } else if (a.rfind("--", 0) == 0) {
            return usage();
        } else {
            cardText += a + " ";
        }
    }
    if (matching) {
        gin_analyze::match(*matchA, *matchB, static_cast<long>(hands), static_cast<uint64_t>(seed), variant, json,
                           std::cout);
        return 0;
    }
    if (!settling.empty()) return settleMode(settling[0], settling[1], json);
    if (selfplay >= 0) {
        gin_analyze::selfPlay(static_cast<long>(selfplay), static_cast<uint64_t>(seed), variant, std::cout);
        return 0;
    }
    if (comparing >= 0) {
        gin_analyze::compare(static_cast<long>(comparing), static_cast<uint64_t>(seed), std::cout);
        return 0;
    }
    const auto hand = cards::parseCards(cardText);
    if (!hand || hand->size() < 3 || hand->size() > 11) return usage();
    if (rules::cardMask(*hand) == 0 || std::popcount(rules::cardMask(*hand)) != static_cast<int>(hand->size())) {
        std::cerr << "gin-analyze: a card appears twice\n";
        return 2;
    }
    gin_analyze::describeHand(*hand, static_cast<int>(limit), std::cout);
    return 0;
}
