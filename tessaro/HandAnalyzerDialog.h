#pragma once
// "Analyze a Hand": the player picks any five cards on a grid of the deck, or
// takes the hand on the table, and sees all 32 holds in the current game,
// best first, with their values, what each gives up against the best, and the
// strategy line each matches.
#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "poker/Games.h"
#include "tutor/StrategyList.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tessaro {

class HandAnalyzerDialog final : public QDialog {
    Q_OBJECT
public:
    // `list` may be null: the game has no strategy list to match. It outlives the dialog.
    HandAnalyzerDialog(poker::GameId game, int coins, const tutor::StrategyList* list, QWidget* parent = nullptr);

    // The five cards on the table (card numbers 0-51), when there are five.
    void setTableHand(const std::optional<std::array<int, 5>>& hand);
    void takeTableHand();
    // The cards picked, in the order they were picked.
    const std::vector<int>& picked() const { return picked_; }

    QAbstractButton* cardButton(int card) const { return cardButtons_[card]; }
    QTableWidget* holdsTable() const { return holds_; }

private:
    void buildCardGrid(QWidget* grid);
    void toggleCard(int card, bool on);
    void showPicked();
    void analyze(const std::array<int, 5>& dealt);

    poker::GameId game_;
    int coins_;
    const tutor::StrategyList* list_;
    std::optional<std::array<int, 5>> tableHand_;
    std::vector<int> picked_;
    std::array<QAbstractButton*, 52> cardButtons_{};
    QPushButton* takeTable_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* hand_ = nullptr;
    QTableWidget* holds_ = nullptr;
};

}  // namespace tessaro
