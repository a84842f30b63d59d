#include "shell/MatchMistakesDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace shell {

namespace {

QString text(const char* source, int n = -1) {
    return QCoreApplication::translate("shell::MatchMistakesDialog", source, nullptr, n);
}

}  // namespace

QString MatchMistakesDialog::mistakeKindText(play::MistakeKind kind) {
    switch (kind) {
        case play::MistakeKind::FedOpponent: return text("Fed the computer a meld card");
        case play::MistakeKind::KeptDeadCard: return text("Kept a dead card");
        case play::MistakeKind::KnockedIntoUndercut: return text("Knocked into an undercut");
        case play::MistakeKind::PassedMeldCard: return text("Passed a card that melds");
        case play::MistakeKind::Other:
        case play::MistakeKind::None: return text("Other moves the Master would not make");
    }
    return {};
}

namespace {

// The mistakes the reviews of the match's hands found, by kind, with the
// points each kind cost against the Master's moves.
QWidget* mistakesSection(const play::MatchMistakes& m, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName("boxMistakes");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    auto* title = new QLabel(text("Your mistakes this match"), box);
    title->setStyleSheet("font-weight: bold;");
    grid->addWidget(title, 0, 0, 1, 3);
    if (m.byKind.empty()) {
        grid->addWidget(new QLabel(text("None: every move was the Master's own."), box), 1, 0, 1, 3);
        return box;
    }
    grid->addWidget(new QLabel(text("Times"), box), 1, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(text("Points it cost"), box), 1, 2, Qt::AlignRight);
    int row = 2;
    for (const play::MistakeTally& tally : m.byKind) {
        auto* kind = new QLabel(MatchMistakesDialog::mistakeKindText(tally.kind), box);
        kind->setObjectName(QStringLiteral("lblMistake_%1").arg(int(tally.kind)));
        grid->addWidget(kind, row, 0);
        grid->addWidget(new QLabel(QString::number(tally.count), box), row, 1, Qt::AlignRight);
        grid->addWidget(new QLabel(QLocale().toString(tally.points, 'f', 1), box), row, 2, Qt::AlignRight);
        ++row;
    }
    auto* note = new QLabel(text("From the reviews of %n hand(s).", m.handsReviewed), box);
    note->setObjectName("lblMistakesFrom");
    grid->addWidget(note, row, 0, 1, 3);
    return box;
}

}  // namespace

MatchMistakesDialog::MatchMistakesDialog(const play::MatchMistakes& mistakes, QWidget* parent) : QDialog(parent) {
    setObjectName("frmMatchMistakes");
    setWindowTitle(text("Match Summary"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mistakesSection(mistakes, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

}  // namespace shell
