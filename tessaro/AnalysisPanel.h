#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "poker/analysis/DrawReview.h"

namespace tessaro {

// Beside the table: what each draw was worth against the best hold of the
// dealt hand, where the strategy list and the exact values part ways, and the
// running cost of mistakes since the program started.
class AnalysisPanel : public QWidget {
    Q_OBJECT

public:
    explicit AnalysisPanel(QWidget* parent = nullptr);
    ~AnalysisPanel() override;

    // Cards 0-51 (rank = v/4+1 ace low, suit = v%4); bit i of heldMask = slot i held.
    // A hand with a card outside 0-51 or a card twice is ignored.
    void recordDraw(const std::array<int, 5>& dealtCards, unsigned heldMask);

    const poker::analysis::SessionTally& tally() const;

private:
    struct Parts;
    void showReview(const poker::analysis::DrawReview& review);
    void showTally();

    std::unique_ptr<Parts> parts_;
};

}  // namespace tessaro
