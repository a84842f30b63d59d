#pragma once
// The real strategy advisor with a strategy list that nobody sees.

#include "poker/analysis/ListJudgement.h"
#include "tutor/Advisor.h"

namespace poker::analysis::testing {

struct NoStrategyList final : tutor::StrategyView {
    void paintLabel(int, const tutor::LabelColours&) override {}
};

inline TutorFactory silentAdvisors() { return tutorsWithOwnScreen<tutor::PureListAdvisor, NoStrategyList>(); }

}  // namespace poker::analysis::testing
