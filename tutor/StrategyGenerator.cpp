#include "tutor/StrategyGenerator.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <vector>

#include "poker/EvaluatePokerHand.h"
#include "poker/PokerHand.h"
#include "poker/analysis/GameAnalysis.h"
#include "poker/analysis/GameTables.h"
#include "poker/analysis/SuitClasses.h"

namespace tutor {
namespace {

namespace an = poker::analysis;

constexpr double kNoGain = 1e-12;  // gains below this (per credit, summed over deals) are rounding
constexpr int kTrials = 24;        // left-out classes a short list tries in

// Checked once per deal or class in the long loops, so that a stop takes effect within a moment.
void stopIfAsked(const std::stop_token& stop) {
    if (stop.stop_requested()) throw ListCancelled();
}

// Every deal class with each hold's key and what it gives up against the deal's best hold.
struct DealHolds {
    int32_t weight = 0;
    int deuces = 0;                  // deuces dealt (Deuces Wild; 0 in other games)
    double best = 0;                 // per credit
    std::array<HoldKey, 32> keys{};  // by held mask
    std::array<double, 32> loss{};   // best minus the hold's value, per credit
};

// The classes of holds seen, each with a dense id.
class PatternBook {
public:
    explicit PatternBook(poker::HandRules rules) : rules_(rules) {}

    const std::vector<int>& idsOf(HoldKey key) {
        auto [found, fresh] = byKey_.try_emplace(key);
        if (fresh)
            for (const HoldPattern& p : patternsOfHold(rules_, key)) found->second.push_back(idOf(p));
        return found->second;
    }
    const HoldPattern& pattern(int id) const { return patterns_[static_cast<size_t>(id)]; }
    int size() const { return static_cast<int>(patterns_.size()); }

private:
    int idOf(const HoldPattern& p) {
        auto [found, fresh] = ids_.try_emplace({p.key, p.mask}, size());
        if (fresh) patterns_.push_back(p);
        return found->second;
    }

    poker::HandRules rules_;
    std::vector<HoldPattern> patterns_;
    std::map<std::pair<HoldKey, HoldKey>, int> ids_;
    std::unordered_map<HoldKey, std::vector<int>> byKey_;
};

std::vector<DealHolds> valueEveryDeal(poker::GameId game, const std::stop_token& stop) {
    const poker::HandRules rules = poker::handRulesOf(game);
    const auto pays = an::payPerCredit(game, poker::kMaxCoins);
    const std::span<const int64_t> paid(pays.data(), static_cast<size_t>(an::nothingOutcome(game) + 1));
    const an::DrawTables& tables = an::drawTablesFor(game);
    const std::vector<an::DealClass> classes = an::suitDistinctDeals();
    std::vector<DealHolds> deals(classes.size());
    for (size_t d = 0; d < classes.size(); ++d) {
        stopIfAsked(stop);
        const an::AllDrawCounts holds = an::countAllDraws(tables, classes[d].cards);
        DealHolds& deal = deals[d];
        deal.weight = classes[d].weight;
        if (rules == poker::HandRules::DeucesWild)
            deal.deuces = static_cast<int>(std::ranges::count_if(classes[d].cards, [](int v) { return v / 4 == 1; }));
        int64_t bestUnits = 0;
        std::array<int64_t, 32> units{};
        for (unsigned mask = 0; mask < 32; ++mask) {
            units[mask] = an::valueUnitsOf(holds[mask], paid);
            bestUnits = std::max(bestUnits, units[mask]);
            deal.keys[mask] = holdKeyOf(rules, classes[d].cards, mask);
        }
        deal.best = static_cast<double>(bestUnits) / an::kUnitsPerCredit;
        for (unsigned mask = 0; mask < 32; ++mask)
            deal.loss[mask] = static_cast<double>(bestUnits - units[mask]) / an::kUnitsPerCredit;
    }
    return deals;
}

// The ranking: every useful class in one order, the list being the classes
// down to "draw five", which every deal has. Each deal is played by the
// first class of the order it has; `first` and `second` follow that.
class Ranking {
public:
    // Only the classes `allowed` lets through are ranked ("draw five" always is).
    // `groupOf` puts the lines in groups listed one after the other (with deuces
    // wild: by the deuces kept, most first); "draw five" ends the last group.
    Ranking(const std::vector<const DealHolds*>& deals, PatternBook& book, int drawFiveId,
            const std::function<bool(const HoldPattern&)>& allowed,
            const std::function<int(const HoldPattern&)>& groupOf, std::stop_token stop);

    // Moves classes one at a time to their best place while that gains; `inListOnly`
    // keeps the list's length (classes below "draw five" stay there).
    void improve(int rounds, bool inListOnly);
    // Some pat hand that a deal keeps is broken by the list.
    bool breaksPatHand(const PatternBook& book);
    // Moves the listed classes (never "draw five") to their best places, out of the list too.
    void improveListed(int rounds);
    // Drops the classes that cost least until the list has `lines` lines.
    void shrinkTo(int lines);
    // Brings in left-out classes that gain more than the cheapest line costs.
    void exchange(int rounds);
    // Tries each listed wide class out of the way of its finer classes: they take
    // their best places, then the wide class its own; kept when the list gains.
    void refine(const PatternBook& book);
    // For each left-out class that some line plays worse, that line makes way for
    // its finer classes, the left-out class takes its best place, then the line
    // its own: kept when the list gains and stays within `lines` lines
    // (suited Q-10 between "K-Q unsuited" and "A-Q unsuited", say).
    void splitForLeftOut(const PatternBook& book, int lines);
    // Takes out the lines no deal is played by, and brings in the classes that
    // gain most until the list has `lines` lines again or nothing gains.
    void dropUnplayed(int lines);
    // Brings in the classes of pat hands that some deal keeps but the list breaks,
    // and keeps them while the list shrinks back to `lines` lines.
    void keepPatHands(const PatternBook& book, int lines);

    int lines() const { return pos_[static_cast<size_t>(drawFive_)] + 1; }
    double loss() const;                                           // per credit bet
    double weightedLoss() const { return loss() * totalWeight_; }  // summed over the ranked deals
    int64_t dealsPlayedWorse() const;                              // weighted: of the 2,598,960 deals
    std::vector<HoldPattern> list(const PatternBook& book) const;

private:
    int patternOf(int entry) const { return entryPattern_[static_cast<size_t>(entry)]; }
    int posOf(int entry) const { return pos_[static_cast<size_t>(patternOf(entry))]; }
    void findTop(int deal);
    // The best place for class c (ignoring places past `limit`) and what it gains against its own.
    std::pair<int, double> bestPlace(int c, int limit);
    void moveTo(int c, int place);
    void moveNoting(int c, int place, std::vector<std::pair<int, int>>& journal) {
        journal.emplace_back(c, pos_[static_cast<size_t>(c)]);
        moveTo(c, place);
    }
    std::vector<double> removalCosts() const;
    // By class: the classes finer than it (they name more fields and agree on the ones it names).
    std::vector<std::vector<int>> finerClasses(const PatternBook& book) const;
    // Puts the classes back in an order noted before.
    void restoreOrder(const std::vector<int>& order);
    // The places among the other classes where c keeps the groups in order: first and last.
    std::pair<int, int> groupPlaces(int c) const;

    std::vector<int32_t> weight_;
    std::vector<int> dealStart_, entryPattern_, entryDeal_;
    std::vector<double> entryLoss_;
    std::vector<int> classStart_, classEntries_;
    std::vector<int> order_, pos_;
    std::vector<int> first_, second_;
    std::vector<double> bucket_;
    std::vector<int> globalId_;     // dense class -> the book's id
    std::vector<int> fieldsNamed_;  // by dense class: how many key bits its lines name (more: a finer class)
    std::vector<int> group_;        // by dense class
    std::vector<char> kept_;        // by dense class: never dropped while shrinking
    int drawFive_ = 0;
    double totalWeight_ = 0;
    std::stop_token stop_;
};

Ranking::Ranking(const std::vector<const DealHolds*>& deals, PatternBook& book, int drawFiveId,
                 const std::function<bool(const HoldPattern&)>& allowed,
                 const std::function<int(const HoldPattern&)>& groupOf, std::stop_token stop)
    : stop_(std::move(stop)) {
    // Which classes ever hold a best play, and their typical value when they do.
    std::vector<int> seen, stamp;
    std::vector<double> classLoss;
    std::vector<double> weightBest, valueBest;
    auto touch = [&](int id) {
        if (id >= static_cast<int>(stamp.size())) {
            stamp.resize(static_cast<size_t>(id) + 1, -1);
            classLoss.resize(stamp.size());
            weightBest.resize(stamp.size());
            valueBest.resize(stamp.size());
        }
    };
    auto gather = [&](size_t d, auto&& visit) {
        seen.clear();
        const DealHolds& deal = *deals[d];
        for (unsigned mask = 0; mask < 32; ++mask)
            for (int id : book.idsOf(deal.keys[mask])) {
                touch(id);
                if (stamp[static_cast<size_t>(id)] != static_cast<int>(d)) {
                    stamp[static_cast<size_t>(id)] = static_cast<int>(d);
                    classLoss[static_cast<size_t>(id)] = deal.loss[mask];
                    seen.push_back(id);
                } else {
                    classLoss[static_cast<size_t>(id)] = std::min(classLoss[static_cast<size_t>(id)], deal.loss[mask]);
                }
            }
        for (int id : seen) visit(id, classLoss[static_cast<size_t>(id)]);
    };
    for (size_t d = 0; d < deals.size(); ++d)
        gather(d, [&](int id, double loss) {
            if (loss > 0) return;
            weightBest[static_cast<size_t>(id)] += deals[d]->weight;
            valueBest[static_cast<size_t>(id)] += deals[d]->weight * deals[d]->best;
        });

    std::vector<int> dense(stamp.size(), -1);
    for (size_t id = 0; id < stamp.size(); ++id)
        if ((weightBest[id] > 0 && allowed(book.pattern(static_cast<int>(id)))) || static_cast<int>(id) == drawFiveId) {
            dense[id] = static_cast<int>(globalId_.size());
            globalId_.push_back(static_cast<int>(id));
        }
    drawFive_ = dense[static_cast<size_t>(drawFiveId)];
    const int classes = static_cast<int>(globalId_.size());
    for (int id : globalId_) {
        fieldsNamed_.push_back(std::popcount(book.pattern(id).mask));
        group_.push_back(groupOf(book.pattern(id)));
    }
    kept_.assign(globalId_.size(), 0);

    std::fill(stamp.begin(), stamp.end(), -1);
    for (size_t d = 0; d < deals.size(); ++d) {
        dealStart_.push_back(static_cast<int>(entryPattern_.size()));
        weight_.push_back(deals[d]->weight);
        totalWeight_ += deals[d]->weight;
        gather(d, [&](int id, double loss) {
            const int c = dense[static_cast<size_t>(id)];
            if (c < 0) return;
            entryPattern_.push_back(c);
            entryDeal_.push_back(static_cast<int>(d));
            entryLoss_.push_back(loss);
        });
    }
    dealStart_.push_back(static_cast<int>(entryPattern_.size()));

    classStart_.assign(static_cast<size_t>(classes) + 1, 0);
    for (int c : entryPattern_) ++classStart_[static_cast<size_t>(c) + 1];
    std::partial_sum(classStart_.begin(), classStart_.end(), classStart_.begin());
    classEntries_.resize(entryPattern_.size());
    std::vector<int> fill(classStart_.begin(), classStart_.end() - 1);
    for (size_t e = 0; e < entryPattern_.size(); ++e)
        classEntries_[static_cast<size_t>(fill[static_cast<size_t>(entryPattern_[e])]++)] = static_cast<int>(e);

    // First guess: classes by the value of the deals they play best, highest first.
    order_.resize(static_cast<size_t>(classes));
    std::iota(order_.begin(), order_.end(), 0);
    std::vector<double> typical(static_cast<size_t>(classes));
    for (int c = 0; c < classes; ++c) {
        const auto id = static_cast<size_t>(globalId_[static_cast<size_t>(c)]);
        typical[static_cast<size_t>(c)] = weightBest[id] > 0 ? valueBest[id] / weightBest[id] : 0;
    }
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        const int ga = group_[static_cast<size_t>(a)], gb = group_[static_cast<size_t>(b)];
        return ga != gb ? ga < gb : typical[static_cast<size_t>(a)] > typical[static_cast<size_t>(b)];
    });
    pos_.resize(static_cast<size_t>(classes));
    for (int i = 0; i < classes; ++i) pos_[static_cast<size_t>(order_[static_cast<size_t>(i)])] = i;
    first_.assign(deals.size(), -1);
    second_.assign(deals.size(), -1);
    for (size_t d = 0; d < deals.size(); ++d) findTop(static_cast<int>(d));
    bucket_.resize(static_cast<size_t>(classes) + 1);
}

void Ranking::findTop(int deal) {
    int a = -1, b = -1;
    for (int e = dealStart_[static_cast<size_t>(deal)]; e < dealStart_[static_cast<size_t>(deal) + 1]; ++e) {
        if (a < 0 || posOf(e) < posOf(a)) {
            b = a;
            a = e;
        } else if (b < 0 || posOf(e) < posOf(b)) {
            b = e;
        }
    }
    first_[static_cast<size_t>(deal)] = a;
    second_[static_cast<size_t>(deal)] = b;
}

std::pair<int, double> Ranking::bestPlace(int c, int limit) {
    const int classes = static_cast<int>(order_.size());
    const int own = pos_[static_cast<size_t>(c)];
    std::fill(bucket_.begin(), bucket_.end(), 0.0);
    for (int k = classStart_[static_cast<size_t>(c)]; k < classStart_[static_cast<size_t>(c) + 1]; ++k) {
        const int e = classEntries_[static_cast<size_t>(k)];
        const int deal = entryDeal_[static_cast<size_t>(e)];
        const int other = first_[static_cast<size_t>(deal)] == e ? second_[static_cast<size_t>(deal)]
                                                                 : first_[static_cast<size_t>(deal)];
        if (other < 0) continue;
        int q = posOf(other);
        if (q > own) --q;
        bucket_[static_cast<size_t>(q)] +=
            weight_[static_cast<size_t>(deal)] *
            (entryLoss_[static_cast<size_t>(other)] - entryLoss_[static_cast<size_t>(e)]);
    }
    // Placed at p (among the others), c plays every deal whose other class sits at p or below.
    std::vector<double> gain(static_cast<size_t>(classes) + 1, 0.0);
    for (int p = classes - 1; p >= 0; --p)
        gain[static_cast<size_t>(p)] = gain[static_cast<size_t>(p) + 1] + bucket_[static_cast<size_t>(p)];
    const auto [first, last] = groupPlaces(c);
    const int outside = pos_[static_cast<size_t>(drawFive_)] - (own < pos_[static_cast<size_t>(drawFive_)] ? 1 : 0);
    int best = own;
    for (int p = 0; p <= std::min(limit, classes - 1); ++p) {
        const bool allowed = (p >= first && p <= last) || (p > outside && c != drawFive_);
        if (allowed && gain[static_cast<size_t>(p)] > gain[static_cast<size_t>(best)] + kNoGain) best = p;
    }
    return {best, gain[static_cast<size_t>(best)] - gain[static_cast<size_t>(own)]};
}

std::pair<int, int> Ranking::groupPlaces(int c) const {
    const int g = group_[static_cast<size_t>(c)];
    auto groupOf = [&](int other) { return group_[static_cast<size_t>(other)]; };
    int first = 0, last = 0, q = 0;
    for (int i = 0; i <= pos_[static_cast<size_t>(drawFive_)]; ++i) {
        const int other = order_[static_cast<size_t>(i)];
        if (other == c) continue;
        if (groupOf(other) < g) first = q + 1;
        if (groupOf(other) <= g && other != drawFive_) last = q + 1;
        ++q;
    }
    if (c == drawFive_) first = last;  // "draw five" ends the list
    return {first, std::max(first, last)};
}

void Ranking::dropUnplayed(int lines) {
    for (int step = 0; step < 4 * kLongestList; ++step) {
        std::vector<char> played(order_.size(), 0);
        for (size_t d = 0; d < weight_.size(); ++d) played[static_cast<size_t>(patternOf(first_[d]))] = 1;
        bool dropped = false;
        for (int i = pos_[static_cast<size_t>(drawFive_)] - 1; i >= 0; --i) {
            const int c = order_[static_cast<size_t>(i)];
            if (played[static_cast<size_t>(c)]) continue;
            moveTo(c, static_cast<int>(order_.size()) - 1);
            dropped = true;
        }
        if (this->lines() >= lines && !dropped) return;
        // The left-out class that gains most comes in.
        int bestClass = -1, bestPlaceAt = 0;
        double bestGain = kNoGain;
        const int end = pos_[static_cast<size_t>(drawFive_)];
        for (int c = 0; c < static_cast<int>(order_.size()) && this->lines() < lines; ++c) {
            if (pos_[static_cast<size_t>(c)] <= end) continue;
            const auto [place, gain] = bestPlace(c, end);
            if (gain > bestGain) {
                bestGain = gain;
                bestClass = c;
                bestPlaceAt = place;
            }
        }
        if (bestClass < 0) {
            if (!dropped) return;
            continue;
        }
        moveTo(bestClass, bestPlaceAt);
    }
}

void Ranking::keepPatHands(const PatternBook& book, int lines) {
    std::fill(kept_.begin(), kept_.end(), 0);
    int kept = 0;
    for (int c = 0; c < static_cast<int>(order_.size()) && kept < std::max(1, lines / 4); ++c) {
        const int end = pos_[static_cast<size_t>(drawFive_)];
        if (pos_[static_cast<size_t>(c)] <= end || !isPatHandClass(book.pattern(globalId_[static_cast<size_t>(c)])))
            continue;
        const auto [place, gain] = bestPlace(c, end);
        if (gain <= kNoGain) continue;
        moveTo(c, place);
        kept_[static_cast<size_t>(c)] = 1;
        ++kept;
    }
    shrinkTo(lines);
}

void Ranking::moveTo(int c, int place) {
    const int own = pos_[static_cast<size_t>(c)];
    if (place == own) return;
    order_.erase(order_.begin() + own);
    order_.insert(order_.begin() + place, c);
    for (int i = std::min(own, place); i <= std::max(own, place); ++i)
        pos_[static_cast<size_t>(order_[static_cast<size_t>(i)])] = i;
    for (int k = classStart_[static_cast<size_t>(c)]; k < classStart_[static_cast<size_t>(c) + 1]; ++k)
        findTop(entryDeal_[static_cast<size_t>(classEntries_[static_cast<size_t>(k)])]);
}

void Ranking::improve(int rounds, bool inListOnly) {
    const int classes = static_cast<int>(order_.size());
    for (int round = 0; round < rounds; ++round) {
        double gained = 0;
        for (int c = 0; c < classes; ++c) {
            stopIfAsked(stop_);
            const int own = pos_[static_cast<size_t>(c)];
            const int end = pos_[static_cast<size_t>(drawFive_)];
            if (inListOnly && (c == drawFive_ || own > end)) continue;
            const int limit = inListOnly ? end - 1 : classes - 1;
            const auto [place, gain] = bestPlace(c, limit);
            if (gain > kNoGain) {
                moveTo(c, place);
                gained += gain;
            }
        }
        if (gained / totalWeight_ < 1e-9) break;
    }
}

bool Ranking::breaksPatHand(const PatternBook& book) {
    const int end = pos_[static_cast<size_t>(drawFive_)];
    for (int c = 0; c < static_cast<int>(order_.size()); ++c)
        if (pos_[static_cast<size_t>(c)] > end && isPatHandClass(book.pattern(globalId_[static_cast<size_t>(c)])) &&
            bestPlace(c, end).second > kNoGain)
            return true;
    return false;
}

void Ranking::improveListed(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        bool moved = false;
        for (int i = pos_[static_cast<size_t>(drawFive_)] - 1; i >= 0; --i) {
            stopIfAsked(stop_);
            const int c = order_[static_cast<size_t>(i)];
            const auto [place, gain] = bestPlace(c, static_cast<int>(order_.size()) - 1);
            if (gain <= kNoGain) continue;
            moveTo(c, place);
            moved = true;
        }
        if (!moved) break;
    }
}

std::vector<double> Ranking::removalCosts() const {
    std::vector<double> cost(order_.size(), 0.0);
    for (size_t d = 0; d < weight_.size(); ++d) {
        const int a = first_[d], b = second_[d];
        if (b < 0) continue;
        cost[static_cast<size_t>(patternOf(a))] +=
            weight_[d] * (entryLoss_[static_cast<size_t>(b)] - entryLoss_[static_cast<size_t>(a)]);
    }
    return cost;
}

void Ranking::shrinkTo(int lines) {
    int sinceImproved = 0;
    while (this->lines() > lines) {
        const std::vector<double> cost = removalCosts();
        // The cheapest line goes; among lines that cost the same, the finer class, so wider lines stay.
        int cheapest = -1;
        const double same = 1e-9 * totalWeight_;
        for (int i = 0; i < pos_[static_cast<size_t>(drawFive_)]; ++i) {
            const int c = order_[static_cast<size_t>(i)];
            if (kept_[static_cast<size_t>(c)]) continue;
            if (cheapest < 0) {
                cheapest = c;
                continue;
            }
            const double a = cost[static_cast<size_t>(c)], b = cost[static_cast<size_t>(cheapest)];
            const bool finer = fieldsNamed_[static_cast<size_t>(c)] > fieldsNamed_[static_cast<size_t>(cheapest)];
            if (a < b - same || (a <= b + same && finer)) cheapest = c;
        }
        if (cheapest < 0) break;  // every line is one the list keeps
        moveTo(cheapest, static_cast<int>(order_.size()) - 1);
        if (++sinceImproved >= 8 || this->lines() <= lines + 12) {
            improve(1, true);
            sinceImproved = 0;
        }
    }
    improve(4, true);
}

void Ranking::exchange(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        bool changed = false;
        const int classes = static_cast<int>(order_.size());
        for (int c = 0; c < classes; ++c) {
            stopIfAsked(stop_);
            const int end = pos_[static_cast<size_t>(drawFive_)];
            if (pos_[static_cast<size_t>(c)] <= end) continue;
            const auto [place, gain] = bestPlace(c, end);
            if (gain <= kNoGain) continue;
            const std::vector<double> cost = removalCosts();
            double cheapest = -1;
            for (int i = 0; i < end; ++i) {
                const double x = cost[static_cast<size_t>(order_[static_cast<size_t>(i)])];
                if (cheapest < 0 || x < cheapest) cheapest = x;
            }
            if (gain <= cheapest + kNoGain) continue;
            const int lines = this->lines();
            moveTo(c, place);
            shrinkTo(lines);
            changed = true;
        }
        if (!changed) break;
    }
}

std::vector<std::vector<int>> Ranking::finerClasses(const PatternBook& book) const {
    const int classes = static_cast<int>(order_.size());
    std::vector<std::vector<int>> finer(static_cast<size_t>(classes));
    for (int c = 0; c < classes; ++c) {
        const HoldPattern& wide = book.pattern(globalId_[static_cast<size_t>(c)]);
        for (int f = 0; f < classes; ++f) {
            const HoldPattern& narrow = book.pattern(globalId_[static_cast<size_t>(f)]);
            if (f != c && (narrow.mask & wide.mask) == wide.mask && narrow.mask != wide.mask &&
                (narrow.key & wide.mask) == wide.key)
                finer[static_cast<size_t>(c)].push_back(f);
        }
    }
    return finer;
}

void Ranking::restoreOrder(const std::vector<int>& order) {
    order_ = order;
    for (size_t i = 0; i < order_.size(); ++i) pos_[static_cast<size_t>(order_[i])] = static_cast<int>(i);
    for (int d = 0; d < static_cast<int>(weight_.size()); ++d) findTop(d);
}

void Ranking::splitForLeftOut(const PatternBook& book, int lines) {
    constexpr size_t kTries = 4;  // the left-out classes that would gain most
    const int classes = static_cast<int>(order_.size());
    const std::vector<std::vector<int>> finer = finerClasses(book);
    struct Try {
        double gain;
        int leftOut, line;
    };
    std::vector<Try> tries;
    const int end = pos_[static_cast<size_t>(drawFive_)];
    for (int t = 0; t < classes; ++t) {
        stopIfAsked(stop_);
        if (pos_[static_cast<size_t>(t)] <= end) continue;
        // The line that plays worst the deals the left-out class would play better, by what they lose.
        std::fill(bucket_.begin(), bucket_.end(), 0.0);
        for (int k = classStart_[static_cast<size_t>(t)]; k < classStart_[static_cast<size_t>(t) + 1]; ++k) {
            const int e = classEntries_[static_cast<size_t>(k)];
            const int deal = entryDeal_[static_cast<size_t>(e)];
            const int other = first_[static_cast<size_t>(deal)];
            const double better = entryLoss_[static_cast<size_t>(other)] - entryLoss_[static_cast<size_t>(e)];
            if (better > 0) bucket_[static_cast<size_t>(posOf(other))] += weight_[static_cast<size_t>(deal)] * better;
        }
        const auto worst = std::max_element(bucket_.begin(), bucket_.begin() + end);
        const int line = order_[static_cast<size_t>(worst - bucket_.begin())];
        if (*worst > kNoGain && !finer[static_cast<size_t>(line)].empty()) tries.push_back({*worst, t, line});
    }
    std::ranges::sort(tries, [](const Try& a, const Try& b) { return a.gain > b.gain; });
    if (tries.size() > kTries) tries.resize(kTries);
    for (const Try& attempt : tries) {
        stopIfAsked(stop_);
        if (pos_[static_cast<size_t>(attempt.leftOut)] <= pos_[static_cast<size_t>(drawFive_)]) continue;
        const double before = loss();
        const std::vector<int> order = order_;
        moveTo(attempt.line, classes - 1);
        for (int f : finer[static_cast<size_t>(attempt.line)]) {
            const auto [place, gain] = bestPlace(f, classes - 1);
            if (gain > kNoGain) moveTo(f, place);
        }
        for (int c : {attempt.leftOut, attempt.line}) {
            const auto [place, gain] = bestPlace(c, classes - 1);
            if (gain > kNoGain) moveTo(c, place);
        }
        shrinkTo(lines);
        if (loss() >= before - 1e-12) restoreOrder(order);
    }
}

void Ranking::refine(const PatternBook& book) {
    const int classes = static_cast<int>(order_.size());
    const std::vector<std::vector<int>> finer = finerClasses(book);
    const std::vector<int> listed(order_.begin(), order_.begin() + pos_[static_cast<size_t>(drawFive_)]);
    for (int c : listed) {
        stopIfAsked(stop_);
        if (finer[static_cast<size_t>(c)].empty() ||
            pos_[static_cast<size_t>(c)] > pos_[static_cast<size_t>(drawFive_)])
            continue;
        const double before = loss();
        std::vector<std::pair<int, int>> journal;
        moveNoting(c, classes - 1, journal);
        for (int f : finer[static_cast<size_t>(c)]) {
            const auto [place, gain] = bestPlace(f, classes - 1);
            if (gain > kNoGain) moveNoting(f, place, journal);
        }
        const auto [place, gain] = bestPlace(c, classes - 1);
        if (gain > kNoGain) moveNoting(c, place, journal);
        if (loss() < before - 1e-12) continue;
        for (auto undo = journal.rbegin(); undo != journal.rend(); ++undo) moveTo(undo->first, undo->second);
    }
}

int64_t Ranking::dealsPlayedWorse() const {
    int64_t worse = 0;
    for (size_t d = 0; d < weight_.size(); ++d)
        if (entryLoss_[static_cast<size_t>(first_[d])] > 0) worse += weight_[d];
    return worse;
}

double Ranking::loss() const {
    double sum = 0;
    for (size_t d = 0; d < weight_.size(); ++d) sum += weight_[d] * entryLoss_[static_cast<size_t>(first_[d])];
    return sum / totalWeight_;
}

std::vector<HoldPattern> Ranking::list(const PatternBook& book) const {
    std::vector<HoldPattern> lines;
    for (int i = 0; i <= pos_[static_cast<size_t>(drawFive_)]; ++i)
        lines.push_back(book.pattern(globalId_[static_cast<size_t>(order_[static_cast<size_t>(i)])]));
    return lines;
}

StrategyList listOf(poker::GameId game, ListKind kind, const std::vector<HoldPattern>& patterns, double optimal,
                    double loss, int64_t dealsPlayedWorse) {
    StrategyList list;
    list.game = game;
    list.kind = kind;
    const poker::HandRules rules = poker::handRulesOf(game);
    for (const HoldPattern& p : patterns) list.lines.push_back({patternText(rules, p), p});
    list.optimalReturn = optimal;
    list.listReturn = optimal - loss;
    list.dealsPlayedWorse = dealsPlayedWorse;
    return list;
}

}  // namespace

double optimalReturnOf(poker::GameId game) {
    return poker::analysis::analyzeGame(game, poker::kMaxCoins, 1).returnPerCredit();
}

namespace {

// With deuces wild the lines go by the deuces kept, four first; other games have one group.
std::function<int(const HoldPattern&)> groupsOf(poker::HandRules rules) {
    if (rules != poker::HandRules::DeucesWild) return [](const HoldPattern&) { return 0; };
    return [](const HoldPattern& p) { return 4 - std::max(0, deucesOfClass(p)); };
}

}  // namespace

namespace {

// What every list of a game is ranked from: each deal's holds valued, and the classes seen.
struct ListMaker {
    ListMaker(poker::GameId game, std::stop_token stopToken)
        : game(game),
          rules(poker::handRulesOf(game)),
          stop(std::move(stopToken)),
          deals(valueEveryDeal(game, stop)),
          book(rules) {
        double weights = 0;
        for (const DealHolds& deal : deals) {
            optimal += deal.weight * deal.best;
            weights += deal.weight;
            all.push_back(&deal);
        }
        totalWeight = weights;
        optimal /= weights;
        drawFive = book.idsOf(packHold({.kind = HoldKind::Nothing})).front();
    }

    StrategyList listOf(ListKind kind, const Ranking& ranking) const {
        return tutor::listOf(game, kind, ranking.list(book), optimal, ranking.loss(), ranking.dealsPlayedWorse());
    }

    poker::GameId game;
    poker::HandRules rules;
    std::stop_token stop;
    std::vector<DealHolds> deals;
    std::vector<const DealHolds*> all;
    PatternBook book;
    int drawFive = 0;
    double optimal = 0;
    double totalWeight = 0;
};

bool isWild(const ListMaker& maker) { return maker.rules == poker::HandRules::DeucesWild; }

// The full list; with deuces wild it goes by the deuces kept, so every line names them.
Ranking rankFullList(ListMaker& maker) {
    const bool wild = isWild(maker);
    Ranking ranking(
        maker.all, maker.book, maker.drawFive, [wild](const HoldPattern& p) { return !wild || deucesOfClass(p) >= 0; },
        groupsOf(maker.rules), maker.stop);
    ranking.improve(12, false);
    ranking.refine(maker.book);
    ranking.improve(4, false);
    ranking.shrinkTo(kLongestList);
    ranking.exchange(2);
    ranking.dropUnplayed(kLongestList);
    {
        // The room the unplayed lines left: split the wide lines that cost play.
        const Ranking before = ranking;
        ranking.refine(maker.book);
        ranking.shrinkTo(kLongestList);
        ranking.dropUnplayed(kLongestList);
        if (ranking.loss() > before.loss()) ranking = before;
    }
    ranking.splitForLeftOut(maker.book, kLongestList);
    ranking.dropUnplayed(kLongestList);
    ranking.keepPatHands(maker.book, kLongestList);
    ranking.dropUnplayed(kLongestList);
    return ranking;
}

// A short list of a natural game: the full `ranking` cut down, or a ranking of the
// wider classes alone (which often does better), whichever loses less.
StrategyList shortNaturalList(ListMaker& maker, Ranking ranking) {
    ranking.shrinkTo(kLongestShortList);
    ranking.exchange(2);
    ranking.keepPatHands(maker.book, kLongestShortList);
    ranking.dropUnplayed(kLongestShortList);

    Ranking wide(
        maker.all, maker.book, maker.drawFive, [](const HoldPattern& p) { return !isFinestClass(p); },
        [](const HoldPattern&) { return 0; }, maker.stop);
    wide.improve(12, false);
    wide.refine(maker.book);
    wide.improve(4, false);
    wide.shrinkTo(kLongestShortList);
    wide.exchange(2);
    wide.keepPatHands(maker.book, kLongestShortList);
    wide.dropUnplayed(kLongestShortList);
    const Ranking& best = wide.loss() < ranking.loss() ? wide : ranking;
    return maker.listOf(ListKind::Short, best);
}

// One group of a Deuces Wild list at every length it can take: the loss (summed
// over its deals) and the lines, by length.
struct GroupChoices {
    std::vector<double> loss;    // by length; negative: no list of that length
    std::vector<int64_t> worse;  // by length: deals played worse than perfect play
    std::vector<std::vector<HoldPattern>> lines;
};

// `wideOnly` leaves out the finest classes (penalty cards, ranks named).
void rankDeucesGroup(ListMaker& maker, int deuces, bool wideOnly, GroupChoices& choices) {
    std::vector<const DealHolds*> dealt;
    for (const DealHolds* deal : maker.all)
        if (deal->deuces == deuces) dealt.push_back(deal);
    // The group ends with the deuces kept alone ("draw five" when there are none),
    // which every deal of the group can do.
    const int last = deuces == 0 ? maker.drawFive : maker.book.idsOf(keyOfDeucesAlone(deuces)).front();
    Ranking ranking(
        dealt, maker.book, last,
        [deuces, wideOnly](const HoldPattern& p) {
            return deucesOfClass(p) == deuces && !(wideOnly && isFinestClass(p));
        },
        [](const HoldPattern&) { return 0; }, maker.stop);
    ranking.improve(12, false);
    ranking.refine(maker.book);
    ranking.improve(4, false);
    const int longest = static_cast<int>(choices.loss.size()) - 1;
    for (int lines = std::min(longest, ranking.lines()); lines >= 1; --lines) {
        ranking.shrinkTo(lines);
        ranking.exchange(2);
        ranking.keepPatHands(maker.book, lines);
        ranking.dropUnplayed(lines);
        // Lines that played nothing may have hidden one that now costs play: it may leave the list.
        ranking.improveListed(2);
        const auto length = static_cast<size_t>(ranking.lines());
        if (length > static_cast<size_t>(longest) || ranking.breaksPatHand(maker.book)) continue;
        const double loss = ranking.weightedLoss();
        if (choices.loss[length] < 0 || loss < choices.loss[length]) {
            choices.loss[length] = loss;
            choices.worse[length] = ranking.dealsPlayedWorse();
            choices.lines[length] = ranking.list(maker.book);
        }
    }
}

GroupChoices rankDeucesGroup(ListMaker& maker, int deuces, int longest) {
    GroupChoices choices;
    choices.loss.assign(static_cast<size_t>(longest) + 1, -1);
    choices.lines.resize(static_cast<size_t>(longest) + 1);
    choices.worse.resize(static_cast<size_t>(longest) + 1);
    rankDeucesGroup(maker, deuces, false, choices);
    rankDeucesGroup(maker, deuces, true, choices);
    return choices;
}

// The Deuces Wild short list, grouped by the deuces kept (four first). A group
// ends with its deuces kept alone, so no deal reaches another group's lines:
// each group is ranked on its own deals at every length, and the lengths that
// lose least together make the list.
StrategyList shortDeucesList(ListMaker& maker) {
    constexpr int kMostDeuces = 4;
    std::vector<GroupChoices> groups;
    for (int deuces = kMostDeuces; deuces >= 0; --deuces)
        groups.push_back(rankDeucesGroup(maker, deuces, kLongestGroupedShortList));
    // best[g][n]: least loss of groups g.. with n lines among them; how[g][n] the length of group g.
    const size_t count = groups.size(), budget = kLongestGroupedShortList;
    constexpr double kNoList = -1;
    std::vector<std::vector<double>> best(count + 1, std::vector<double>(budget + 1, kNoList));
    std::vector<std::vector<size_t>> how(count, std::vector<size_t>(budget + 1, 0));
    best[count].assign(budget + 1, 0);
    for (size_t g = count; g-- > 0;)
        for (size_t n = 0; n <= budget; ++n)
            for (size_t length = 1; length <= n; ++length) {
                const double own = groups[g].loss[length], rest = best[g + 1][n - length];
                if (own < 0 || rest < 0) continue;
                if (best[g][n] < 0 || own + rest < best[g][n]) {
                    best[g][n] = own + rest;
                    how[g][n] = length;
                }
            }
    size_t n = budget;
    while (n > 0 && best[0][n] < 0) --n;
    const double loss = best[0][n];
    std::vector<HoldPattern> lines;
    int64_t worse = 0;
    for (size_t g = 0; g < count; ++g) {
        const size_t length = how[g][n];
        lines.insert(lines.end(), groups[g].lines[length].begin(), groups[g].lines[length].end());
        worse += groups[g].worse[length];
        n -= length;
    }
    return tutor::listOf(maker.game, ListKind::Short, lines, maker.optimal, loss / maker.totalWeight, worse);
}

}  // namespace

GeneratedLists generateLists(poker::GameId game, std::stop_token stop) {
    ListMaker maker(game, std::move(stop));
    GeneratedLists lists;
    const Ranking full = rankFullList(maker);
    lists.fullList = maker.listOf(ListKind::Generated, full);
    lists.shortList = isWild(maker) ? shortDeucesList(maker) : shortNaturalList(maker, full);
    return lists;
}

StrategyList generateList(poker::GameId game, ListKind kind, std::stop_token stop) {
    ListMaker maker(game, std::move(stop));
    if (kind == ListKind::Short && isWild(maker)) return shortDeucesList(maker);
    Ranking full = rankFullList(maker);
    if (kind == ListKind::Short) return shortNaturalList(maker, std::move(full));
    return maker.listOf(ListKind::Generated, full);
}

namespace {

// Which line of the list each hold of a deal matches first.
class LineFinder {
public:
    explicit LineFinder(const StrategyList& list) : list_(list), rules_(poker::handRulesOf(list.game)) {
        written_ = !list.lines.empty() && list.lines.front().pattern.writtenCategory != 0;
        for (size_t i = 0; i < list.lines.size(); ++i)
            if (list.lines[i].pattern.writtenCategory != 0)
                byCategory_[static_cast<size_t>(list.lines[i].pattern.writtenCategory)] = static_cast<int>(i);
    }

    int lineOf(const Hand& dealt, const poker::PokerHand& hand, unsigned mask) {
        if (written_) {
            const int16_t category = poker::EvaluatePokerHand(poker::heldSet(hand, mask), false);
            if (poker::CardsToHand(category) != std::popcount(mask)) return kNone;
            const int line = byCategory_[static_cast<size_t>(category)];
            return line >= 0 ? line : kNone;
        }
        const HoldKey key = holdKeyOf(rules_, dealt, mask);
        auto [found, fresh] = byKey_.try_emplace(key, kNone);
        if (fresh)
            for (size_t i = 0; i < list_.lines.size(); ++i)
                if (list_.lines[i].pattern.matchesKey(key)) {
                    found->second = static_cast<int>(i);
                    break;
                }
        return found->second;
    }

    static constexpr int kNone = 1 << 20;

private:
    const StrategyList& list_;
    poker::HandRules rules_;
    bool written_ = false;
    std::array<int, poker::kCategoryCount + 1> byCategory_ = [] {
        std::array<int, poker::kCategoryCount + 1> lines{};
        lines.fill(-1);
        return lines;
    }();
    std::unordered_map<HoldKey, int> byKey_;
};

// The slice's units won, and (when `dealsByLine` is given) how many deals each line plays.
ListScore scoreSlice(const StrategyList& list, const std::vector<an::DealClass>& classes, size_t first, size_t step,
                     std::vector<int64_t>* dealsByLine = nullptr) {
    const auto pays = an::payPerCredit(list.game, poker::kMaxCoins);
    const std::span<const int64_t> paid(pays.data(), static_cast<size_t>(an::nothingOutcome(list.game) + 1));
    const an::DrawTables& tables = an::drawTablesFor(list.game);
    LineFinder finder(list);
    int64_t total = 0, worse = 0;
    for (size_t d = first; d < classes.size(); d += step) {
        const Hand& dealt = classes[d].cards;
        const poker::PokerHand hand = poker::handFromValues(dealt);
        int bestLine = LineFinder::kNone;
        uint32_t holds = 0;
        for (unsigned mask = 0; mask < 32; ++mask) {
            const int line = finder.lineOf(dealt, hand, mask);
            if (line < bestLine) {
                bestLine = line;
                holds = 0;
            }
            if (line == bestLine) holds |= 1u << mask;
        }
        const an::AllDrawCounts counts = an::countAllDraws(tables, dealt);
        int64_t units = 0, best = 0;
        if (bestLine == LineFinder::kNone) holds = 1u;  // no line at all: draw five
        for (unsigned mask = 0; mask < 32; ++mask) {
            const int64_t value = an::valueUnitsOf(counts[mask], paid);
            best = std::max(best, value);
            if (holds & (1u << mask)) units = std::max(units, value);
        }
        total += units * classes[d].weight;
        if (units < best) worse += classes[d].weight;
        if (dealsByLine && bestLine != LineFinder::kNone)
            (*dealsByLine)[static_cast<size_t>(bestLine)] += classes[d].weight;
    }
    return {static_cast<double>(total), worse};
}

}  // namespace

ListScore scoreListPlay(const StrategyList& list, int threads) {
    an::drawTablesFor(list.game);  // built once, before the workers start
    const std::vector<an::DealClass> classes = an::suitDistinctDeals();
    const size_t workers = static_cast<size_t>(std::max(1, threads));
    std::vector<ListScore> parts(workers);
    {
        std::vector<std::jthread> pool;
        for (size_t w = 1; w < workers; ++w)
            pool.emplace_back([&, w] { parts[w] = scoreSlice(list, classes, w, workers); });
        parts[0] = scoreSlice(list, classes, 0, workers);
    }
    ListScore score;
    for (const ListScore& part : parts) {
        score.listReturn += part.listReturn;  // units won, until divided below
        score.dealsPlayedWorse += part.dealsPlayedWorse;
    }
    score.listReturn /= static_cast<double>(an::kTotalUnits);
    return score;
}

double scoreStrategyList(const StrategyList& list, int threads) { return scoreListPlay(list, threads).listReturn; }

std::vector<int64_t> dealsPerLine(const StrategyList& list) {
    std::vector<int64_t> deals(list.lines.size(), 0);
    scoreSlice(list, an::suitDistinctDeals(), 0, 1, &deals);
    return deals;
}

}  // namespace tutor
