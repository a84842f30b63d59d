#pragma once
// The strategy panel beside the table: the three counters at the top and the
// lines of the game's strategy list below them, best first (the 21 categories
// of the written list until told otherwise). The lines share the column below
// the counters; a list too long for readable rows, or with lines too long for
// the column, gets rows of readable type, each line whole (wrapped when it
// must be), and the column scrolls.
#include <QLabel>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "poker/Category.h"
#include "poker/Counters.h"
#include "tutor/Advisor.h"

namespace tessaro {

class StrategyPanel final : public QWidget, public tutor::StrategyView {
public:
    static constexpr int kWidth = 169;
    static constexpr int kLabelWidth = 167;
    static constexpr int kLastLabelHeight = 16;
    // No line of the list is drawn in smaller type than this.
    static constexpr int kReadablePixelSize = 10;

    explicit StrategyPanel(QWidget* parent = nullptr);

    // Stacks the labels from the bottom up in rows of height/(lines + 2), at
    // least 21 lines' worth, leaving the top two rows to the counters; the
    // bottom label is at most 16 pixels high.
    void layOut(int height);
    // The list's lines, best first; the stripes are painted anew.
    void setLines(const QStringList& lines);
    int lineCount() const { return static_cast<int>(labels_.size()); }
    // The whole words of a line, however it is cut short on screen.
    QString lineText(int index) const;

    void paintLabel(int index, const tutor::LabelColours& colours) override;
    void showCounters(const poker::Counters& counters);
    // The list belongs to one game only; the counters stay for every game.
    void setListShown(bool shown);

    QLabel* label(int index) const {
        return index >= 0 && index < lineCount() ? labels_[static_cast<size_t>(index)] : nullptr;
    }
    // The view the lines scroll in; it scrolls only when they do not fit.
    QScrollArea* listView() const { return scroll_; }
    QLabel* handsValue() const { return hands_; }
    QLabel* wonValue() const { return won_; }
    QLabel* totalValue() const { return total_; }

private:
    QLabel* counterCaption(const QString& text, int x);
    QLabel* counterValue(int x);

    void fitText(int index);
    bool fitsInRows(int rowHeight, int pixelSize);
    void layOutScrolling(int rowHeight);

    QScrollArea* scroll_ = nullptr;
    QWidget* list_ = nullptr;  // the lines' labels, inside the scroll area
    std::vector<QLabel*> labels_;
    QStringList lines_;
    bool listShown_ = true;
    QLabel* hands_ = nullptr;
    QLabel* won_ = nullptr;
    QLabel* total_ = nullptr;
};

}  // namespace tessaro
