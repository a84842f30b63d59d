/*
 * Turns a hand's move log into one line per turn and shows those lines in a dock panel.
 * discardTurns groups the moves, lineOf writes each turn, and showMoves rebuilds the whole list
 * from the log on every call, bolding the player's turns.
 */
#include "shell/DiscardsPanel.h"

#include <QListWidget>

#include "opponent/MasterExplanation.h"

namespace shell {

namespace {

using Kind = play::MoveRecord::Kind;

QString cardName(int value) { return QString::fromStdString(opponent::cardName(value)); }

}  // namespace

std::vector<DiscardTurn> discardTurns(const std::vector<play::MoveRecord>& moves) {
    std::vector<DiscardTurn> turns;
    auto current = [&](opponent::Seat seat) -> DiscardTurn& {
        // A knock or discard joins the last turn only when that turn is the same seat's and has
        // not thrown yet. Otherwise it opens a turn of its own.
        if (turns.empty() || turns.back().seat != seat || turns.back().threw >= 0) turns.push_back({seat});
        return turns.back();
    };
    for (const play::MoveRecord& move : moves) {
        switch (move.kind) {
            case Kind::DrawFromDeck: {
                // Example: the player draws from the Deck with card 12 up, giving {Player, passed
                // 12}, and a later Discard of 30 fills threw. The computer taking 30 then opens a
                // new turn {Computer, took 30}.
                DiscardTurn turn{move.seat};
                turn.passed = move.before.upcard;
                turns.push_back(turn);
                break;
            }
            case Kind::TakeUpcard: {
                DiscardTurn turn{move.seat};
                turn.took = move.card;
                turns.push_back(turn);
                break;
            }
            // The knock is logged before the discard that goes with it.
            case Kind::Knock: current(move.seat).knocked = true; break;
            case Kind::Discard: current(move.seat).threw = move.card; break;
        }
    }
    return turns;
}

QString DiscardsPanel::lineOf(const DiscardTurn& turn) {
    QStringList parts;
    // Fields still at -1 are left out, so a turn with none of them reads "You: " with nothing
    // after it.
    if (turn.passed >= 0) parts << tr("passed %1").arg(cardName(turn.passed));
    if (turn.took >= 0) parts << tr("took %1").arg(cardName(turn.took));
    if (turn.threw >= 0) parts << (turn.knocked ? tr("knocked, threw %1") : tr("threw %1")).arg(cardName(turn.threw));
    const QString side = turn.seat == opponent::Seat::Player ? tr("You") : tr("Computer");
    return tr("%1: %2").arg(side, parts.join(tr(", ")));
}

DiscardsPanel::DiscardsPanel(QWidget* parent) : QDockWidget(tr("Discards"), parent) {
    setObjectName("dockDiscards");
    setFeatures(QDockWidget::DockWidgetClosable);
    list_ = new QListWidget(this);
    list_->setObjectName("lstDiscards");
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setMinimumWidth(170);
    setWidget(list_);
}

void DiscardsPanel::showMoves(const std::vector<play::MoveRecord>& moves) {
    const std::vector<DiscardTurn> turns = discardTurns(moves);
    list_->clear();
    for (const DiscardTurn& turn : turns) {
        auto* item = new QListWidgetItem(lineOf(turn), list_);
        // The player's own turns stand out in any palette.
        QFont font = item->font();
        font.setBold(turn.seat == opponent::Seat::Player);
        item->setFont(font);
    }
    // Scrolls so the newest turn is in view.
    list_->scrollToBottom();
}

QStringList DiscardsPanel::lines() const {
    QStringList shown;
    for (int i = 0; i < list_->count(); ++i) shown << list_->item(i)->text();
    return shown;
}

}  // namespace shell
