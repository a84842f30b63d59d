/*
 * Plays, inspects and keeps strategy lists. A line either names a written hand category, matched
 * by evaluating the held cards, or carries a pattern matched against a key computed for each hold
 * under the game's hand rules. lineOfHold, holdsOfLine and playFor all apply that same test across
 * the 32 hold masks. Built lists are kept in one process-wide map, guarded by a single mutex and
 * keyed by game, kind and pay-table text. strategyListFor builds outside the lock and inserts
 * afterwards.
 */
#include "tutor/StrategyList.h"

#include <bit>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "poker/EvaluatePokerHand.h"
#include "poker/PokerHand.h"
#include "tutor/StrategyGenerator.h"

namespace tutor {
namespace {

// A written line matches only when the held card count equals what its category needs and the held
// set evaluates to exactly that category, so a hold with extra cards around the category's cards
// does not match.
bool writtenLineMatches(const Hand& dealt, unsigned heldMask, int16_t category) {
    if (std::popcount(heldMask) != poker::CardsToHand(category)) return false;
    return poker::EvaluatePokerHand(poker::heldSet(poker::handFromValues(dealt), heldMask), false) == category;
}

// Keys are precomputed per mask, so checking all 32 holds against many lines computes each hold's
// key only once.
bool lineMatches(const StrategyLine& line, const Hand& dealt, unsigned heldMask, const std::array<HoldKey, 32>& keys) {
    if (line.pattern.writtenCategory != 0) return writtenLineMatches(dealt, heldMask, line.pattern.writtenCategory);
    return line.pattern.matchesKey(keys[heldMask]);
}

std::array<HoldKey, 32> keysOfHolds(poker::HandRules rules, const Hand& dealt) {
    std::array<HoldKey, 32> keys{};
    for (unsigned mask = 0; mask < 32; ++mask) keys[mask] = holdKeyOf(rules, dealt, mask);
    return keys;
}

}  // namespace

int StrategyList::lineOfHold(const Hand& dealt, unsigned heldMask) const {
    // Only the low five bits name slots; for example, 0x23 is treated as 0x03.
    heldMask &= 0x1Fu;
    const poker::HandRules rules = poker::handRulesOf(game);
    const HoldKey key = holdKeyOf(rules, dealt, heldMask);
    // Lines are ranked, so the first line in list order that matches wins.
    for (size_t i = 0; i < lines.size(); ++i) {
        const HoldPattern& p = lines[i].pattern;
        const bool match =
            p.writtenCategory != 0 ? writtenLineMatches(dealt, heldMask, p.writtenCategory) : p.matchesKey(key);
        if (match) return static_cast<int>(i);
    }
    return -1;
}

uint32_t StrategyList::holdsOfLine(const Hand& dealt, int line) const {
    // An out-of-range line gives an empty set of holds rather than failing.
    if (line < 0 || line >= static_cast<int>(lines.size())) return 0;
    const poker::HandRules rules = poker::handRulesOf(game);
    const auto keys = keysOfHolds(rules, dealt);
    uint32_t holds = 0;
    for (unsigned mask = 0; mask < 32; ++mask)
        if (lineMatches(lines[static_cast<size_t>(line)], dealt, mask, keys)) holds |= 1u << mask;
    return holds;
}

ListPlay StrategyList::playFor(const Hand& dealt) const {
    const poker::HandRules rules = poker::handRulesOf(game);
    const auto keys = keysOfHolds(rules, dealt);
    // The first line, in rank order, that admits any hold of the deal decides the play; later
    // lines are never looked at.
    for (size_t i = 0; i < lines.size(); ++i) {
        uint32_t holds = 0;
        for (unsigned mask = 0; mask < 32; ++mask)
            if (lineMatches(lines[i], dealt, mask, keys)) holds |= 1u << mask;
        if (holds == 0) continue;
        // Starts from the lowest matching mask; when the line admits just one hold, that hold is
        // the play and no exact values are computed.
        ListPlay play{static_cast<int>(i), static_cast<unsigned>(std::countr_zero(holds))};
        if (std::popcount(holds) > 1) {
            // The strict comparison keeps the lowest mask among holds of equal value.
            const std::array<double, 32> values = poker::holdValues(game, dealt, poker::kMaxCoins);
            for (unsigned mask = 0; mask < 32; ++mask)
                if ((holds & (1u << mask)) && values[mask] > values[play.heldMask]) play.heldMask = mask;
        }
        return play;
    }
    // A default ListPlay, with line -1 and nothing held, when no line matches.
    return {};
}

std::vector<ListKind> listKindsOf(poker::GameId game) {
    if (poker::gameInfo(game).hasStrategyList) return {ListKind::Written, ListKind::Generated, ListKind::Short};
    return {ListKind::Generated, ListKind::Short};
}

StrategyList writtenJacksOrBetterList() {
    StrategyList list;
    list.game = poker::GameId::JacksOrBetter96;
    list.kind = ListKind::Written;
    // One line per category, from 1 to kCategoryCount, with an empty pattern except
    // writtenCategory and the category's caption as text.
    for (int category = 1; category <= poker::kCategoryCount; ++category)
        list.lines.push_back({std::string(poker::categoryCaption(category)), {0, 0, static_cast<int16_t>(category)}});
    return list;
}

StrategyList generateStrategyList(poker::GameId game, bool shortList) {
    return generateList(game, shortList ? ListKind::Short : ListKind::Generated);
}

namespace {

// Function-local statics are initialised on first use, and that initialisation is thread-safe.
std::mutex& keptGuard() {
    static std::mutex guard;
    return guard;
}

// Keyed by the game and its pay table, so a custom game registered anew gets a fresh list.
std::map<std::string, std::unique_ptr<StrategyList>>& keptLists() {
    static std::map<std::string, std::unique_ptr<StrategyList>> kept;
    return kept;
}

// For example, game 3 and kind 1 give "3/1/" followed by the pay-table text, so a game
// re-registered with other pays misses the old entry.
std::string keptKey(poker::GameId game, ListKind kind) {
    return std::to_string(static_cast<int>(game)) + '/' + std::to_string(static_cast<int>(kind)) + '/' +
           poker::payTableText(poker::payTableOf(game));
}

// Asking for Written on a game without a written list yields its Generated list instead.
ListKind availableKind(poker::GameId game, ListKind kind) {
    return kind == ListKind::Written && !poker::gameInfo(game).hasStrategyList ? ListKind::Generated : kind;
}

}  // namespace

const StrategyList* keptStrategyList(poker::GameId game, ListKind kind) {
    const std::string key = keptKey(game, availableKind(game, kind));
    std::lock_guard lock(keptGuard());
    const auto found = keptLists().find(key);
    // Each list sits behind a unique_ptr and no code here erases entries, so the returned pointer
    // outlives the lock.
    return found == keptLists().end() ? nullptr : found->second.get();
}

const StrategyList& strategyListFor(poker::GameId game, ListKind kind, std::stop_token stop) {
    kind = availableKind(game, kind);
    // Fast path: an already kept list returns without building.
    if (const StrategyList* kept = keptStrategyList(game, kind)) return *kept;
    // Made without the lock, so that lists already kept stay at hand meanwhile.
    std::vector<std::pair<ListKind, StrategyList>> made;
    // The written lines are scored against the requested game, which availableKind has already
    // limited to games with a written list.
    if (kind == ListKind::Written) {
        StrategyList list = writtenJacksOrBetterList();
        list.optimalReturn = optimalReturnOf(game);
        const ListScore score = scoreListPlay(list);
        list.listReturn = score.listReturn;
        list.dealsPlayedWorse = score.dealsPlayedWorse;
        made.emplace_back(kind, std::move(list));
    } else if (poker::handRulesOf(game) == poker::HandRules::DeucesWild) {
        // The two Deuces Wild lists are ranked apart: only the one asked for is made.
        made.emplace_back(kind, generateList(game, kind, stop));
    } else {
        // A natural game's short list starts from its full one: both are kept.
        GeneratedLists lists = generateLists(game, stop);
        made.emplace_back(ListKind::Generated, std::move(lists.fullList));
        made.emplace_back(ListKind::Short, std::move(lists.shortList));
    }
    // If generation threw, for example ListCancelled, control never reaches here, so nothing is
    // kept.
    std::lock_guard lock(keptGuard());
    for (auto& [madeKind, list] : made)
        keptLists().try_emplace(keptKey(game, madeKind), std::make_unique<StrategyList>(std::move(list)));
    return *keptLists().at(keptKey(game, kind));
}

}  // namespace tutor
