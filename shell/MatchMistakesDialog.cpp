/*
 * Builds the match summary dialog: a grid of each mistake kind with how often it happened and the
 * points it cost, or a single line when there were none, followed by a Close button.
 * mistakeKindText gives the caption of each grid row and is public so other code can use the same
 * wording.
 */
#include "shell/MatchMistakesDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace shell {

namespace {}  // namespace

// Other and None share one caption; the final return gives empty text for a value outside the
// listed kinds.
QString MatchMistakesDialog::mistakeKindText(play::MistakeKind kind) {
    switch (kind) {
        case play::MistakeKind::FedOpponent:
            return QCoreApplication::translate("shell::MatchMistakesDialog", "Fed the computer a meld card");
        case play::MistakeKind::KeptDeadCard:
            return QCoreApplication::translate("shell::MatchMistakesDialog", "Kept a dead card");
        case play::MistakeKind::KnockedIntoUndercut:
            return QCoreApplication::translate("shell::MatchMistakesDialog", "Knocked into an undercut");
        case play::MistakeKind::PassedMeldCard:
            return QCoreApplication::translate("shell::MatchMistakesDialog", "Passed a card that melds");
        case play::MistakeKind::Other:
        case play::MistakeKind::None:
            return QCoreApplication::translate("shell::MatchMistakesDialog", "Other moves the Master would not make");
    }
    return {};
}

namespace {

// The mistakes the reviews of the match's hands found, by kind, with the
// points each kind cost against the Master's moves.
QWidget* mistakesSection(const play::MatchMistakes& m, QWidget* parent) {
    // Row 0 holds the title across three columns, row 1 the column headings, each later row one
    // tally in byKind order, and the last row the note. The margins are zero because the dialog's
    // own layout supplies them.
    auto* box = new QWidget(parent);
    box->setObjectName("boxMistakes");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    auto* title =
        new QLabel(QCoreApplication::translate("shell::MatchMistakesDialog", "Your mistakes this match"), box);
    title->setStyleSheet("font-weight: bold;");
    grid->addWidget(title, 0, 0, 1, 3);
    // With no tallies only the title and this sentence show: no headings and no note.
    if (m.byKind.empty()) {
        grid->addWidget(new QLabel(QCoreApplication::translate("shell::MatchMistakesDialog",
                                                               "None: every move was the Master's own."),
                                   box),
                        1, 0, 1, 3);
        return box;
    }
    grid->addWidget(new QLabel(QCoreApplication::translate("shell::MatchMistakesDialog", "Times"), box), 1, 1,
                    Qt::AlignRight);
    grid->addWidget(new QLabel(QCoreApplication::translate("shell::MatchMistakesDialog", "Points it cost"), box), 1, 2,
                    Qt::AlignRight);
    int row = 2;
    for (const play::MistakeTally& tally : m.byKind) {
        auto* kind = new QLabel(MatchMistakesDialog::mistakeKindText(tally.kind), box);
        // The name carries the kind's integer value, so each row can be found by its kind.
        kind->setObjectName(QStringLiteral("lblMistake_%1").arg(int(tally.kind)));
        grid->addWidget(kind, row, 0);
        grid->addWidget(new QLabel(QString::number(tally.count), box), row, 1, Qt::AlignRight);
        // The points show with one decimal in the user's locale, so 12.5 reads "12,5" where the
        // decimal mark is a comma.
        grid->addWidget(new QLabel(QLocale().toString(tally.points, 'f', 1), box), row, 2, Qt::AlignRight);
        ++row;
    }
    // %n with handsReviewed lets the translation choose the singular or plural form.
    auto* note = new QLabel(QCoreApplication::translate("shell::MatchMistakesDialog", "From the reviews of %n hand(s).",
                                                        nullptr, m.handsReviewed),
                            box);
    note->setObjectName("lblMistakesFrom");
    grid->addWidget(note, row, 0, 1, 3);
    return box;
}

}  // namespace

MatchMistakesDialog::MatchMistakesDialog(const play::MatchMistakes& mistakes, QWidget* parent) : QDialog(parent) {
    setObjectName("frmMatchMistakes");
    setWindowTitle(QCoreApplication::translate("shell::MatchMistakesDialog", "Match Summary"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mistakesSection(mistakes, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close is the only button and emits rejected; close() then ends the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

}  // namespace shell
