/*
 * Constructs the panel as a QWidget child of the given parent.
 */
#include "tutor/AnalysisPanel.h"

namespace tutor {

AnalysisPanel::AnalysisPanel(QWidget* parent) : QWidget(parent) {}

void AnalysisPanel::recordDraw(const std::array<int, 5>&, unsigned) {}

}  // namespace tutor
