/*
 * Shows a finished match as a frameless dialog: a headline, a grid of points, hands won, boxes,
 * game bonus and totals for both sides, an optional Mistakes button and New Match, which accepts.
 * Every size comes from applyScale, which restyles fonts, border, margins and spacing for one
 * scale factor. fitInto lowers that scale in steps until the dialog fits a rectangle and centres
 * it there, and followRoom keeps it fitted by refitting after the parent moves or resizes.
 */
#include "shell/MatchOverDialog.h"

#include "shell/MatchMistakesDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace shell {

namespace {

struct SummaryRow {
    QString caption;
    int player;
    int computer;
};

// The labels are created without a parent; adding them to the grid reparents them. bold styles all
// three cells of the row.
void addRow(QGridLayout* grid, int row, const SummaryRow& values, bool bold = false) {
    auto cell = [&](const QString& text, Qt::Alignment align) {
        auto* label = new QLabel(text);
        label->setAlignment(align | Qt::AlignVCenter);
        if (bold) label->setStyleSheet("font-weight: bold;");
        return label;
    };
    grid->addWidget(cell(values.caption, Qt::AlignLeft), row, 0);
    grid->addWidget(cell(QString::number(values.player), Qt::AlignRight), row, 1);
    grid->addWidget(cell(QString::number(values.computer), Qt::AlignRight), row, 2);
}

}  // namespace

// A player win by 40 with a shutout reads "You win the match by 40 (a shutout)".
QString MatchOverDialog::headline(const play::MatchSummary& summary) {
    const QString who = summary.winner == rules::Side::Player ? "You win" : "The computer wins";
    return who + " the match by " + QString::number(summary.margin) + (summary.shutout ? " (a shutout)" : "");
}

MatchOverDialog::MatchOverDialog(const play::MatchSummary& s, QWidget* parent, const play::MatchMistakes* mistakes)
    : QDialog(parent) {
    setObjectName("frmMatchOver");
    setWindowTitle("Match over");
    // Without a frame, the border comes from applyScale's style sheet.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(headline(s));
    title->setObjectName("lblMatchResult");
    // Kept so applyScale can give the headline its own larger font.
    title_ = title;
    layout->addWidget(title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    const bool playerWon = s.winner == rules::Side::Player;
    const int game = s.gameBonus;
    grid->addWidget(new QLabel("You"), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel("Computer"), 0, 2, Qt::AlignRight);
    addRow(grid, 1, {"Points", s.points.player, s.points.computer});
    addRow(grid, 2, {"Hands won", s.handsWon.player, s.handsWon.computer});
    addRow(grid, 3, {"Box (25 a hand won)", s.boxes.player, s.boxes.computer});
    // The game bonus goes only in the winner's column; the loser's shows 0.
    addRow(grid, 4, {"Game", playerWon ? game : 0, playerWon ? 0 : game});
    int row = 5;
    // The shutout line takes a row only when set, which moves Total from row 5 to row 6.
    if (s.shutout) grid->addWidget(new QLabel("Shutout: the winner's total is doubled"), row++, 0, 1, 3);
    addRow(grid, row, {"Total", s.finalScore.player, s.finalScore.computer}, true);
    layout->addLayout(grid);

    auto* newMatch = new QPushButton("New Match");
    newMatch->setObjectName("cmdNewMatch");
    newMatch->setDefault(true);
    connect(newMatch, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    if (mistakes) {
        // The player's mistakes of the match, from the reviews of its hands, in a window of their own.
        auto* review = new QPushButton(tr("&Mistakes..."));
        review->setObjectName("cmdMistakes");
        // Not auto-default, so Enter still presses New Match.
        review->setAutoDefault(false);
        // The mistakes are copied into the lambda, so the pointer need not outlive the
        // constructor; each click opens a new window-modal dialog that deletes itself when closed.
        connect(review, &QPushButton::clicked, this, [this, m = *mistakes] {
            auto* dialog = new MatchMistakesDialog(m, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        });
        buttons->addWidget(review);
    }
    buttons->addStretch();
    buttons->addWidget(newMatch);
    layout->addLayout(buttons);
    applyScale(1.0);
}

void MatchOverDialog::applyScale(double scale) {
    scale_ = scale;
    // Sizes are rounded and never fall below 1px; 13 at scale 0.05 gives 0.65, shown as 1px.
    auto px = [scale](double design) { return QString::number(std::max(1, qRound(design * scale))) + "px"; };
    setStyleSheet("#frmMatchOver { background: palette(base); border: " + px(2) +
                  " solid palette(mid); }"
                  "#frmMatchOver QLabel, #frmMatchOver QPushButton { font-size: " +
                  px(13) + "; }");
    title_->setStyleSheet("font-size: " + px(15) + "; font-weight: bold;");
    // Margins and spacing never fall below 2px.
    const int margin = std::max(2, qRound(12 * scale));
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(std::max(2, qRound(8 * scale)));
    // The layout is activated first so that adjustSize uses the new fonts and margins.
    layout()->activate();
    adjustSize();
}

void MatchOverDialog::fitInto(const QRect& room, double scale) {
    applyScale(scale);
    // Text does not shrink in proportion at small sizes: a few steps down at most.
    for (int step = 0; step < 6 && (width() > room.width() || height() > room.height()); ++step) {
        const double fit = std::min(double(room.width()) / width(), double(room.height()) / height());
        applyScale(scale_ * std::min(0.95, fit));
    }
    QRect placed(QPoint(0, 0), size());
    // Centred on the room, so a dialog that still does not fit overhangs it evenly on each side.
    placed.moveCenter(room.center());
    move(placed.topLeft());
}

void MatchOverDialog::followRoom(std::function<Room()> room) {
    room_ = std::move(room);
    // Only the parent is watched; a dialog without a parent is fitted once and not refitted.
    if (QWidget* below = parentWidget()) below->installEventFilter(this);
    refit();
}

void MatchOverDialog::refit() {
    // Without a room function, refit does nothing.
    if (!room_) return;
    const Room room = room_();
    fitInto(room.global, room.scale);
}

bool MatchOverDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // Once the window has laid its table out at the new size.
        QTimer::singleShot(0, this, [this] { refit(); });
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace shell
