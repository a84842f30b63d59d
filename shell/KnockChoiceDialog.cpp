/*
 * knockChoices tries throwing each of the eleven cards and keeps the throws whose remaining ten
 * reach the knock limit. KnockChoiceDialog shows them as radio buttons whose group ids are indices
 * into its copy of the choices, and chosenCard and choose translate between those ids and card
 * values.
 */
#include "shell/KnockChoiceDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>

#include "opponent/MasterExplanation.h"
#include "rules/ExactSolver.h"

namespace shell {

std::vector<KnockChoice> knockChoices(uint64_t eleven, int knockLimit) {
    std::vector<KnockChoice> choices;
    // Visits each set bit, lowest card value first, clearing it after use.
    for (uint64_t rest = eleven; rest; rest &= rest - 1) {
        const int card = std::countr_zero(rest);
        const int deadwood = rules::exactMinimumDeadwood(eleven & ~(uint64_t{1} << card), false);
        // Kept when the ten left reach the limit, e.g. with limit 10 any throw leaving 0 to 10
        // deadwood.
        if (deadwood <= knockLimit) choices.push_back({card, deadwood});
    }
    // Stable, so throws with equal deadwood stay in ascending card order.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const KnockChoice& a, const KnockChoice& b) { return a.deadwood < b.deadwood; });
    return choices;
}

KnockChoiceDialog::KnockChoiceDialog(const std::vector<KnockChoice>& choices, int suggested, QWidget* parent)
    : QDialog(parent), choices_(choices) {
    setObjectName("frmKnockChoice");
    setWindowTitle(tr("Knock"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Knock with which card?"), this));
    group_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const KnockChoice& choice = choices_[i];
        const QString card = QString::fromStdString(opponent::cardName(choice.card));
        // Zero deadwood is worded as gin.
        QString text = choice.deadwood == 0 ? tr("Throw %1: gin").arg(card)
                                            : tr("Throw %1: deadwood %2").arg(card).arg(choice.deadwood);
        if (choice.card == suggested) text += tr(" (suggested)");
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QStringLiteral("optKnock_%1").arg(choice.card));
        // The button's id is its index in choices_, which chosenCard reads back.
        group_->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
        if (choice.card == suggested) button->setChecked(true);
    }
    // When the suggested card is not among the choices, the first, with the least deadwood, is
    // checked; with no choices nothing is.
    if (!group_->checkedButton() && !group_->buttons().isEmpty()) group_->buttons().front()->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Knock"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdKnock");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int KnockChoiceDialog::chosenCard() const {
    const int index = group_->checkedId();
    // checkedId is -1 with nothing checked, and the method then returns -1.
    return index >= 0 && index < static_cast<int>(choices_.size()) ? choices_[static_cast<std::size_t>(index)].card
                                                                   : -1;
}

void KnockChoiceDialog::choose(int card) {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        // A card not among the choices leaves the current selection unchanged.
        if (choices_[i].card == card) group_->button(static_cast<int>(i))->setChecked(true);
    }
}

}  // namespace shell
