#pragma once
// Stand-ins for the window: a table that shows the round's events at once and
// records what it shows, and a strategy list that records its colours.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "poker/PayTable.h"
#include "poker/PokerRound.h"
#include "tutor/Advisor.h"

namespace pokertest {

class FakeTable {
public:
    FakeTable(poker::PokerRound& round, tutor::Advisor& advisor) : round_(round), advisor_(advisor) {}

    std::vector<int> flights;  // slots, in flight order
    std::vector<std::string> sounds;
    std::vector<int32_t> totals;  // every credit total shown
    std::vector<std::string> errors;
    std::vector<poker::RoundEvent::Kind> kinds;  // every event shown
    std::array<bool, 5> shown{};
    std::array<int, 5> face{-1, -1, -1, -1, -1};
    std::array<bool, 5> holdMarks{};
    std::array<bool, 5> overlaid{};
    poker::Counters counters;
    int handsOver = 0;
    // With several hands: the further hands as drawn, the pay of each, and the tally shown.
    std::vector<std::array<int, 5>> otherHands;
    std::vector<int32_t> otherCredits;
    poker::DrawTally tally;
    int paidLine = -1;                                          // the line of the last payout
    std::function<void(const poker::RoundEvent&)> duringEvent;  // runs as each event is shown

    // Shows every event the round has left, dealing the next hand when it is due,
    // and counting each payout up to its end, as the window does.
    void show() {
        for (auto events = round_.takeEvents(); !events.empty(); events = round_.takeEvents()) {
            for (const auto& e : events) showEvent(e);
        }
    }

    void clearRecords() {
        flights.clear();
        sounds.clear();
        totals.clear();
        kinds.clear();
    }

private:
    void showEvent(const poker::RoundEvent& e) {
        using Kind = poker::RoundEvent::Kind;
        kinds.push_back(e.kind);
        if (duringEvent) duringEvent(e);
        switch (e.kind) {
            case Kind::TableCleared:
                for (int i = 0; i < 5; ++i) shown[i] = holdMarks[i] = false;
                otherHands.clear();
                otherCredits.clear();
                tally = {};
                advisor_.resetToStripes();
                break;
            case Kind::CountersChanged:
            case Kind::CountUpCompleted: showCounters(e.counters); break;
            case Kind::CardDealt:
                flights.push_back(e.slot);
                shown[e.slot] = true;
                face[e.slot] = -1;
                overlaid[e.slot] = false;
                sounds.emplace_back("deal.wav");
                break;
            case Kind::CardsTurned:
                for (int i = 0; i < 5; ++i) {
                    if (e.turnedMask & (1u << i)) {
                        face[i] = e.cards[i];
                        shown[i] = true;
                        overlaid[i] = false;
                    }
                    if (e.finished) overlaid[i] = true;
                }
                break;
            case Kind::BestPlayShown: advisor_.showBestPlay(e.category); break;
            case Kind::HoldChanged: holdMarks[e.slot] = e.held; break;
            case Kind::DrawRefused: sounds.emplace_back(e.sound); break;
            case Kind::DrawAccepted:
                for (int i = 0; i < 5; ++i) {
                    holdMarks[i] = false;
                    if (!(e.heldMask & (1u << i))) shown[i] = false;
                }
                break;
            case Kind::HandDrawn:
                otherHands.push_back(e.cards);
                otherCredits.push_back(e.credits);
                break;
            case Kind::HandsTallied: tally = e.tally; break;
            case Kind::Paid: {
                paidLine = e.payLine;
                advisor_.resetToStripes();
                if (e.category > 0) advisor_.showWin(e.category);
                const poker::Payout payout{e.credits, e.countUpStep, e.sound};
                poker::countUp(e.counters.total, payout, [&](int64_t total) {
                    auto c = e.counters;
                    c.total = static_cast<int32_t>(total);
                    showCounters(c);
                    sounds.emplace_back(e.sound);
                });
                round_.completeCountUp();
                break;
            }
            case Kind::HandOver:
                ++handsOver;
                if (e.nextDealDue) round_.deck(poker::DeckRequest::Program);
                break;
            case Kind::Failed: errors.push_back(e.text); break;
        }
    }
    void showCounters(const poker::Counters& c) {
        counters = c;
        totals.push_back(c.total);
    }

    poker::PokerRound& round_;
    tutor::Advisor& advisor_;
};

class FakeStrategyList final : public tutor::StrategyView {
public:
    std::array<tutor::LabelColours, 21> labels{};
    std::function<void(int)> onPaint;  // runs as each label is painted
    void paintLabel(int index, const tutor::LabelColours& colours) override {
        if (onPaint) onPaint(index);
        labels[index] = colours;
    }
};

}  // namespace pokertest
