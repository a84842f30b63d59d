/*
 * Builds the end-of-hand score panel out of a knock line, a grid of captioned value labels, a
 * statistics box and two buttons, all of them looked up later by object name. setTexts fills the
 * labels through findChild by those names. setScale resizes the margins, spacings, minimum widths,
 * style sheet and fixed size from one factor. An event filter turns presses on the player's
 * deadwood value into a signal.
 */
#include "table/ScorePanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace table {

namespace {

// The panel's look at a scale: every length and font size grows with it.
QString panelStyle(double scale) {
    // Rounds the design length times the scale and clamps it to at least one pixel. For example,
    // px(2) at scale 0.2 gives qRound(0.4) = 0, which is clamped to "1px".
    auto px = [scale](double design) { return QString::number(std::max(1, qRound(design * scale))) + "px"; };
    // The selectors depend on the object names set in the constructor (Frame1, lblKnock, lblTotal,
    // totalCaption, picStatsContainer), so renaming a widget loses its look. The button border
    // stays 1px at every scale.
    return "#Frame1 { background: rgba(12, 28, 18, 225); border: " + px(2) +
           " solid rgb(214, 178, 96); border-radius: " + px(10) +
           "; }"
           "#Frame1 QLabel { color: rgb(236, 230, 210); font-size: " +
           px(13) +
           "; background: transparent; }"
           "#Frame1 QLabel#lblKnock { color: rgb(255, 214, 120); font-size: " +
           px(18) +
           "; font-weight: bold; }"
           "#Frame1 QLabel#lblTotal, #Frame1 QLabel#totalCaption { font-weight: bold; font-size: " +
           px(15) +
           "; }"
           "#picStatsContainer { border-radius: " +
           px(6) +
           "; }"
           "#picStatsContainer QLabel { color: rgb(30, 30, 30); }"
           "#Frame1 QPushButton { font-weight: bold; font-size: " +
           px(13) + "; padding: " + px(6) + " " + px(4) + "; border-radius: " + px(6) +
           ";"
           "  background: rgb(214, 178, 96); color: rgb(30, 20, 8); border: 1px solid rgb(120, 90, 30); }"
           "#Frame1 QPushButton:hover { background: rgb(236, 202, 122); }";
}

// Every caption shares the name "caption", so lookups by "lbl..." names never find one, and
// setScale's minimum-width loop passes over them.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName("caption");
    return label;
}

}  // namespace

ScorePanelWidget::ScorePanelWidget(QWidget* parent) : QFrame(parent) {
    setObjectName("Frame1");
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    // The layouts are kept so that setScale can respace them later.
    outer_ = outer;

    knock_ = new QLabel(this);
    knock_->setObjectName("lblKnock");
    knock_->setAlignment(Qt::AlignCenter);
    outer->addWidget(knock_);

    auto* grid = new QGridLayout;
    grid_ = grid;
    // Each name becomes the object name of the value label in that row; the text is its caption,
    // with a leading space.
    const struct {
        const char* name;
        const char* text;
    } rows[] = {{"lblGin", " Gin Bonus"},
                {"lblUndercut", " Undercut Penalty"},
                {"lblYourDeadWood", " Your Deadwood"},
                {"lblComputerDeadwood", " Computer Deadwood"},
                {"lblTotal", " Total"}};
    int row = 0;
    for (const auto& r : rows) {
        auto* c = caption(QString::fromLatin1(r.text), this);
        // The Total caption gets its own name so the style sheet can bold it together with
        // lblTotal.
        if (QLatin1String(r.name) == QLatin1String("lblTotal")) c->setObjectName("totalCaption");
        grid->addWidget(c, row, 0);
        grid->addWidget(valueLabel(r.name), row, 1, Qt::AlignRight);
        ++row;
    }
    outer->addLayout(grid);
    // This lookup works only because the loop above has already created lblYourDeadWood.
    // Installing the panel as its event filter routes the label's presses to eventFilter.
    yourDeadWood_ = findChild<QLabel*>("lblYourDeadWood");
    yourDeadWood_->installEventFilter(this);
    yourDeadWood_->setToolTip("Left click takes a point off, right click adds one");

    stats_ = new QWidget(this);
    stats_->setObjectName("picStatsContainer");
    stats_->setAttribute(Qt::WA_StyledBackground);
    auto* statsGrid = new QGridLayout(stats_);
    statsGrid_ = statsGrid;
    // Three columns, with the caption in row 0 and the value in row 1; the value names must match
    // those that setTexts fills.
    const char* statNames[] = {"lblStatsWon", "lblStatsLost", "lblStatsWonPercent"};
    const char* statCaptions[] = {"Won", "Lost", "Stats"};
    for (int i = 0; i < 3; ++i) {
        auto* c = caption(QString::fromLatin1(statCaptions[i]), stats_);
        c->setAlignment(Qt::AlignCenter);
        statsGrid->addWidget(c, 0, i);
        auto* v = new QLabel(stats_);
        v->setObjectName(QString::fromLatin1(statNames[i]));
        v->setAlignment(Qt::AlignCenter);
        QFont f = v->font();
        f.setBold(true);
        v->setFont(f);
        statsGrid->addWidget(v, 1, i);
    }
    outer->addWidget(stats_);

    playAgain_ = new QPushButton("Play Again", this);
    playAgain_->setObjectName("cmdPlayAgain");
    playAgain_->setCursor(Qt::PointingHandCursor);
    reviewHand_ = new QPushButton("Review Hand", this);
    reviewHand_->setObjectName("cmdReviewHand");
    reviewHand_->setCursor(Qt::PointingHandCursor);
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(playAgain_);
    buttons_->addWidget(reviewHand_);
    outer->addLayout(buttons_);
    connect(playAgain_, &QPushButton::clicked, this, &ScorePanelWidget::playAgainClicked);
    connect(reviewHand_, &QPushButton::clicked, this, &ScorePanelWidget::reviewHandClicked);

    // This must come after every layout exists, because setScale uses all four layout pointers.
    // setTexts({}) blanks every label and paints the stats box green, since statsBehind is false.
    setScale(1.0);
    setTexts({});
}

void ScorePanelWidget::setScale(double scale) {
    scale_ = scale;
    auto n = [scale](int design) { return std::max(1, qRound(design * scale)); };
    outer_->setContentsMargins(n(16), n(12), n(16), n(14));
    outer_->setSpacing(n(8));
    buttons_->setSpacing(n(8));
    grid_->setHorizontalSpacing(n(18));
    grid_->setVerticalSpacing(n(3));
    statsGrid_->setContentsMargins(n(10), n(6), n(10), n(6));
    // Applies to each child QLabel named "lbl..." except the knock line, which covers the grid
    // values and the three statistics values alike.
    for (QLabel* value : findChildren<QLabel*>()) {
        if (value->objectName().startsWith("lbl") && value != knock_) value->setMinimumWidth(n(48));
    }
    setStyleSheet(panelStyle(scale));
    // At scale 1.5, the 268×286 design becomes 402×429.
    setFixedSize(QSize(n(kDesignSize.width()), n(kDesignSize.height())));
}

QLabel* ScorePanelWidget::valueLabel(const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This width holds only until the constructor's setScale(1.0) sets n(48) in its place.
    label->setMinimumWidth(48);
    return label;
}

void ScorePanelWidget::setTexts(const ScoreTexts& t) {
    knock_->setText(t.knock);
    const std::pair<const char*, const QString*> values[] = {{"lblGin", &t.gin},
                                                             {"lblUndercut", &t.undercut},
                                                             {"lblYourDeadWood", &t.yourDeadwood},
                                                             {"lblComputerDeadwood", &t.computerDeadwood},
                                                             {"lblTotal", &t.total},
                                                             {"lblStatsWon", &t.statsWon},
                                                             {"lblStatsLost", &t.statsLost},
                                                             {"lblStatsWonPercent", &t.statsWonPercent}};
    for (const auto& [name, text] : values) {
        // A name with no matching label is skipped without complaint.
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setText(*text);
    }
    // Replaces the box's own style sheet on every call, so only the latest colour applies.
    stats_->setStyleSheet(t.statsBehind ? "#picStatsContainer { background: rgb(255, 128, 128); }"
                                        : "#picStatsContainer { background: rgb(128, 255, 128); }");
}

QString ScorePanelWidget::labelText(const QString& objectName) const {
    const auto* label = findChild<QLabel*>(objectName);
    return label ? label->text() : QString();
}

// Returns true, so the label itself never sees the press. The left button maps to 1 and any other
// button, the middle one included, to 2. Every other event goes on to QFrame.
bool ScorePanelWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == yourDeadWood_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        emit yourDeadWoodPressed(mouse->button() == Qt::LeftButton ? 1 : 2);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace table
