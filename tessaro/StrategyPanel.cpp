#include "tessaro/StrategyPanel.h"

#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace tessaro {
namespace {

const QColor kPanelColour(24, 26, 30);
const QColor kCounterInk(255, 255, 192);
constexpr int kIndent = 8;
constexpr int kCounterRows = 2;
constexpr int kLargestPixelSize = 12;
constexpr int kSmallestPixelSize = 7;
constexpr int kSmallestWrappedSize = 8;

QColor colourOf(uint32_t rgb, const QWidget* w) {
    if (rgb == tutor::kSystemWindowText) return w->palette().color(QPalette::WindowText);
    return QColor::fromRgb(rgb);
}

}  // namespace

StrategyPanel::StrategyPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("picPokerLabels");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColour);
    setPalette(pal);
    setFixedWidth(kWidth);

    counterCaption("Hands", 15);
    counterCaption("Won", 72);
    counterCaption("Total", 117);
    hands_ = counterValue(30);
    won_ = counterValue(81);
    total_ = counterValue(128);
    hands_->setObjectName("lblHands");
    won_->setObjectName("lblWon");
    total_->setObjectName("lblTotal");

    QStringList written;
    for (const std::string_view caption : poker::kCategoryCaptions)
        written << QString::fromLatin1(caption.data(), static_cast<int>(caption.size()));
    setLines(written);
}

void StrategyPanel::setLines(const QStringList& lines) {
    for (QLabel* l : labels_) delete l;
    labels_.clear();
    lines_ = lines;
    for (int i = 0; i < lines.size(); ++i) {
        auto* l = new QLabel(lines[i], this);
        l->setObjectName(QStringLiteral("pkLabel%1").arg(i));
        l->setAutoFillBackground(true);
        l->setIndent(kIndent);
        l->setToolTip(lines[i].simplified());
        l->setVisible(listShown_);
        labels_.push_back(l);
        paintLabel(i, i % 2 == 0 ? tutor::kEvenStripe : tutor::kOddStripe);
    }
    if (height() > 0) layOut(height());
}

QString StrategyPanel::lineText(int index) const {
    return index >= 0 && index < lines_.size() ? lines_[index] : QString();
}

// A line too long for its row is wrapped in smaller type when the row holds
// two lines of it, and cut short otherwise.
void StrategyPanel::fitText(int index) {
    QLabel* l = labels_[static_cast<size_t>(index)];
    const QString& text = lines_[index];
    const int room = l->width() - kIndent - 2;
    l->setWordWrap(false);
    if (QFontMetrics(l->font()).horizontalAdvance(text) <= room) {
        l->setText(text);
        return;
    }
    for (int size = l->font().pixelSize() - 1; size >= kSmallestWrappedSize; --size) {
        QFont f = l->font();
        f.setPixelSize(size);
        const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text);
        if (needed.height() <= l->height()) {
            l->setFont(f);
            l->setWordWrap(true);
            l->setText(text);
            return;
        }
    }
    l->setText(QFontMetrics(l->font()).elidedText(text, Qt::ElideRight, room));
}

QLabel* StrategyPanel::counterCaption(const QString& text, int x) {
    auto* l = new QLabel(text, this);
    QFont f = l->font();
    f.setPixelSize(11);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(170, 176, 186));
    l->setPalette(pal);
    l->move(x, 1);  // just inside the panel's top edge
    l->adjustSize();
    return l;
}

QLabel* StrategyPanel::counterValue(int x) {
    auto* l = new QLabel("0", this);
    QFont f = l->font();
    f.setPixelSize(13);
    f.setBold(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kCounterInk);
    l->setPalette(pal);
    l->setGeometry(x, 15, kWidth - x - 1, 18);
    return l;
}

void StrategyPanel::layOut(int height) {
    setFixedHeight(height);
    // The counters keep two rows of the 21-line list however long the list is.
    const double counters = kCounterRows * height / (poker::kCategoryCount + kCounterRows + 0.0);
    const double row = (height - counters) / std::max(lineCount(), static_cast<int>(poker::kCategoryCount));
    const int pixelSize = std::clamp(static_cast<int>(row) - 3, kSmallestPixelSize, kLargestPixelSize);
    double top = height - row;
    for (int i = lineCount() - 1; i >= 0; --i) {
        const int y = static_cast<int>(std::lround(top));
        const int bottom = static_cast<int>(std::lround(top + row));
        // The last row keeps its designed height (less in a long list); the rows above take a full row.
        const int height = i == lineCount() - 1 ? std::min(kLastLabelHeight, bottom - y) : bottom - y;
        QLabel* l = labels_[static_cast<size_t>(i)];
        QFont f = l->font();
        f.setPixelSize(pixelSize);
        f.setBold(true);
        l->setFont(f);
        l->setGeometry(1, y, kLabelWidth, height);
        fitText(i);
        top -= row;
    }
}

void StrategyPanel::paintLabel(int index, const tutor::LabelColours& colours) {
    QLabel* l = label(index);
    if (!l) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, colourOf(colours.back, this));
    pal.setColor(QPalette::WindowText, colourOf(colours.text, this));
    l->setPalette(pal);
}

void StrategyPanel::showCounters(const poker::Counters& c) {
    hands_->setText(QString::number(c.hands));
    won_->setText(QString::number(c.won));
    total_->setText(QString::number(c.total));
}

void StrategyPanel::setListShown(bool shown) {
    listShown_ = shown;
    for (QLabel* label : labels_) label->setVisible(shown);
}

}  // namespace tessaro
