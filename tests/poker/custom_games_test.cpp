// Pay table files and the custom games they become. A binary of its own:
// registering games grows the catalogue the other game tests count.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "poker/Games.h"
#include "poker/PayTableFile.h"
#include "poker/analysis/GameTables.h"
#include "tutor/StrategyList.h"

namespace poker {
namespace {

namespace fs = std::filesystem;

const char* const kJacks96 =
    "name = Corner Bar 9/6\n"
    "family = jacks-or-better\n"
    "royal-flush = 800\n"
    "straight-flush = 50\n"
    "four-of-a-kind = 25\n"
    "full-house = 9\n"
    "flush = 6\n"
    "straight = 4\n"
    "three-of-a-kind = 3\n"
    "two-pair = 2\n"
    "jacks-or-better = 1\n";

// Replaces only the first match, so "flush = 6" hits the flush line and not straight-flush, and
// "jacks-or-better\n" hits the family line, not the last pay line; it throws when the text is
// absent, so a mistyped case cannot quietly test the unbroken table.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from);
    return text.replace(at, from.size(), to);
}

// Each family's standard table must hold one pay per line key, survive being written out as text
// and parsed back unchanged, and its family key must map back to the same family.
TEST(PayTableFile, EveryFamilysStandardTableReadsBackAsWritten) {
    for (PayFamily family : allPayFamilies()) {
        const PayTableDefinition table = standardPayTable(family);
        EXPECT_EQ(table.perCoinAtMaxCoins.size(), lineKeys(family).size());
        const PayTableRead read = parsePayTable(payTableText(table));
        ASSERT_TRUE(read.table) << read.error->message();
        EXPECT_EQ(*read.table, table);
        EXPECT_EQ(familyFromKey(familyKey(family)), family);
    }
}

// The prefix adds a comment and a blank line, and the flush line gets leading spaces, no spaces
// around the equals sign and a trailing tab; the pays still come back in file order, royal first.
TEST(PayTableFile, ReadsCommentsBlanksAndSpacesAroundTheEqualsSign) {
    const PayTableRead read =
        parsePayTable(std::string("# my machine\n\n") + replaced(kJacks96, "flush = 6", "  flush=6\t"));
    ASSERT_TRUE(read.table) << read.error->message();
    EXPECT_EQ(read.table->name, "Corner Bar 9/6");
    EXPECT_EQ(read.table->perCoinAtMaxCoins, (std::vector<int>{800, 50, 25, 9, 6, 4, 3, 2, 1}));
}

TEST(PayTableFile, MalformedTablesAreRefusedNamingTheLineAndTheFault) {
    struct Case {
        std::string text;
        int line;
        const char* what;
    };
    const std::string jacks = kJacks96;
    const Case cases[] = {
        {replaced(jacks, "full-house", "ful-house"), 6, "unknown key 'ful-house'"},
        {replaced(jacks, "four-of-a-kind", "four-aces"), 5, "unknown key 'four-aces' for jacks-or-better"},
        {replaced(jacks, "two-pair = 2\n", ""), 0, "missing line: two-pair"},
        {replaced(jacks, "name = Corner Bar 9/6\n", ""), 0, "missing line: name"},
        {replaced(jacks, "family = jacks-or-better\n", ""), 0, "missing line: family"},
        {replaced(jacks, "flush = 6", "flush = -6"), 7, "negative pay for 'flush'"},
        {replaced(jacks, "flush = 6", "flush = six"), 7, "pay for 'flush' is not a whole number: 'six'"},
        {replaced(jacks, "flush = 6", "flush = 6.5"), 7, "is not a whole number"},
        {replaced(jacks, "flush = 6", "flush ="), 7, "is not a whole number"},
        {replaced(jacks, "flush = 6", "flush = 99999999999"), 7, "is above 100000"},
        {jacks + "straight = 5\n", 12, "'straight' given twice"},
        {replaced(jacks, "straight = 4", "straight 4"), 8, "expected 'key = value'"},
        {replaced(jacks, "jacks-or-better\n", "jokers-wild\n"), 2, "unknown family 'jokers-wild'"},
        {replaced(jacks, "Corner Bar 9/6", ""), 1, "the name is empty"},
        {replaced(jacks, "Corner Bar 9/6", std::string(41, 'x')), 1, "longer than 40"},
    };
    for (const Case& c : cases) {
        const PayTableRead read = parsePayTable(c.text);
        ASSERT_FALSE(read.table) << c.what;
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->line, c.line) << read.error->message();
        EXPECT_NE(read.error->what.find(c.what), std::string::npos) << read.error->message();
        if (c.line > 0) {
            EXPECT_EQ(read.error->message().rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
        }
    }
}

// A directory per process id under the system temp directory, so parallel runs do not share files;
// TearDown removes it with everything made inside, the FIFO included.
class PayTableFiles : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("paytables-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

// A written table reads back equal; then each refused path must fail with no table and an error
// naming why: too large, a directory or FIFO instead of a regular file, or absent.
TEST_F(PayTableFiles, ReadsARegularFileAndRefusesAnythingElse) {
    const fs::path good = dir / "corner.paytable";
    PayTableDefinition table = parsePayTable(kJacks96).table.value();
    ASSERT_TRUE(writePayTableFile(good, table).ok());
    EXPECT_EQ(readPayTableFile(good).table, table);

    const fs::path big = dir / "big.paytable";
    // The table followed by kLargestPayTableFile '#' characters, so the file is larger than the
    // limit by exactly the table's length.
    std::ofstream(big) << kJacks96 << std::string(kLargestPayTableFile, '#');
    const fs::path fifo = dir / "fifo.paytable";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<fs::path, const char*> refused[] = {{big, "larger than 64 KB"},
                                                        {dir, "not a regular file"},
                                                        {fifo, "not a regular file"},
                                                        {dir / "missing", "no such file"}};
    for (const auto& [path, what] : refused) {
        const PayTableRead read = readPayTableFile(path);
        EXPECT_FALSE(read.table) << path;
        ASSERT_TRUE(read.error) << path;
        EXPECT_NE(read.error->what.find(what), std::string::npos) << read.error->message();
    }
}

// Registering the 9/6 table gives the first id after the built-in games and appends it to the
// catalogue; its credits on every line at every coin count, its analysed returns at five coins and
// at one, and its short strategy list must all equal the built-in 9/6 game's.
TEST(CustomGames, ATableLikeABuiltInGamePaysAndReturnsTheSame) {
    const auto custom = registerCustomGame(parsePayTable(kJacks96).table.value());
    ASSERT_TRUE(custom);
    EXPECT_TRUE(isCustomGame(*custom));
    EXPECT_EQ(static_cast<int>(*custom), kBuiltInGameCount);
    const GameInfo& info = gameInfo(*custom);
    EXPECT_EQ(&info, &allGames().back());
    EXPECT_EQ(info.title, "Corner Bar 9/6");
    EXPECT_EQ(gameFromKey("Corner Bar 9/6"), *custom);
    const GameId builtIn = GameId::JacksOrBetter96;
    for (int coins = kMinCoins; coins <= kMaxCoins; ++coins)
        for (int line = 0; line < 9; ++line)
            EXPECT_EQ(creditsFor(*custom, line, coins), creditsFor(builtIn, line, coins));
    EXPECT_EQ(analysis::analyzeGame(*custom, 5, 2).paidUnits, analysis::analyzeGame(builtIn, 5, 2).paidUnits);
    EXPECT_EQ(analysis::analyzeGame(*custom, 1, 2).paidUnits, analysis::analyzeGame(builtIn, 1, 2).paidUnits);
    // An editor's table, before it is a game, returns the same too.
    EXPECT_EQ(analysis::analyzePayTable(payTableOf(*custom), 5, 2).paidUnits,
              analysis::analyzeGame(builtIn, 5, 2).paidUnits);

    const tutor::StrategyList& mine = tutor::strategyListFor(*custom, tutor::ListKind::Short);
    const tutor::StrategyList& theirs = tutor::strategyListFor(builtIn, tutor::ListKind::Short);
    EXPECT_DOUBLE_EQ(mine.optimalReturn, theirs.optimalReturn);
    EXPECT_DOUBLE_EQ(mine.listReturn, theirs.listReturn);
    EXPECT_EQ(mine.lines.size(), theirs.lines.size());
}

// A second registration under the same name returns the same id and takes the new pays: full house
// 4 per coin gives 4 x 5 = 20 credits at five coins. The built-in game's key and its title are
// both refused as names, and so is a table missing its last pay.
TEST(CustomGames, RegisteringANameAgainReplacesItsPaysAndBuiltInNamesAreRefused) {
    PayTableDefinition table = standardPayTable(PayFamily::DeucesWild);
    table.name = "Short Deuces";
    const auto first = registerCustomGame(table);
    ASSERT_TRUE(first);
    table.perCoinAtMaxCoins[6] = 4;  // full house 4 instead of 3
    // The generated list for the new game must not exist yet, though the game is already
    // registered.
    EXPECT_EQ(tutor::keptStrategyList(*first, tutor::ListKind::Generated), nullptr) << "made only when asked for";
    EXPECT_EQ(registerCustomGame(table), first);
    EXPECT_EQ(creditsFor(*first, 6, 5), 20);
    EXPECT_EQ(familyOf(*first), PayFamily::DeucesWild);
    EXPECT_EQ(handRulesOf(*first), HandRules::DeucesWild);

    for (const char* taken : {"job-9-6", "Deuces Wild (full pay)"}) {
        table.name = taken;
        EXPECT_FALSE(registerCustomGame(table)) << taken;
    }
    table.name = "Broken";
    table.perCoinAtMaxCoins.pop_back();
    EXPECT_FALSE(registerCustomGame(table));
}

// The table's royal of 940 per coin is paid only at five coins (940 x 5 = 4700); at four coins it
// pays 250 x 4 = 1000, and the catalogue lists 250 per coin for the royal line.
TEST(CustomGames, TheRoyalPays250PerCoinBelowFiveCoinsWhateverTheTableSays) {
    PayTableDefinition table = standardPayTable(PayFamily::Bonus);
    table.name = "Big Royal";
    table.perCoinAtMaxCoins[0] = 940;
    const GameId game = registerCustomGame(table).value();
    EXPECT_EQ(creditsFor(game, 0, 5), 4700);
    EXPECT_EQ(creditsFor(game, 0, 4), 1000);
    EXPECT_EQ(gameInfo(game).lines[0].perCoin, 250);
}

}  // namespace
}  // namespace poker
