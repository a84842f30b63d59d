#include "poker/analysis/HoldValues.h"

#include <algorithm>

#include "poker/analysis/DrawTables.h"
#include "poker/analysis/OutcomeOf.h"

namespace poker::analysis {

int64_t HoldValue::valueUnits() const {
  int64_t paid = 0;
  for (int o = 0; o < kOutcomeCount; ++o) paid += outcomes[o] * kPayPerCredit[o];
  return paid * (kUnitsPerCredit / draws);
}

HoldValues valueAllHolds(const Hand& dealt) {
  const DrawTables& tables = DrawTables::instance();

  std::array<int, 5> slotsByCard = {0, 1, 2, 3, 4};
  std::sort(slotsByCard.begin(), slotsByCard.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });

  // First: the final hands of the full deck that contain each held set.
  HoldValues holds;
  for (unsigned mask = 0; mask < 32; ++mask) {
    HoldValue& hold = holds[mask];
    hold.heldMask = mask;
    int held[5];
    for (int slot : slotsByCard)
      if (mask & (1u << slot)) held[hold.heldCount++] = dealt[slot];
    if (hold.heldCount == 5) {
      hold.outcomes[static_cast<int>(outcomeOf(dealt))] = 1;
    } else {
      const auto counts = tables.containing(held, hold.heldCount);
      std::copy(counts.begin(), counts.end(), hold.outcomes.begin());
    }
    hold.draws = choose(47, 5 - hold.heldCount);
  }

  // Then inclusion-exclusion: keep only the hands that contain none of the
  // discarded cards, i.e. the hands the draw can actually produce.
  for (unsigned bit = 1; bit < 32; bit <<= 1)
    for (unsigned mask = 0; mask < 32; ++mask)
      if (!(mask & bit))
        for (int o = 0; o < kOutcomeCount; ++o) holds[mask].outcomes[o] -= holds[mask | bit].outcomes[o];
  return holds;
}

const HoldValue& bestHold(const HoldValues& holds) {
  const HoldValue* best = &holds[0];
  for (const HoldValue& hold : holds) {
    const int64_t a = hold.valueUnits(), b = best->valueUnits();
    if (a > b || (a == b && hold.heldCount > best->heldCount)) best = &hold;
  }
  return *best;
}

}  // namespace poker::analysis
