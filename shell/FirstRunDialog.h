#pragma once
// Before a new player's first deal: one short choice of the rules, the
// computer opponent and the spread hand, each with a line that explains it.
// The settings' own defaults are preselected, and "Play" takes the choice.
#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace records {
struct VellacardSettings;
}

namespace shell {

class FirstRunDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirstRunDialog(const records::VellacardSettings& settings, QWidget* parent = nullptr);

    // Writes the choice into `settings` (the variant flags, the difficulty and the spread hand).
    void applyTo(records::VellacardSettings& settings) const;

    QList<QRadioButton*> variantButtons() const { return variants_; }         // Simple, Standard, Oklahoma
    QList<QRadioButton*> difficultyButtons() const { return difficulties_; }  // in the settings' order
    QCheckBox* spreadBox() const { return spread_; }
    QPushButton* playButton() const { return play_; }

private:
    QList<QRadioButton*> variants_;
    QList<QRadioButton*> difficulties_;
    QCheckBox* spread_ = nullptr;
    QPushButton* play_ = nullptr;
};

}  // namespace shell
