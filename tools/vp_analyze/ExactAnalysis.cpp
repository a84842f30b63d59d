/*
 * Carries out the --holds and --game modes: it reads five distinct dealt cards and ranks all 32
 * holds by exact value, or it analyzes every deal of the chosen game. Each mode branches on
 * isListGame. In jacks or better 9/6 at maximum coins, the list-aware analysis also shows which
 * holds the written strategy list accepts. Otherwise only the optimal values for the chosen pay
 * table and coin count are printed. Whole-game runs use two threads and report wall and processor
 * time. Both entry points return 0 on success and 2 on bad input.
 */
#include "ExactAnalysis.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "poker/Category.h"
#include "poker/EvaluatePokerHand.h"
#include "poker/Games.h"
#include "poker/PokerHand.h"
#include "poker/analysis/GameAnalysis.h"
#include "poker/analysis/GameTables.h"
#include "poker/analysis/ListJudgement.h"

namespace vpanalyze {
namespace {

namespace an = poker::analysis;

// Formats printf-style into a 256-byte buffer, and snprintf always terminates within it, so output
// longer than 255 characters is cut off rather than overrunning.
std::string format(const char* pattern, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

// Bit i of mask means slot i of dealt is held, and held cards are listed in slot order, separated
// by a space. For example, mask 0b00101 gives the texts of dealt[0] and dealt[2], while mask 0 is
// the hold that throws all five away.
std::string holdText(const std::array<int, 5>& dealt, unsigned mask) {
    if (mask == 0) return "(draw five)";
    std::string text;
    for (int slot = 0; slot < 5; ++slot) {
        if (!(mask & (1u << slot))) continue;
        if (!text.empty()) text += ' ';
        text += cards::cardValueText(dealt[slot]);
    }
    return text;
}

// The five cards of `words`, or nothing after saying what is wrong.
std::optional<std::array<int, 5>> readDeal(const std::vector<std::string>& words, std::ostream& err) {
    if (words.size() != 5) {
        err << "vp-analyze: --holds needs five cards, for instance: vp-analyze --holds AS KS QS JS TS\n";
        return std::nullopt;
    }
    std::array<int, 5> dealt{};
    std::set<int> seen;
    for (size_t i = 0; i < 5; ++i) {
        const auto card = cards::parseCardValue(words[i]);
        if (!card) {
            err << "vp-analyze: not a card: " << words[i] << " (use 0-51, or a rank A23456789TJQK and a suit HSDC)\n";
            return std::nullopt;
        }
        // insert reports false when the parsed value is already in the set, so a repeated card is
        // refused even when it is written once as a number and once as rank and suit.
        if (!seen.insert(*card).second) {
            err << "vp-analyze: the same card twice: " << words[i] << '\n';
            return std::nullopt;
        }
        dealt[i] = *card;
    }
    return dealt;
}

// The game the strategy list was made for, with the stake it assumes.
bool isListGame(const GameChoice& choice) {
    return choice.game == poker::GameId::JacksOrBetter96 && choice.coins == poker::kMaxCoins;
}

void reportListHolds(const std::array<int, 5>& dealt, std::ostream& out) {
    const an::HoldValues holds = an::valueAllHolds(dealt);
    // accepted is a bitset over hold masks, not over slots: bit m is set when the written list
    // accepts the hold with mask m, which is why the test below shifts by heldMask.
    const uint32_t accepted = an::holdsWrittenListAccepts(dealt);
    // Evaluated without the draw flag, this is the dealt hand's category, which is printed as the
    // line the written list files the hand under.
    const int category = poker::EvaluatePokerHand(poker::handFromValues(dealt), false);

    // Mask 0x1F holds all five slots, so holdText prints the whole dealt hand.
    out << "Dealt: " << holdText(dealt, 0x1F) << "   strategy list: " << poker::categoryCaption(category) << "\n";
    out << "Rank  Hold                 Per credit  Per 5 credits  List\n";
    // Ranks pointers so the holds themselves stay in place; stable_sort keeps holds with equal
    // valueUnits in the order valueAllHolds returned them.
    std::vector<const an::HoldValue*> ranked;
    for (const an::HoldValue& hold : holds) ranked.push_back(&hold);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const an::HoldValue* a, const an::HoldValue* b) { return a->valueUnits() > b->valueUnits(); });
    for (size_t i = 0; i < ranked.size(); ++i) {
        const an::HoldValue& hold = *ranked[i];
        // The second value column is the per-credit value scaled by kCreditsPerHand, and the last
        // column is marked only when the list's bit for this hold's mask is set.
        out << format("%4zu  %-19s %11.6f  %13.4f  %s\n", i + 1, holdText(dealt, hold.heldMask).c_str(), hold.value(),
                      hold.value() * an::kCreditsPerHand, (accepted & (1u << hold.heldMask)) ? "accepted" : "");
    }
}

void reportGameHolds(const GameChoice& choice, const std::array<int, 5>& dealt, std::ostream& out) {
    // values is indexed by hold mask 0-31. ranked starts as the identity 0..31 and is
    // stable-sorted by value, so holds of equal value keep the lower mask first.
    const std::array<double, 32> values = poker::holdValues(choice.game, dealt, choice.coins);
    std::array<unsigned, 32> ranked{};
    for (unsigned mask = 0; mask < 32; ++mask) ranked[mask] = mask;
    std::stable_sort(ranked.begin(), ranked.end(), [&](unsigned a, unsigned b) { return values[a] > values[b]; });

    const poker::GameInfo& game = poker::gameInfo(choice.game);
    out << "Dealt: " << holdText(dealt, 0x1F) << "   " << game.title << ", " << choice.coins
        << (choice.coins == 1 ? " coin\n" : " coins\n");
    out << format("Rank  Hold                 Per credit  Per %d credit%s\n", choice.coins,
                  choice.coins == 1 ? "" : "s");
    for (size_t i = 0; i < ranked.size(); ++i) {
        const double value = values[ranked[i]];
        // The per-credit value times the coins gives the value of the whole bet; for example, 0.5
        // per credit at 5 coins prints 2.5.
        out << format("%4zu  %-19s %11.6f  %13.4f\n", i + 1, holdText(dealt, ranked[i]).c_str(), value,
                      value * choice.coins);
    }
}

void reportListGame(std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    // The whole game is judged by the written list's acceptance test on 2 threads. The report
    // holds the optimal totals next to the list's best and worst accepted holds.
    const an::GameReport report = an::analyzeWholeGame(an::acceptedByWrittenList(), 2);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Wall time comes from steady_clock and processor time from std::clock, divided by
    // CLOCKS_PER_SEC to give seconds.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    out << format("All %lld deals in %d suit classes, each final hand weighted out of %lld.\n",
                  static_cast<long long>(an::kDeals), report.dealClasses, static_cast<long long>(an::kTotalUnits));
    out << format("%-16s %18s %12s %12s %12s\n", "Final hand", "Optimal (count)", "Optimal", "List best", "List worst");
    // Outcomes print from the highest index down to 0.
    for (int o = an::kOutcomeCount - 1; o >= 0; --o) {
        const auto outcome = static_cast<an::Outcome>(o);
        out << format("%-16s %18lld %12.8f %12.8f %12.8f\n", std::string(an::outcomeName(outcome)).c_str(),
                      static_cast<long long>(report.optimal.outcomes[o]), report.optimal.probability(outcome),
                      report.listBest->probability(outcome), report.listWorst->probability(outcome));
    }
    out << format("%-16s %18s %12.6f %12.6f %12.6f\n", "Return", "", report.optimal.returnPerCredit(),
                  report.listBest->returnPerCredit(), report.listWorst->returnPerCredit());
    out << format("Deals where no hold the list accepts is the best: %lld of %lld\n",
                  static_cast<long long>(report.dealsListMissesBest), static_cast<long long>(an::kDeals));
    out << format("Time: %.3f s (%.3f s of processor time on 2 threads)\n", seconds, cpuSeconds);
}

void reportOptimalGame(const GameChoice& choice, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const an::OptimalTotals totals = an::analyzeGame(choice.game, choice.coins, 2);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    const poker::GameInfo& game = poker::gameInfo(choice.game);
    out << format("%s, %d %s: all %lld deals in %d suit classes, each final hand weighted out of %lld.\n",
                  std::string(game.title).c_str(), choice.coins, choice.coins == 1 ? "coin" : "coins",
                  static_cast<long long>(an::kDeals), totals.dealClasses, static_cast<long long>(an::kTotalUnits));
    out << format("%-34s %8s %18s %12s\n", "Final hand", "Pays", "Optimal (count)", "Optimal");
    // Each index below nothing names a pay line in game.lines, and nothing itself is the extra row
    // for hands that pay no line, so the loop prints every pay line plus one.
    const int nothing = an::nothingOutcome(choice.game);
    for (int o = 0; o <= nothing; ++o) {
        const std::string caption = o < nothing ? std::string(game.lines[static_cast<size_t>(o)].caption) : "Nothing";
        // creditsFor gives the line's pay at the chosen coin count, so the Pays column follows
        // --coins.
        out << format("%-34s %8d %18lld %12.8f\n", caption.c_str(), poker::creditsFor(choice.game, o, choice.coins),
                      static_cast<long long>(totals.outcomes[static_cast<size_t>(o)]), totals.probability(o));
    }
    out << format("%-34s %8s %18s %12.6f\n", "Return", "", "", totals.returnPerCredit());
    out << format("Time: %.3f s (%.3f s of processor time on 2 threads)\n", seconds, cpuSeconds);
}

}  // namespace

int reportHolds(const GameChoice& choice, std::ostream& out, std::ostream& err) {
    const auto dealt = readDeal(choice.rest, err);
    // Exit code 2 when the five cards can't be read; readDeal has already said why on err.
    if (!dealt) return 2;
    if (isListGame(choice))
        reportListHolds(*dealt, out);
    else
        reportGameHolds(choice, *dealt, out);
    return 0;
}

int reportWholeGame(const GameChoice& choice, std::ostream& out, std::ostream& err) {
    // Any leftover word is refused, because --game reads no cards and all of its options were
    // already taken out by readGameChoice.
    if (!choice.rest.empty()) {
        err << "vp-analyze: --game takes no cards, only --paytable NAME and --coins N\n";
        return 2;
    }
    if (isListGame(choice))
        reportListGame(out);
    else
        reportOptimalGame(choice, out);
    return 0;
}

}  // namespace vpanalyze
