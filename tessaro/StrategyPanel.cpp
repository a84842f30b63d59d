/*
 * Draws the side panel's three counters and the column of strategy lines below them. The
 * constructor builds a scroll area around an inner widget in the panel's dark palette, places the
 * counters and fills the column with the written list's category captions. setLines replaces every
 * label and repaints the stripes; layOut then picks one of two layouts. Fixed rows are stacked
 * from the bottom, each line fitted by smaller wrapped type or cut short. Otherwise a scrolling
 * column of readable wrapped rows is built. lines_ keeps each line's full text while a label may
 * show it cut short.
 */
#include "tessaro/StrategyPanel.h"

#include <QFontMetrics>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "cardkit/Palettes.h"

namespace tessaro {
namespace {

const QColor kPanelColour(24, 26, 30);
const QColor kCounterInk(255, 255, 192);
constexpr int kIndent = 8;
// The counters take this many rows' worth of height at the top of the panel.
constexpr int kCounterRows = 2;
constexpr int kLargestPixelSize = 12;
constexpr int kSmallestPixelSize = StrategyPanel::kReadablePixelSize;
constexpr int kSmallestWrappedSize = StrategyPanel::kReadablePixelSize;
// Rows of the scrolling column: readable type with room around it.
constexpr int kScrollingRowHeight = 17;
constexpr int kScrollingPixelSize = 11;

QColor colourOf(uint32_t rgb, const QWidget* w) {
    // kSystemWindowText is a marker rather than a colour: it takes the widget's palette text
    // colour; any other value is read as an RGB value.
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
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("strategyLines");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The inner widget's size is set by layOut and layOutScrolling, so the scroll bar appears only
    // when it is taller than the view.
    scroll_->setWidgetResizable(false);
    // The unfilled viewport lets the inner widget's own panel-coloured background show.
    scroll_->viewport()->setAutoFillBackground(false);
    list_ = new QWidget;
    list_->setAutoFillBackground(true);
    list_->setPalette(pal);
    scroll_->setWidget(list_);

    // Captions sit at y 1 and their values below them at y 15, each pair sharing an x.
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
    // The old labels are children of list_ and would stay on screen unless deleted here.
    for (QLabel* l : labels_) delete l;
    labels_.clear();
    lines_ = lines;
    for (int i = 0; i < lines.size(); ++i) {
        auto* l = new QLabel(lines[i], list_);
        l->setObjectName(QStringLiteral("pkLabel%1").arg(i));
        l->setAutoFillBackground(true);
        l->setIndent(kIndent);
        l->setToolTip(lines[i].simplified());
        l->show();
        labels_.push_back(l);
        // Stripes alternate by index: even lines take the even stripe, odd lines the odd one.
        paintLabel(i, i % 2 == 0 ? tutor::kEvenStripe : tutor::kOddStripe);
    }
    // Before the panel has a height the new labels keep their default geometry until layOut is
    // called.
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
    // Wrapping is turned off first, since an earlier fit may have left it on.
    l->setWordWrap(false);
    if (QFontMetrics(l->font()).horizontalAdvance(text) <= room) {
        l->setText(text);
        return;
    }
    // Sizes are tried from one below the current size down to the smallest wrapped size, and the
    // first whose wrapped text fits the label's height is kept; at 12 pixels, 11 then 10 are
    // tried. The shrunk font stays on the label, and layOut sets the size again before the next
    // fit.
    for (int size = l->font().pixelSize() - 1; size >= kSmallestWrappedSize; --size) {
        QFont f = l->font();
        f.setPixelSize(size);
        // The 1000-pixel height leaves wrapping unbounded, so only the height needed is compared.
        const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text);
        if (needed.height() <= l->height()) {
            l->setFont(f);
            l->setWordWrap(true);
            l->setText(text);
            return;
        }
    }
    // No size fitted: the text is cut short with an ellipsis at the label's font size.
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
    // The value spans to one pixel short of the panel's right edge, 18 pixels high.
    l->setGeometry(x, 15, kWidth - x - 1, 18);
    return l;
}

void StrategyPanel::layOut(int height) {
    setFixedHeight(height);
    // The counters keep two rows of the 21-line list however long the list is.
    const double counters = kCounterRows * height / (poker::kCategoryCount + kCounterRows + 0.0);
    const int listTop = static_cast<int>(counters);
    scroll_->setGeometry(0, listTop, kWidth, height - listTop);
    scroll_->setVisible(listShown_);
    // The divisor is at least the category count, so a short list gets rows no taller than the
    // 21-line list's; 30 lines in 420 pixels give rows of 14 and type of 11.
    const double row = (height - counters) / std::max(lineCount(), static_cast<int>(poker::kCategoryCount));
    const int pixelSize = std::min(static_cast<int>(row) - 3, kLargestPixelSize);
    // Rows under 13 pixels give type below the readable size, and the column scrolls instead.
    if (pixelSize < kReadablePixelSize || !fitsInRows(static_cast<int>(row), pixelSize)) {
        layOutScrolling(height - listTop);
        return;
    }
    // Rows fill the column from the bottom up.
    list_->setFixedSize(kWidth, height - listTop);
    // top is in panel coordinates; subtracting listTop places each label in the inner widget.
    double top = height - row;
    for (int i = lineCount() - 1; i >= 0; --i) {
        // Both edges of a row are rounded from the running top, so neighbouring rows meet with no
        // gap and no drift builds up.
        const int y = static_cast<int>(std::lround(top));
        const int bottom = static_cast<int>(std::lround(top + row));
        // The last row keeps its designed height (less in a long list); the rows above take a full row.
        const int height = i == lineCount() - 1 ? std::min(kLastLabelHeight, bottom - y) : bottom - y;
        QLabel* l = labels_[static_cast<size_t>(i)];
        QFont f = l->font();
        f.setPixelSize(pixelSize);
        f.setBold(true);
        l->setFont(f);
        l->setGeometry(1, y - listTop, kLabelWidth, height);
        // The fit comes after the font and geometry are set, as it measures against the label's
        // width and height.
        fitText(i);
        top -= row;
    }
}

// Every line whole in rows of this height: on one line, or on two in type still readable.
bool StrategyPanel::fitsInRows(int rowHeight, int pixelSize) {
    // The panel's font made bold, as layOut sets the labels, so the measurements match what is
    // drawn.
    QFont f = font();
    f.setBold(true);
    const int room = kLabelWidth - kIndent - 2;
    for (const QString& text : lines_) {
        f.setPixelSize(pixelSize);
        if (QFontMetrics(f).horizontalAdvance(text) <= room) continue;
        // A line too wide on one row is measured wrapped at the smallest wrapped size, the most
        // room a row can give it.
        f.setPixelSize(kSmallestWrappedSize);
        if (QFontMetrics(f).boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text).height() > rowHeight)
            return false;
    }
    return true;
}

// Rows of readable type from the top, a long line wrapped in a taller row;
// the column scrolls when they are more than it holds.
void StrategyPanel::layOutScrolling(int viewHeight) {
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(kScrollingPixelSize);
    const QFontMetrics metrics(f);
    const auto heightsFor = [&](int width) {
        std::vector<int> heights;
        const QRect room(0, 0, width - kIndent - 2, 1000);
        for (const QString& text : lines_)
            heights.push_back(
                std::max(kScrollingRowHeight, metrics.boundingRect(room, Qt::TextWordWrap, text).height() + 4));
        return heights;
    };
    std::vector<int> heights = heightsFor(kLabelWidth);
    int total = 0;
    for (int h : heights) total += h;
    int width = kLabelWidth;
    // The rows are measured again at the narrower width, since a narrower line may wrap onto more
    // rows.
    if (total > viewHeight) {  // room for the scroll bar
        width = kWidth - scroll_->verticalScrollBar()->sizeHint().width() - 1;
        heights = heightsFor(width);
        total = 0;
        for (int h : heights) total += h;
    }
    // The inner widget is at least as tall as the view so its background fills it; the extra pixel
    // of width covers the labels' one-pixel left offset.
    list_->setFixedSize(width + 1, std::max(total, viewHeight));
    int y = 0;
    for (int i = 0; i < lineCount(); ++i) {
        QLabel* l = labels_[static_cast<size_t>(i)];
        // Every label gets the scrolling font, wrapping and its full text again, undoing any
        // shrinking or cutting from fitText.
        l->setFont(f);
        l->setWordWrap(true);
        l->setText(lines_[i]);
        l->setGeometry(1, y, width, heights[static_cast<size_t>(i)]);
        y += heights[static_cast<size_t>(i)];
    }
}

void StrategyPanel::paintLabel(int index, const tutor::LabelColours& colours) {
    QLabel* l = label(index);
    // label gives null for an index out of range, so such a call does nothing.
    if (!l) return;
    QPalette pal = l->palette();
    const QColor back = colourOf(colours.back, this);
    QColor ink = colourOf(colours.text, this);
    // The system's text colour is light in a dark theme: on a light stripe it
    // gives way to black (or white on a dark one), whichever reads better.
    if (cardkit::contrastRatio(ink, back) < cardkit::kReadableContrast) {
        // When black and white contrast equally, black is chosen.
        ink = cardkit::contrastRatio(Qt::black, back) >= cardkit::contrastRatio(Qt::white, back) ? QColor(Qt::black)
                                                                                                 : QColor(Qt::white);
    }
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, ink);
    l->setPalette(pal);
}

void StrategyPanel::showCounters(const poker::Counters& c) {
    hands_->setText(QString::number(c.hands));
    won_->setText(QString::number(c.won));
    total_->setText(QString::number(c.total));
}

void StrategyPanel::setListShown(bool shown) {
    // The flag is kept because layOut sets the column's visibility again from it.
    listShown_ = shown;
    scroll_->setVisible(shown);
}

}  // namespace tessaro
