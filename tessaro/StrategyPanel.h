#pragma once
// The strategy panel beside the table: the three counters at the top and the
// 21 categories of the strategy list below them, best first.
#include <QLabel>
#include <QWidget>
#include <array>

#include "poker/Category.h"
#include "poker/Counters.h"
#include "tutor/Advisor.h"

namespace tutor {

class StrategyPanel final : public QWidget, public StrategyView {
public:
    static constexpr int kWidth = 169;
    static constexpr int kLabelWidth = 167;
    static constexpr int kLastLabelHeight = 16;

    explicit StrategyPanel(QWidget* parent = nullptr);

    // Stacks the 21 labels from the bottom up in rows of height/23, leaving
    // the top two rows to the counters; the bottom label is 16 pixels high.
    void layOut(int height);

    void paintLabel(int index, const LabelColours& colours) override;
    void showCounters(const poker::Counters& counters);

    QLabel* label(int index) const { return labels_[index]; }
    QLabel* handsValue() const { return hands_; }
    QLabel* wonValue() const { return won_; }
    QLabel* totalValue() const { return total_; }

private:
    QLabel* counterCaption(const QString& text, int x);
    QLabel* counterValue(int x);

    std::array<QLabel*, poker::kCategoryCount> labels_{};
    QLabel* hands_ = nullptr;
    QLabel* won_ = nullptr;
    QLabel* total_ = nullptr;
};

}  // namespace tutor
