#pragma once
// A window stand-in for the hand's course: records what it is asked to do.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "poker/RoundScreen.h"
#include "tutor/Advisor.h"

namespace pokertest {

class FakeScreen final : public poker::RoundScreen {
public:
    std::vector<std::string> log;
    std::vector<int> flights;  // slots, in flight order
    std::vector<std::string> sounds;
    std::vector<int32_t> totals;  // every credit total shown
    std::vector<std::string> errors;
    std::array<bool, 5> shown{};
    std::array<int, 5> face{-1, -1, -1, -1, -1};
    std::array<bool, 5> holdMarks{};
    std::array<bool, 5> overlaid{};
    int waitedMs = 0;
    poker::Counters counters;
    std::function<void(int)> duringWait;  // runs inside each wait
    std::function<void(int)> onShowFace;  // runs inside each face-up

    void prepareFlight() override { log.push_back("prepare"); }
    void flyBackToSlot(int slot) override {
        flights.push_back(slot);
        shown[slot] = true;
        face[slot] = -1;
        overlaid[slot] = false;
    }
    void endFlights() override { log.push_back("end flights"); }
    void hideSlot(int slot) override { shown[slot] = false; }
    bool isSlotShown(int slot) const override { return shown[slot]; }
    void showFace(int slot, int card) override {
        if (onShowFace) onShowFace(slot);
        face[slot] = card;
        shown[slot] = true;
        overlaid[slot] = false;
    }
    void overlaySlot(int slot) override { overlaid[slot] = true; }
    void setHoldMarks(int slot, bool on) override { holdMarks[slot] = on; }
    void wait(int ms) override {
        waitedMs += ms;
        if (duringWait) duringWait(ms);
    }
    void playSound(std::string_view file) override { sounds.emplace_back(file); }
    void showCounters(const poker::Counters& c) override {
        counters = c;
        totals.push_back(c.total);
    }
    void showError(const std::string& message) override { errors.push_back(message); }

    void clearRecords() {
        flights.clear();
        sounds.clear();
        totals.clear();
        log.clear();
    }
};

class FakeStrategyList final : public tutor::StrategyView {
public:
    std::array<tutor::LabelColours, 21> labels{};
    void paintLabel(int index, const tutor::LabelColours& colours) override { labels[index] = colours; }
};

}  // namespace pokertest
