#include "tessaro/StrategyPanel.h"

#include <QPalette>
#include <cmath>

namespace tutor {
namespace {

const QColor kPanelColour(24, 26, 30);
const QColor kCounterInk(255, 255, 192);

QColor colourOf(uint32_t rgb, const QWidget* w) {
    if (rgb == kSystemWindowText) return w->palette().color(QPalette::WindowText);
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

    for (int i = 0; i < poker::kCategoryCount; ++i) {
        auto* l = new QLabel(QString::fromLatin1(poker::kCategoryCaptions[i].data(),
                                                 static_cast<int>(poker::kCategoryCaptions[i].size())),
                             this);
        l->setObjectName(QStringLiteral("pkLabel%1").arg(i));
        l->setAutoFillBackground(true);
        l->setIndent(8);
        QFont f = l->font();
        f.setPixelSize(12);
        f.setBold(true);
        l->setFont(f);
        labels_[i] = l;
        paintLabel(i, i % 2 == 0 ? kEvenStripe : kOddStripe);
    }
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
    const double row = height / 23.0;
    double top = height - row;
    for (int i = poker::kCategoryCount - 1; i >= 0; --i) {
        const int y = static_cast<int>(std::lround(top));
        const int bottom = static_cast<int>(std::lround(top + row));
        // The last row keeps its designed height; the rows above take a full twenty-third.
        const int height = i == poker::kCategoryCount - 1 ? kLastLabelHeight : bottom - y;
        labels_[i]->setGeometry(1, y, kLabelWidth, height);
        top -= row;
    }
}

void StrategyPanel::paintLabel(int index, const LabelColours& colours) {
    if (index < 0 || index >= poker::kCategoryCount) return;
    QLabel* l = labels_[index];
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

}  // namespace tutor
