/*
 * Takes the game options out of a command line. --paytable picks a built-in game by key,
 * --paytable-file reads a pay table file and registers it as a custom game, and --coins sets the
 * bet. Every other word is kept in order in rest for the mode to read. Any error is reported on
 * err and the parse gives nothing.
 */
#include "GameChoice.h"

#include <charconv>

namespace vpanalyze {
namespace {

void listPayTables(std::ostream& err) {
    err << "pay tables:";
    for (const poker::GameInfo& game : poker::allGames()) err << ' ' << game.key;
    err << '\n';
}

std::optional<int> coinCount(const std::string& word) {
    int coins = 0;
    // from_chars must consume the whole word, so "3x" or " 3" is refused; the number must then lie
    // between kMinCoins and kMaxCoins.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), coins);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if (coins < poker::kMinCoins || coins > poker::kMaxCoins) return std::nullopt;
    return coins;
}

std::optional<poker::GameId> customGameFrom(const std::string& path, std::ostream& err) {
    const poker::PayTableRead read = poker::readPayTableFile(path);
    if (!read.table) {
        err << "vp-analyze: " << path << ": " << read.error->message() << '\n';
        return std::nullopt;
    }
    // registerCustomGame gives nothing when the file's name clashes with a built-in game, and that
    // case is reported here.
    const auto game = poker::registerCustomGame(*read.table);
    if (!game) err << "vp-analyze: " << path << ": the name '" << read.table->name << "' belongs to a built-in game\n";
    return game;
}

}  // namespace

std::optional<GameChoice> readGameChoice(const std::vector<std::string>& args, std::ostream& err) {
    GameChoice choice;
    bool seenGame = false, seenCoins = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word != "--paytable" && word != "--paytable-file" && word != "--coins") {
            choice.rest.push_back(word);
            continue;
        }
        // --paytable and --paytable-file share one seen flag, so giving both, or either one twice,
        // is refused just as a repeated --coins is.
        bool& seen = word == "--coins" ? seenCoins : seenGame;
        // An option given as the last word has no value left to take.
        if (seen || i + 1 >= args.size()) {
            err << "vp-analyze: " << word << (seen ? " given twice (or with another pay table)\n" : " needs a value\n");
            return std::nullopt;
        }
        seen = true;
        // ++i consumes the value, so the loop does not also put it into rest.
        const std::string& value = args[++i];
        if (word == "--paytable") {
            const auto game = poker::gameFromKey(value);
            if (!game) {
                err << "vp-analyze: unknown pay table " << value << '\n';
                listPayTables(err);
                return std::nullopt;
            }
            choice.game = *game;
        } else if (word == "--paytable-file") {
            const auto game = customGameFrom(value, err);
            if (!game) return std::nullopt;
            choice.game = *game;
        } else {
            const auto coins = coinCount(value);
            if (!coins) {
                err << "vp-analyze: --coins takes 1 to 5, not " << value << '\n';
                return std::nullopt;
            }
            choice.coins = *coins;
        }
    }
    return choice;
}

}  // namespace vpanalyze
