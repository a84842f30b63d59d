#pragma once
// What the trainer remembers between runs: per game and pay table the hands,
// credits bet and won, the mistakes and what they cost; per strategy list
// and line the hands judged by that line; the latest mistakes, each with
// enough to replay its hand; and the session in progress and the one before.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tutor/StrategyList.h"

namespace tutor {

// Practice hands are kept apart from free play, under the game's key with this in front.
inline constexpr std::string_view kPracticePrefix = "practice:";
std::string practiceKey(const std::string& game);
// The game's own key of a practice key; the key itself otherwise.
std::string_view gameOfKey(std::string_view key);
bool isPracticeKey(std::string_view key);

inline constexpr size_t kKeptMistakes = 50;
// Misplays a session report lists; a longer session keeps its first ones.
inline constexpr size_t kMostSessionMisplays = 1000;
// Rows kept per list: room for the longest strategy list of any game.
inline constexpr int kMostStrategyRows = 50;

// The name a list's rows are kept under: "written", "generated", "short".
std::string_view listKey(ListKind kind);
// The list a game's rows were kept under before rows were kept by list: its default list.
std::string defaultListKey(std::string_view gameKey);

struct RowStats {
    int64_t hands = 0;
    int64_t mistakes = 0;
    double mistakeCost = 0;  // credits the refused holds of the row's hands gave up
};

using ListRows = std::array<RowStats, kMostStrategyRows>;

struct GameStats {
    int64_t hands = 0;
    int64_t creditsBet = 0;
    int64_t creditsWon = 0;
    int64_t mistakes = 0;
    double mistakeCost = 0;  // credits given up by the holds the tutor refused
    // By list, then by the line (0 first) the dealt hand was judged by.
    std::map<std::string, ListRows> lists;

    // Credits won per credit bet; 0 before the first hand.
    double returnRate() const { return creditsBet > 0 ? static_cast<double>(creditsWon) / creditsBet : 0.0; }
    // The rows of one list; all empty when it has none.
    const ListRows& rowsOf(std::string_view list) const;
};

// The line a hand was judged by: a list and its line, 0 first; no line is -1.
struct JudgedLine {
    std::string list;
    int line = -1;
};

struct Mistake {
    std::string game;  // the game's key
    int coins = 0;
    std::array<int, 5> dealt{};  // card numbers 0-51
    unsigned heldMask = 0;
    unsigned bestMask = 0;
    double heldValue = 0;  // per credit bet
    double bestValue = 0;
    JudgedLine judged;     // the line of the dealt hand in the list in force
    std::string lineText;  // that line's words; empty without a list
    int hands = 1;         // hands played from the deal, each with the same hold

    // Credits the hold gave up on one hand at the coins bet.
    double handCost() const { return bestValue > heldValue ? (bestValue - heldValue) * coins : 0.0; }
    // Credits the hold gave up on every hand.
    double cost() const { return handCost() * hands; }
};

// One session of play: per game the hands, credits and mistakes, and every misplay.
struct SessionGame {
    int64_t hands = 0;
    int64_t creditsBet = 0;
    int64_t creditsWon = 0;
    int64_t mistakes = 0;
    double cost = 0;
};

struct Session {
    std::map<std::string, SessionGame> games;
    std::vector<Mistake> misplays;  // in the order made

    bool empty() const { return games.empty(); }
};

// The lines where a session's misplays cost the most.
struct LineLoss {
    std::string game;
    JudgedLine judged;
    std::string text;
    int64_t mistakes = 0;
    double cost = 0;
};
// Costliest first; of one game, or of every game when `game` is empty.
std::vector<LineLoss> costliestLines(const Session& session, const std::string& game = {});

class TrainerStats {
public:
    // A hand is dealt and judged by `line`; played `hands` times over, it is
    // one decision and the credits of every hand.
    void handDealt(const std::string& game, int coins, const JudgedLine& line, int hands = 1);
    // The tutor refused the first hold of the hand; the mistake names its line.
    void mistakeMade(const Mistake& mistake);
    void credited(const std::string& game, int64_t credits);

    // The written list's line counted from 1 (0 for none), as the first
    // statistics counted rows.
    void handDealt(const std::string& game, int coins, int16_t writtenRow);
    void mistakeMade(const Mistake& mistake, int16_t writtenRow);

    const std::map<std::string, GameStats>& games() const { return games_; }
    // Newest first.
    const std::deque<Mistake>& mistakes() const { return mistakes_; }
    const Session& session() const { return session_; }
    const Session& previousSession() const { return previous_; }
    // A new session begins; the one in progress, if any hand was played, becomes the previous one.
    void beginSession();
    void reset();

    // Restoring from a file; out-of-range entries are the caller's to refuse.
    GameStats& gameStats(const std::string& game) { return games_[game]; }
    void keepMistake(const Mistake& mistake);
    Session& restoredSession() { return session_; }
    Session& restoredPreviousSession() { return previous_; }

private:
    std::map<std::string, GameStats> games_;
    std::deque<Mistake> mistakes_;
    Session session_;
    Session previous_;
};

}  // namespace tutor
