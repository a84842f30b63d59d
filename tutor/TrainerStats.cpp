#include "tutor/TrainerStats.h"

namespace tutor {
namespace {

bool isRow(int16_t row) { return row >= 1 && row <= kMostStrategyRows; }

}  // namespace

std::string practiceKey(const std::string& game) { return std::string(kPracticePrefix) + game; }

bool isPracticeKey(std::string_view key) { return key.substr(0, kPracticePrefix.size()) == kPracticePrefix; }

std::string_view gameOfKey(std::string_view key) {
    return isPracticeKey(key) ? key.substr(kPracticePrefix.size()) : key;
}

void TrainerStats::handDealt(const std::string& game, int coins, int16_t row) {
    GameStats& g = games_[game];
    ++g.hands;
    g.creditsBet += coins;
    if (isRow(row)) ++g.rows[row - 1].hands;
}

void TrainerStats::mistakeMade(const Mistake& mistake, int16_t row) {
    GameStats& g = games_[mistake.game];
    ++g.mistakes;
    const double cost =
        mistake.bestValue > mistake.heldValue ? (mistake.bestValue - mistake.heldValue) * mistake.coins : 0.0;
    g.mistakeCost += cost;
    if (isRow(row)) {
        ++g.rows[row - 1].mistakes;
        g.rows[row - 1].mistakeCost += cost;
    }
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
