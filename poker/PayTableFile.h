#pragma once
// A pay table as a small text file, one `key = value` a line:
//
//   name = My Double Bonus
//   family = double-bonus
//   royal-flush = 800
//   straight-flush = 50
//   ...
//
// The family decides which hands pay (its lines); each line's value is the
// pay per coin at five coins. Below five coins the royal flush pays
// kRoyalPerCoinBelowMaxCoins per coin whatever the file says, as on the
// machines. Blank lines and lines starting with '#' are skipped.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diag/WholeFile.h"
#include "poker/GameHands.h"

namespace poker {

// The families a pay table can belong to. Bonus and Double Bonus judge hands
// alike and differ only in their standard pays.
enum class PayFamily { JacksOrBetter, Bonus, DoubleBonus, DoubleDoubleBonus, DeucesWild };

inline constexpr size_t kLargestPayTableFile = 64 * 1024;  // bytes
inline constexpr int kLargestPerCoinPay = 100'000;
inline constexpr size_t kLongestPayTableName = 40;
inline constexpr int kRoyalPerCoinBelowMaxCoins = 250;

const std::vector<PayFamily>& allPayFamilies();
HandRules handRulesOf(PayFamily family);
std::string_view familyKey(PayFamily family);    // "double-bonus"
std::string_view familyTitle(PayFamily family);  // "Double Bonus"
std::optional<PayFamily> familyFromKey(std::string_view key);

// The keys of the family's lines, best hand first, in the order of
// lineCaptions(handRulesOf(family)): "royal-flush", "four-aces", ...
const std::vector<std::string_view>& lineKeys(PayFamily family);

struct PayTableDefinition {
    std::string name;
    PayFamily family = PayFamily::JacksOrBetter;
    std::vector<int> perCoinAtMaxCoins;  // one per line of the family, best hand first

    bool operator==(const PayTableDefinition&) const = default;
};

// What is wrong with a pay table: the line of the file (1 is the first; 0
// when the fault is the file as a whole, such as a missing line) and what.
struct PayTableError {
    int line = 0;
    std::string what;

    // "line 4: unknown key 'ful-house'", or only `what` for line 0.
    std::string message() const;
};

// Either a definition or the first fault found.
struct PayTableRead {
    std::optional<PayTableDefinition> table;
    std::optional<PayTableError> error;
};

PayTableRead parsePayTable(std::string_view text);
// Refuses anything but a regular file of at most kLargestPayTableFile bytes.
PayTableRead readPayTableFile(const std::filesystem::path& path);
// The text parsePayTable reads back as the same definition.
std::string payTableText(const PayTableDefinition& table);
// Writes the table as every saved file is written: whole or not at all, the
// file saved before kept on failure (logged, and returned with its reason).
diag::WholeFileWrite writePayTableFile(const std::filesystem::path& path, const PayTableDefinition& table);

// A pay table file that did not become a game, and why.
struct RefusedPayTable {
    enum class Reason { Fault, BuiltInName, RepeatedName, TooMany };
    std::string file;  // the file's name within its folder
    Reason reason = Reason::Fault;
    std::string what;  // the fault, the table's name, or the earlier file of the same name
};

// Registers every regular file of `folder` whose name ends in `suffix` as a
// custom game, in the order of their names, and returns those refused: a
// file with a fault, one whose name is a built-in game's or an earlier
// file's, and every file beyond kMaxCustomGames custom games. What an
// interrupted save left beside a table is removed first.
std::vector<RefusedPayTable> registerPayTableFiles(const std::filesystem::path& folder, std::string_view suffix);

// The same checks parsing makes (a name, one pay per line, pays 0 to
// kLargestPerCoinPay), for a definition built elsewhere, e.g. in an editor.
std::optional<PayTableError> checkPayTable(const PayTableDefinition& table);

// The family's standard game as a definition: the editor's starting point.
PayTableDefinition standardPayTable(PayFamily family);

}  // namespace poker
