/*
 * Reads, checks, writes and registers custom pay tables kept as key = value text. parsePayTable
 * first splits the text into a key map, then checks the name, the family, stray keys and each of
 * the family's lines in turn. It stores pays in lineKeys order, so index i of perCoinAtMaxCoins is
 * line i, and payTableText writes them back in that order. registerPayTableFiles clears what
 * interrupted saves left, then reads the matching files in name order and registers each one that
 * passes. Every check stops at the first fault.
 */
#include "poker/PayTableFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "poker/Games.h"

namespace poker {
namespace {

// Ties each family to its file key, its display title, the hand rules that judge it and the
// built-in game whose pays are its standard.
struct FamilyFacts {
    PayFamily family;
    std::string_view key;
    std::string_view title;
    HandRules rules;
    GameId standard;
};

constexpr FamilyFacts kFamilies[] = {
    {PayFamily::JacksOrBetter, "jacks-or-better", "Jacks or Better", HandRules::JacksOrBetter, GameId::JacksOrBetter96},
    {PayFamily::Bonus, "bonus", "Bonus Poker", HandRules::Bonus, GameId::Bonus85},
    {PayFamily::DoubleBonus, "double-bonus", "Double Bonus", HandRules::Bonus, GameId::DoubleBonus107},
    {PayFamily::DoubleDoubleBonus, "double-double-bonus", "Double Double Bonus", HandRules::DoubleDoubleBonus,
     GameId::DoubleDoubleBonus96},
    {PayFamily::DeucesWild, "deuces-wild", "Deuces Wild", HandRules::DeucesWild, GameId::DeucesWildFull},
};

// A family missing from kFamilies gets the first entry's facts, so the getters below always return
// something.
const FamilyFacts& factsOf(PayFamily family) {
    for (const FamilyFacts& facts : kFamilies)
        if (facts.family == family) return facts;
    return kFamilies[0];
}

constexpr std::string_view kNameKey = "name";
constexpr std::string_view kFamilyKey = "family";

// Strips spaces, tabs and carriage returns, so a file with CRLF endings reads like one with LF
// endings. Newlines never reach here because lines are split first.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The unsigned cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as control
// characters.
bool isPrintableName(std::string_view name) {
    return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Checked in this order: empty, then length, then control characters. The length is counted in
// bytes, so multi-byte characters use up the limit sooner.
std::optional<PayTableError> checkName(std::string_view name, int line) {
    if (name.empty()) return PayTableError{line, "the name is empty"};
    if (name.size() > kLongestPayTableName)
        return PayTableError{line, "the name is longer than " + std::to_string(kLongestPayTableName) + " characters"};
    if (!isPrintableName(name)) return PayTableError{line, "the name holds a control character"};
    return std::nullopt;
}

// A pay 0 to kLargestPerCoinPay written as digits only.
std::optional<PayTableError> readPay(std::string_view key, std::string_view value, int line, int& pay) {
    const std::string quoted = "'" + std::string(key) + "'";
    // Checked before parsing because from_chars reads a leading minus for int, so '-5' would
    // otherwise come through as a pay.
    if (!value.empty() && value.front() == '-') return PayTableError{line, "negative pay for " + quoted};
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pay);
    // from_chars takes no plus sign or spaces, and its end must reach the value's end, so '12x'
    // and '+12' are refused. Out of range is left to the next check, so a huge number gets the
    // 'above' message.
    if (value.empty() || end != value.data() + value.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        return PayTableError{line, "pay for " + quoted + " is not a whole number: '" + std::string(value) + "'"};
    if (error == std::errc::result_out_of_range || pay > kLargestPerCoinPay)
        return PayTableError{line, "pay for " + quoted + " is above " + std::to_string(kLargestPerCoinPay)};
    return std::nullopt;
}

// A value together with the 1-based file line it came from, kept for error messages.
struct Entry {
    std::string value;
    int line;
};

// Every `key = value` line, or the first line that is not one or repeats a key.
std::optional<PayTableError> splitLines(std::string_view text, std::map<std::string, Entry, std::less<>>& entries) {
    // Counts every line, blank and comment lines included, so the numbers in messages match the
    // file.
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // The newline is skipped too. When the last line has no newline, find gives npos and the
        // clamps stop at the text's end.
        text.remove_prefix(std::min(end + 1, text.size()));
        // A '#' starts a comment only as the line's first non-blank character. After a value it is
        // part of the value.
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=', so a value may itself hold '='.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return PayTableError{number, "expected 'key = value', not '" + std::string(line) + "'"};
        const std::string key(trimmed(line.substr(0, equals)));
        // Keys are trimmed, so ' flush ' and 'flush' clash. On a repeat the first value stays, and
        // the error names the second line.
        if (!entries.emplace(key, Entry{std::string(trimmed(line.substr(equals + 1))), number}).second)
            return PayTableError{number, "'" + key + "' given twice"};
    }
    return std::nullopt;
}

}  // namespace

const std::vector<PayFamily>& allPayFamilies() {
    static const std::vector<PayFamily> families = {PayFamily::JacksOrBetter, PayFamily::Bonus, PayFamily::DoubleBonus,
                                                    PayFamily::DoubleDoubleBonus, PayFamily::DeucesWild};
    return families;
}

HandRules handRulesOf(PayFamily family) { return factsOf(family).rules; }
std::string_view familyKey(PayFamily family) { return factsOf(family).key; }
std::string_view familyTitle(PayFamily family) { return factsOf(family).title; }

std::optional<PayFamily> familyFromKey(std::string_view key) {
    for (const FamilyFacts& facts : kFamilies)
        if (facts.key == key) return facts.family;
    return std::nullopt;
}

// Each list lives for the whole program, so the returned reference may be kept. The lists hold 9,
// 11, 13 and 10 keys, and Bonus and Double Bonus both get the bonus list through their shared hand
// rules.
const std::vector<std::string_view>& lineKeys(PayFamily family) {
    static const std::vector<std::string_view> jacks = {
        "royal-flush", "straight-flush",  "four-of-a-kind", "full-house",      "flush",
        "straight",    "three-of-a-kind", "two-pair",       "jacks-or-better",
    };
    static const std::vector<std::string_view> bonus = {
        "royal-flush", "straight-flush", "four-aces",       "four-2s-3s-4s", "four-5s-thru-kings", "full-house",
        "flush",       "straight",       "three-of-a-kind", "two-pair",      "jacks-or-better",
    };
    static const std::vector<std::string_view> doubleDouble = {
        "royal-flush",     "straight-flush", "four-aces-with-2-3-or-4", "four-2s-3s-4s-with-a-2-3-or-4",
        "four-aces",       "four-2s-3s-4s",  "four-5s-thru-kings",      "full-house",
        "flush",           "straight",       "three-of-a-kind",         "two-pair",
        "jacks-or-better",
    };
    static const std::vector<std::string_view> deuces = {
        "natural-royal-flush", "four-deuces", "wild-royal-flush", "five-of-a-kind",  "straight-flush", "four-of-a-kind",
        "full-house",          "flush",       "straight",         "three-of-a-kind",
    };
    switch (handRulesOf(family)) {
        case HandRules::JacksOrBetter: return jacks;
        case HandRules::Bonus: return bonus;
        case HandRules::DoubleDoubleBonus: return doubleDouble;
        case HandRules::DeucesWild: return deuces;
    }
    return jacks;
}

std::string PayTableError::message() const { return line > 0 ? "line " + std::to_string(line) + ": " + what : what; }

PayTableRead parsePayTable(std::string_view text) {
    std::map<std::string, Entry, std::less<>> entries;
    if (auto error = splitLines(text, entries)) return {std::nullopt, error};

    PayTableDefinition table;
    const auto name = entries.find(kNameKey);
    if (name == entries.end()) return {std::nullopt, PayTableError{0, "missing line: name"}};
    if (auto error = checkName(name->second.value, name->second.line)) return {std::nullopt, error};
    table.name = name->second.value;

    const auto family = entries.find(kFamilyKey);
    if (family == entries.end()) return {std::nullopt, PayTableError{0, "missing line: family"}};
    // The value must match a family key exactly, case included, so 'Bonus' is refused.
    const auto known = familyFromKey(family->second.value);
    if (!known)
        return {std::nullopt, PayTableError{family->second.line, "unknown family '" + family->second.value +
                                                                     "' (jacks-or-better, bonus, double-bonus, "
                                                                     "double-double-bonus or deuces-wild)"}};
    table.family = *known;

    const std::vector<std::string_view>& keys = lineKeys(table.family);
    // Unknown keys first, in the order of the file, so the message names the earliest.
    std::vector<std::pair<int, std::string>> unknown;
    for (const auto& [key, entry] : entries)
        if (key != kNameKey && key != kFamilyKey && std::find(keys.begin(), keys.end(), key) == keys.end())
            unknown.emplace_back(entry.line, key);
    if (!unknown.empty()) {
        const auto& [line, key] = *std::min_element(unknown.begin(), unknown.end());
        return {std::nullopt,
                PayTableError{line, "unknown key '" + key + "' for " + std::string(familyKey(table.family))}};
    }
    // Pays are read in the family's line order, so the first missing or bad line in that order is
    // reported, not the first one in the file.
    for (std::string_view key : keys) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) return {std::nullopt, PayTableError{0, "missing line: " + std::string(key)}};
        int pay = 0;
        if (auto error = readPay(key, entry->second.value, entry->second.line, pay)) return {std::nullopt, error};
        table.perCoinAtMaxCoins.push_back(pay);
    }
    return {table, std::nullopt};
}

PayTableRead readPayTableFile(const std::filesystem::path& path) {
    std::error_code code;
    const auto status = std::filesystem::status(path, code);
    // status with an error code does not throw, and any failure to stat counts as no such file.
    if (code || !std::filesystem::exists(status))
        return {std::nullopt, PayTableError{0, "cannot read " + path.string() + ": no such file"}};
    if (!std::filesystem::is_regular_file(status))
        return {std::nullopt, PayTableError{0, path.string() + " is not a regular file"}};
    // Checked before reading, so an oversized file is refused without being loaded.
    const auto size = std::filesystem::file_size(path, code);
    if (code || size > kLargestPayTableFile)
        return {std::nullopt, PayTableError{0, path.string() + " is larger than 64 KB"}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, PayTableError{0, "cannot read " + path.string()}};
    // Reads at most one byte past the limit, so a file that grew after the size check is still
    // caught: 65,536 bytes pass and 65,537 are refused.
    std::string text(kLargestPayTableFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kLargestPayTableFile)
        return {std::nullopt, PayTableError{0, path.string() + " is larger than 64 KB"}};
    return parsePayTable(text);
}

// Only a table that passes checkPayTable reads back the same. The loop stops at the shorter of
// keys and pays, so a short pay list lacks lines that parsing requires.
std::string payTableText(const PayTableDefinition& table) {
    std::ostringstream out;
    out << kNameKey << " = " << table.name << '\n' << kFamilyKey << " = " << familyKey(table.family) << '\n';
    const std::vector<std::string_view>& keys = lineKeys(table.family);
    for (size_t i = 0; i < keys.size() && i < table.perCoinAtMaxCoins.size(); ++i)
        out << keys[i] << " = " << table.perCoinAtMaxCoins[i] << '\n';
    return out.str();
}

diag::WholeFileWrite writePayTableFile(const std::filesystem::path& path, const PayTableDefinition& table) {
    return diag::saveWholeFile(path, payTableText(table), "writePayTableFile");
}

namespace {

// What a save cut off halfway left beside its table: "<name><suffix>.XXXXXX",
// six letters or digits.
bool isInterruptedSave(std::string_view name, std::string_view suffix) {
    // kTail covers the dot and the six characters. With suffix '.pay', 'mine.pay.a1B2c3'
    // qualifies: it is longer than 4 + 7, has a dot seventh from the end and an alphanumeric tail,
    // and the 'mine.pay' before the dot ends in the suffix.
    constexpr size_t kTail = 7;
    if (name.size() <= suffix.size() + kTail || name[name.size() - kTail] != '.') return false;
    const std::string_view tail = name.substr(name.size() - kTail + 1);
    return name.substr(0, name.size() - kTail).ends_with(suffix) &&
           std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Only the first kBuiltInGameCount entries of allGames are compared, by key or by title, with case
// counted.
bool isBuiltInGameName(std::string_view name) {
    const auto& games = allGames();
    return std::any_of(games.begin(), games.begin() + kBuiltInGameCount,
                       [name](const GameInfo& game) { return game.key == name || game.title == name; });
}

}  // namespace

std::vector<RefusedPayTable> registerPayTableFiles(const std::filesystem::path& folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code the iterator does not throw. A folder that cannot be opened gives an
    // empty loop and nothing refused.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Only regular files that are not symlinks are removed, and a failed removal is ignored
        // through the error code.
        if (isInterruptedSave(name, suffix) && entry.is_regular_file(error) && !entry.is_symlink(error)) {
            std::filesystem::remove(entry.path(), error);
        } else if (name.size() > suffix.size() && name.ends_with(suffix)) {
            names.push_back(name);
        }
    }
    // Sorting fixes which of two tables with one name wins: the file whose name sorts first.
    std::sort(names.begin(), names.end());

    std::vector<RefusedPayTable> refused;
    std::map<std::string, std::string, std::less<>> fileOfGame;  // a game's name -> the file it came from
    // The checks run as fault, repeated name, built-in name, then the game limit, and the first
    // that fails decides the reason.
    for (const std::string& name : names) {
        const PayTableRead read = readPayTableFile(folder / name);
        if (!read.table) {
            refused.push_back({name, RefusedPayTable::Reason::Fault, read.error ? read.error->message() : ""});
            continue;
        }
        // A second file of the same name would silently replace the first one's game.
        if (const auto earlier = fileOfGame.find(read.table->name); earlier != fileOfGame.end()) {
            refused.push_back({name, RefusedPayTable::Reason::RepeatedName, earlier->second});
            continue;
        }
        if (isBuiltInGameName(read.table->name)) {
            refused.push_back({name, RefusedPayTable::Reason::BuiltInName, read.table->name});
            continue;
        }
        // A sound table with a name of its own: only the limit stands in the way.
        if (!registerCustomGame(*read.table)) {
            refused.push_back({name, RefusedPayTable::Reason::TooMany, {}});
            continue;
        }
        // Only registered tables are recorded, so a name whose first file was refused does not
        // block a later file with that name.
        fileOfGame.emplace(read.table->name, name);
    }
    return refused;
}

std::optional<PayTableError> checkPayTable(const PayTableDefinition& table) {
    if (auto error = checkName(table.name, 0)) return error;
    const std::vector<std::string_view>& keys = lineKeys(table.family);
    if (table.perCoinAtMaxCoins.size() != keys.size())
        return PayTableError{0, "expected " + std::to_string(keys.size()) + " pays for " +
                                    std::string(familyKey(table.family)) + ", not " +
                                    std::to_string(table.perCoinAtMaxCoins.size())};
    for (size_t i = 0; i < keys.size(); ++i) {
        const int pay = table.perCoinAtMaxCoins[i];
        if (pay < 0) return PayTableError{0, "negative pay for '" + std::string(keys[i]) + "'"};
        if (pay > kLargestPerCoinPay)
            return PayTableError{
                0, "pay for '" + std::string(keys[i]) + "' is above " + std::to_string(kLargestPerCoinPay)};
    }
    return std::nullopt;
}

// Starts from the family's standard built-in table and renames it, for example to 'Double Bonus
// (custom)'. The longest such name has 28 characters, which is within kLongestPayTableName.
PayTableDefinition standardPayTable(PayFamily family) {
    PayTableDefinition table = payTableOf(factsOf(family).standard);
    table.name = std::string(familyTitle(family)) + " (custom)";
    return table;
}

}  // namespace poker
