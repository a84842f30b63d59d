/*
 * Builds the first-run choice as three titled groups (rules, computer opponent, table), each
 * choice followed by an indented line of explanation. The constructor preselects everything from
 * the given settings, and applyTo reads back whatever is checked at the moment it is called. The
 * variant buttons are kept in the order Simple, Standard, Oklahoma, and both methods index them by
 * the variant's integer value. Difficulty buttons carry their untranslated name so that the stored
 * value never depends on the language shown.
 */
#include "shell/FirstRunDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "play/GinOptions.h"
#include "records/VellacardSettings.h"
#include "shell/RulesText.h"

namespace shell {
namespace {

// Dynamic property holding each difficulty button's untranslated name, which applyTo stores
// instead of the translated title.
constexpr const char* kStoredName = "storedName";

// A choice and its one line of explanation beneath it, indented.
void addChoice(QVBoxLayout* column, QWidget* choice, const QString& explanation) {
    column->addWidget(choice);
    auto* line = new QLabel(explanation);
    line->setObjectName("explanation");
    // Indented 24 pixels, with the font at 92% of the label's, e.g. 10 points becomes 9.2 points.
    line->setIndent(24);
    QFont small = line->font();
    small.setPointSizeF(small.pointSizeF() * 0.92);
    line->setFont(small);
    column->addWidget(line);
}

// Adds a titled group box to the outer layout and returns its inner column, spaced 2 pixels, for
// addChoice to fill.
QVBoxLayout* addGroup(QVBoxLayout* layout, const QString& title, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(2);
    layout->addWidget(group);
    return column;
}

}  // namespace

FirstRunDialog::FirstRunDialog(const records::VellacardSettings& settings, QWidget* parent) : QDialog(parent) {
    setObjectName("frmFirstRun");
    setWindowTitle(tr("Welcome to Vellacard"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Choose how you want to play. Preferences > More Options changes it later."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* rules = addGroup(layout, tr("Rules"), this);
    auto* rulesGroup = new QButtonGroup(this);
    // This order must match the enum's integer values: the preselection below and applyTo both
    // index variants_ by static_cast<int>(variant).
    const std::pair<play::Variant, const char*> variants[] = {{play::Variant::Simple, "Simple"},
                                                              {play::Variant::Standard, "Standard"},
                                                              {play::Variant::Oklahoma, "Oklahoma"}};
    for (const auto& [variant, name] : variants) {
        auto* button = new QRadioButton(variantTitle(variant));
        // Object names such as opFirstRunSimple, built from the untranslated Latin-1 name.
        button->setObjectName(QStringLiteral("opFirstRun%1").arg(QString::fromLatin1(name)));
        rulesGroup->addButton(button);
        addChoice(rules, button, variantExplanation(variant));
        variants_ << button;
    }
    // The stored variant's integer picks the button, e.g. a Standard that converts to 1 checks the
    // second one.
    variants_[static_cast<int>(records::variantOf(settings))]->setChecked(true);

    // Every opponent the settings know, in their order.
    auto* computer = addGroup(layout, tr("Computer"), this);
    auto* computerGroup = new QButtonGroup(this);
    for (const QString& name : records::kDifficultyNames) {
        auto* button = new QRadioButton(difficultyTitle(name));
        button->setObjectName("opFirstRun" + name);
        button->setProperty(kStoredName, name);  // the title is translated, the stored name is not
        computerGroup->addButton(button);
        addChoice(computer, button, difficultyExplanation(name));
        // Only an exact match with the stored difficulty is checked; the button group keeps at
        // most one checked.
        button->setChecked(name == settings.difficulty);
        difficulties_ << button;
    }
    // A stored difficulty that matches no known name, including an empty one, falls back to the
    // first opponent, so one is always selected.
    if (!computerGroup->checkedButton()) difficulties_.front()->setChecked(true);

    auto* table = addGroup(layout, tr("Table"), this);
    spread_ = new QCheckBox(tr("Spread the hand to fit the table"), this);
    spread_->setObjectName("ckFirstRunSpread");
    spread_->setChecked(settings.spreadHand);
    addChoice(table, spread_, tr("Ten or eleven cards use the table's width, so every rank reads at once."));

    play_ = new QPushButton(tr("Play"), this);
    play_->setObjectName("cmdFirstRunPlay");
    // Default button, so Enter accepts the dialog.
    play_->setDefault(true);
    connect(play_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(play_, 0, Qt::AlignRight);
}

void FirstRunDialog::applyTo(records::VellacardSettings& settings) const {
    // The exclusive rulesGroup means at most one of these checks succeeds and calls setVariant.
    for (play::Variant variant : {play::Variant::Simple, play::Variant::Standard, play::Variant::Oklahoma}) {
        if (variants_[static_cast<int>(variant)]->isChecked()) records::setVariant(settings, variant);
    }
    for (const QRadioButton* button : difficulties_) {
        // The property, not the translated text, becomes the setting.
        if (button->isChecked()) settings.difficulty = button->property(kStoredName).toString();
    }
    settings.spreadHand = spread_->isChecked();
}

}  // namespace shell
