#include "tutor/TrainerStats.h"

namespace tutor {
namespace {

bool isRow(int16_t row) { return row >= 1 && row <= poker::kCategoryCount; }

}  // namespace

void TrainerStats::handDealt(const std::string& game, int coins, int16_t row) {
    GameStats& g = games_[game];
    ++g.hands;
    g.creditsBet += coins;
    if (isRow(row)) ++g.rows[row - 1].hands;
}

void TrainerStats::mistakeMade(const Mistake& mistake, int16_t row) {
    GameStats& g = games_[mistake.game];
    ++g.mistakes;
    if (mistake.bestValue > mistake.heldValue) g.mistakeCost += (mistake.bestValue - mistake.heldValue) * mistake.coins;
    if (isRow(row)) ++g.rows[row - 1].mistakes;
    keepMistake(mistake);
}

void TrainerStats::keepMistake(const Mistake& mistake) {
    mistakes_.push_front(mistake);
    while (mistakes_.size() > kKeptMistakes) mistakes_.pop_back();
}

void TrainerStats::credited(const std::string& game, int64_t credits) {
    if (credits > 0) games_[game].creditsWon += credits;
}

void TrainerStats::reset() {
    games_.clear();
    mistakes_.clear();
}

}  // namespace tutor
