#pragma once
// What the trainer remembers between runs: per game and pay table the hands,
// credits bet and won, the mistakes and what they cost, per strategy row; and
// the latest mistakes, each with enough to replay its hand.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace tutor {

// Practice hands are kept apart from free play, under the game's key with this in front.
inline constexpr std::string_view kPracticePrefix = "practice:";
std::string practiceKey(const std::string& game);
// The game's own key of a practice key; the key itself otherwise.
std::string_view gameOfKey(std::string_view key);
bool isPracticeKey(std::string_view key);

inline constexpr size_t kKeptMistakes = 50;
// Rows kept per game: room for the longest strategy list of any game.
inline constexpr int kMostStrategyRows = 50;

struct RowStats {
    int64_t hands = 0;
    int64_t mistakes = 0;
    double mistakeCost = 0;  // credits the refused holds of the row's hands gave up
};

struct GameStats {
    int64_t hands = 0;
    int64_t creditsBet = 0;
    int64_t creditsWon = 0;
    int64_t mistakes = 0;
    double mistakeCost = 0;  // credits given up by the holds the tutor refused
    // By the strategy list's row of the dealt hand (its line, 0 first).
    std::array<RowStats, kMostStrategyRows> rows{};

    // Credits won per credit bet; 0 before the first hand.
    double returnRate() const { return creditsBet > 0 ? static_cast<double>(creditsWon) / creditsBet : 0.0; }
};

struct Mistake {
    std::string game;  // the game's key
    int coins = 0;
    std::array<int, 5> dealt{};  // card numbers 0-51
    unsigned heldMask = 0;
    unsigned bestMask = 0;
    double heldValue = 0;  // per credit bet
    double bestValue = 0;
};

class TrainerStats {
public:
    // A hand is dealt: `row` is its strategy list line counted from 1 (0 for none).
    void handDealt(const std::string& game, int coins, int16_t row);
    // The tutor refused the first hold of the hand.
    void mistakeMade(const Mistake& mistake, int16_t row);
    void credited(const std::string& game, int64_t credits);

    const std::map<std::string, GameStats>& games() const { return games_; }
    // Newest first.
    const std::deque<Mistake>& mistakes() const { return mistakes_; }
    void reset();

    // Restoring from a file; out-of-range entries are the caller's to refuse.
    GameStats& gameStats(const std::string& game) { return games_[game]; }
    void keepMistake(const Mistake& mistake);

private:
    std::map<std::string, GameStats> games_;
    std::deque<Mistake> mistakes_;
};

}  // namespace tutor
