#pragma once
// The real strategy advisor with a strategy list that nobody sees.

#include <memory>

#include "poker/analysis/ListJudgement.h"
#include "tutor/core/Advisor.h"

namespace poker::analysis::testing {

class SilentAdvisor final : public poker::HandTutor {
 public:
  void resetToStripes() override { advisor_.resetToStripes(); }
  void showBestPlay(int16_t category) override { advisor_.showBestPlay(category); }
  poker::HoldVerdict judgeHolds(const poker::PokerHand& dealt, unsigned heldMask, int16_t best) override {
    return advisor_.judgeHolds(dealt, heldMask, best);
  }
  void showWin(int16_t category) override { advisor_.showWin(category); }

 private:
  struct NoList final : tutor::StrategyView {
    void paintLabel(int, const tutor::LabelColours&) override {}
  } list_;
  tutor::Advisor advisor_{list_};
};

inline TutorFactory silentAdvisors() {
  return [] { return std::make_unique<SilentAdvisor>(); };
}

}  // namespace poker::analysis::testing
