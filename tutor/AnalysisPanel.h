#pragma once

#include <QWidget>

#include <array>

namespace tutor {

// Beside the table: what each draw was worth against the best hold of the
// dealt hand, and the running cost of mistakes since the program started.
class AnalysisPanel : public QWidget {
public:
  explicit AnalysisPanel(QWidget* parent = nullptr);

  // Cards 0-51 (rank = v/4+1 ace low, suit = v%4); bit i of heldMask = slot i held.
  void recordDraw(const std::array<int, 5>& dealtCards, unsigned heldMask);
};

}  // namespace tutor
