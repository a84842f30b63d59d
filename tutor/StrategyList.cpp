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

bool writtenLineMatches(const Hand& dealt, unsigned heldMask, int16_t category) {
    if (std::popcount(heldMask) != poker::CardsToHand(category)) return false;
    return poker::EvaluatePokerHand(poker::heldSet(poker::handFromValues(dealt), heldMask), false) == category;
}

bool lineMatches(const StrategyLine& line, poker::HandRules rules, const Hand& dealt, unsigned heldMask,
                 const std::array<HoldKey, 32>& keys) {
    if (line.pattern.writtenCategory != 0) return writtenLineMatches(dealt, heldMask, line.pattern.writtenCategory);
    (void)rules;
    return line.pattern.matchesKey(keys[heldMask]);
}

std::array<HoldKey, 32> keysOfHolds(poker::HandRules rules, const Hand& dealt) {
    std::array<HoldKey, 32> keys{};
    for (unsigned mask = 0; mask < 32; ++mask) keys[mask] = holdKeyOf(rules, dealt, mask);
    return keys;
}

}  // namespace

int StrategyList::lineOfHold(const Hand& dealt, unsigned heldMask) const {
    heldMask &= 0x1Fu;
    const poker::HandRules rules = poker::handRulesOf(game);
    const HoldKey key = holdKeyOf(rules, dealt, heldMask);
    for (size_t i = 0; i < lines.size(); ++i) {
        const HoldPattern& p = lines[i].pattern;
        const bool match =
            p.writtenCategory != 0 ? writtenLineMatches(dealt, heldMask, p.writtenCategory) : p.matchesKey(key);
        if (match) return static_cast<int>(i);
    }
    return -1;
}

uint32_t StrategyList::holdsOfLine(const Hand& dealt, int line) const {
    if (line < 0 || line >= static_cast<int>(lines.size())) return 0;
    const poker::HandRules rules = poker::handRulesOf(game);
    const auto keys = keysOfHolds(rules, dealt);
    uint32_t holds = 0;
    for (unsigned mask = 0; mask < 32; ++mask)
        if (lineMatches(lines[static_cast<size_t>(line)], rules, dealt, mask, keys)) holds |= 1u << mask;
    return holds;
}

ListPlay StrategyList::playFor(const Hand& dealt) const {
    const poker::HandRules rules = poker::handRulesOf(game);
    const auto keys = keysOfHolds(rules, dealt);
    for (size_t i = 0; i < lines.size(); ++i) {
        uint32_t holds = 0;
        for (unsigned mask = 0; mask < 32; ++mask)
            if (lineMatches(lines[i], rules, dealt, mask, keys)) holds |= 1u << mask;
        if (holds == 0) continue;
        ListPlay play{static_cast<int>(i), static_cast<unsigned>(std::countr_zero(holds))};
        if (std::popcount(holds) > 1) {
            const std::array<double, 32> values = poker::holdValues(game, dealt, poker::kMaxCoins);
            for (unsigned mask = 0; mask < 32; ++mask)
                if ((holds & (1u << mask)) && values[mask] > values[play.heldMask]) play.heldMask = mask;
        }
        return play;
    }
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
    for (int category = 1; category <= poker::kCategoryCount; ++category)
        list.lines.push_back({std::string(poker::categoryCaption(category)), {0, 0, static_cast<int16_t>(category)}});
    return list;
}

StrategyList generateStrategyList(poker::GameId game, bool shortList) {
    GeneratedLists lists = generateLists(game);
    return shortList ? std::move(lists.shortList) : std::move(lists.fullList);
}

const StrategyList& strategyListFor(poker::GameId game, ListKind kind) {
    static std::mutex guard;
    // Keyed by the game's pay table too, so a custom game registered anew gets a fresh list.
    static std::map<std::string, std::unique_ptr<StrategyList>> kept;
    if (kind == ListKind::Written && !poker::gameInfo(game).hasStrategyList) kind = ListKind::Generated;
    const auto keyOf = [&](ListKind k) {
        return std::to_string(static_cast<int>(game)) + '/' + std::to_string(static_cast<int>(k)) + '/' +
               poker::payTableText(poker::payTableOf(game));
    };
    std::lock_guard lock(guard);
    if (const auto found = kept.find(keyOf(kind)); found != kept.end()) return *found->second;
    if (kind == ListKind::Written) {
        auto list = std::make_unique<StrategyList>(writtenJacksOrBetterList());
        list->optimalReturn = optimalReturnOf(game);
        list->listReturn = scoreStrategyList(*list);
        return *kept.emplace(keyOf(kind), std::move(list)).first->second;
    }
    GeneratedLists lists = generateLists(game);
    kept[keyOf(ListKind::Short)] = std::make_unique<StrategyList>(std::move(lists.shortList));
    kept[keyOf(ListKind::Generated)] = std::make_unique<StrategyList>(std::move(lists.fullList));
    return *kept.at(keyOf(kind));
}

}  // namespace tutor
