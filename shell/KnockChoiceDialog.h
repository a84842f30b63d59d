#pragma once
// When more than one throw leaves a knock, the player picks the card to
// knock with; the program's own choice comes preselected.
#include <QDialog>
#include <cstdint>
#include <vector>

class QButtonGroup;

namespace shell {

struct KnockChoice {
    int card = -1;     // the card thrown
    int deadwood = 0;  // what the ten left count
};

// Every throw of the eleven cards that leaves no more than `knockLimit`
// deadwood, the least deadwood first.
std::vector<KnockChoice> knockChoices(uint64_t eleven, int knockLimit);

class KnockChoiceDialog final : public QDialog {
    Q_OBJECT
public:
    KnockChoiceDialog(const std::vector<KnockChoice>& choices, int suggested, QWidget* parent = nullptr);
    // The card picked now.
    int chosenCard() const;
    // Picks the choice of this card (as a click on it would).
    void choose(int card);

private:
    std::vector<KnockChoice> choices_;
    QButtonGroup* group_ = nullptr;
};

}  // namespace shell
