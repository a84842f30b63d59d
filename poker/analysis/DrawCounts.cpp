#include "poker/analysis/DrawCounts.h"

#include <algorithm>

#include "poker/analysis/HoldValues.h"

namespace poker::analysis {

AllDrawCounts countAllDraws(const DrawTables& tables, const Hand& dealt) {
    const int outcomeCount = tables.outcomeCount();
    std::array<int, 5> slotsByCard = {0, 1, 2, 3, 4};
    std::sort(slotsByCard.begin(), slotsByCard.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });

    // First: the final hands of the full deck that contain each held set.
    AllDrawCounts holds;
    for (unsigned mask = 0; mask < 32; ++mask) {
        DrawCounts& hold = holds[mask];
        hold.heldMask = mask;
        int held[5];
        for (int slot : slotsByCard)
            if (mask & (1u << slot)) held[hold.heldCount++] = dealt[slot];
        if (hold.heldCount == 5) {
            hold.outcomes[tables.outcomeOf(dealt)] = 1;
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
                for (int o = 0; o < outcomeCount; ++o) holds[mask].outcomes[o] -= holds[mask | bit].outcomes[o];
    return holds;
}

int64_t valueUnitsOf(const DrawCounts& hold, std::span<const int64_t> payPerCredit) {
    int64_t paid = 0;
    for (size_t o = 0; o < payPerCredit.size(); ++o) paid += hold.outcomes[o] * payPerCredit[o];
    return paid * (kUnitsPerCredit / hold.draws);
}

}  // namespace poker::analysis
