/*
 * Tests the command-line analysis front end through three entry points. reportHand judges five
 * cards, writes to an output and an error stream, and returns an exit code. readGameChoice pulls
 * the paytable and coin options from anywhere in the argument list. reportStrategy prints a
 * strategy list followed by return figures. splitCardWords sits in front of reportHand and turns
 * quoted or comma-joined arguments into one word per card. Success is code 0 with output only;
 * refusal is code 2 with an error message and no output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "GameChoice.h"
#include "HandReport.h"
#include "StrategyReport.h"
#include "poker/PayTableFile.h"

namespace {

// Holds the result of one reportHand call: its exit code plus everything it wrote to each stream.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Runs reportHand on string streams so the tests can search the text; words must already hold one
// card each.
Outcome analyze(const std::vector<std::string>& words) {
    std::ostringstream out, err;
    const int code = vpanalyze::reportHand(words, out, err);
    return {code, out.str(), err.str()};
}

TEST(VpAnalyze, ReportsBothCategoriesAndTheKeptCards) {
    // The four hearts from ace to jack plus a heart four make a flush and also four to a royal.
    // The report names the category before and after the draw, the cards kept, and how many of the
    // five they are.
    const Outcome flushDraw = analyze({"AH", "KH", "QH", "JH", "4H"});
    EXPECT_EQ(flushDraw.code, 0);
    EXPECT_NE(flushDraw.out.find("Before the draw:  5  4 To a Royal"), std::string::npos) << flushDraw.out;
    EXPECT_NE(flushDraw.out.find("After the draw:   6  Flush"), std::string::npos) << flushDraw.out;
    EXPECT_NE(flushDraw.out.find("Best play keeps: AH KH QH JH (4 of 5)"), std::string::npos) << flushDraw.out;

    const Outcome numbers = analyze({"41", "40", "13", "27", "34"});  // the jacks by number
    // Numeric card words are accepted alongside rank-suit words, and the keep line names the cards
    // back in rank-suit form.
    EXPECT_NE(numbers.out.find("keeps: JS JH (2 of 5)"), std::string::npos) << numbers.out;
    // A hand with no card worth keeping reports "nothing" with a zero count rather than an empty
    // list.
    EXPECT_NE(analyze({"2S", "4H", "7C", "9D", "3S"}).out.find("keeps: nothing (0 of 5)"), std::string::npos);
}

TEST(VpAnalyze, ReadsAHandGivenAsOneQuotedWord) {
    const Outcome apart = analyze({"JH", "JS", "4D", "7C", "9S"});
    ASSERT_EQ(apart.code, 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"JH JS 4D 7C 9S"}, {"JH,JS,4D,7C,9S"}, {" JH  JS", "4D 7C 9S "}}) {
        // Each argument list spreads the same five cards differently: one quoted word, commas, or
        // extra spaces split across two arguments. All must give byte-for-byte the report of five
        // separate words.
        const Outcome together = analyze(vpanalyze::splitCardWords(args));
        EXPECT_EQ(together.code, 0) << together.err;
        EXPECT_EQ(together.out, apart.out);
    }
    // Splitting never fills in a card: four cards stay four, and reportHand refuses them with code
    // 2.
    EXPECT_EQ(analyze(vpanalyze::splitCardWords({"JH JS 4D 7C"})).code, 2);
}

TEST(VpAnalyze, RejectsWhatIsNotFiveDifferentCards) {
    // Refused here: only four cards, an unknown rank letter, a lower-case card word, and the
    // number 52. Each must give code 2, nothing on the output stream and a message on the error
    // stream.
    for (const auto& words : std::vector<std::vector<std::string>>{{"AS", "KS", "QS", "JS"},
                                                                   {"AS", "KS", "QS", "JS", "XS"},
                                                                   {"AS", "KS", "QS", "JS", "as"},
                                                                   {"AS", "KS", "QS", "JS", "52"}}) {
        const Outcome r = analyze(words);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(VpAnalyze, PicksTheGameAndCoinsAnywhereAmongTheWords) {
    using poker::GameId;
    struct Case {
        std::vector<std::string> args;
        GameId game;
        int coins;
        std::vector<std::string> rest;
    };
    // With no options the choice is JacksOrBetter96 at 5 coins. Options may sit between card
    // words; the other words come back through rest in their order, with options and their values
    // removed.
    const Case cases[] = {
        {{}, GameId::JacksOrBetter96, 5, {}},
        {{"--paytable", "deuces-wild-full"}, GameId::DeucesWildFull, 5, {}},
        {{"AS", "--coins", "1", "KS", "--paytable", "job-6-5", "QS"}, GameId::JacksOrBetter65, 1, {"AS", "KS", "QS"}},
        {{"--coins", "5", "--paytable", "double-double-bonus-9-6"}, GameId::DoubleDoubleBonus96, 5, {}},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        const auto choice = vpanalyze::readGameChoice(c.args, err);
        ASSERT_TRUE(choice) << err.str();
        EXPECT_EQ(choice->game, c.game);
        EXPECT_EQ(choice->coins, c.coins);
        EXPECT_EQ(choice->rest, c.rest);
        EXPECT_TRUE(err.str().empty());
    }
}

TEST(VpAnalyze, RefusesAnUnknownGameOrCoinCount) {
    // Refused here: an unknown table name, an option with no value, coin counts of 0, 6 or -1, a
    // non-numeric or empty count, and any option given twice.
    const std::vector<std::vector<std::string>> refused = {
        {"--paytable", "job-10-6"},
        {"--paytable"},
        {"--coins", "0"},
        {"--coins", "6"},
        {"--coins", "2x"},
        {"--coins", ""},
        {"--coins"},
        {"--coins", "-1"},
        {"--coins", "1", "--coins", "2"},
        {"--paytable", "job-9-6", "--paytable", "job-9-5"},
    };
    for (const auto& args : refused) {
        std::ostringstream err;
        EXPECT_FALSE(vpanalyze::readGameChoice(args, err)) << args.size();
        EXPECT_FALSE(err.str().empty());
    }
    std::ostringstream err;
    // The message for an unknown name lists the known names, in this order.
    vpanalyze::readGameChoice({"--paytable", "nine-six"}, err);
    EXPECT_NE(err.str().find("job-9-6 job-9-5"), std::string::npos) << "lists the names it knows";
}

TEST(VpAnalyze, ReadsAPayTableFileAsACustomGame) {
    namespace fs = std::filesystem;
    // The process id keeps this scratch folder apart from other test runs working at the same
    // time.
    const fs::path dir = fs::temp_directory_path() / ("vp-analyze-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Starts from the standard double bonus table and changes one pay, so a game loaded from the
    // file can be told apart from the built-in one by its pay vector.
    poker::PayTableDefinition table = poker::standardPayTable(poker::PayFamily::DoubleBonus);
    table.name = "Casino Double Bonus";
    table.perCoinAtMaxCoins[5] = 9;  // full house
    ASSERT_TRUE(poker::writePayTableFile(dir / "good", table).ok());
    // The third line of the bad file gives a pay that is not a whole number; the error must name
    // that line and the field.
    std::ofstream(dir / "bad") << "name = X\nfamily = bonus\nroyal-flush = lots\n";

    std::ostringstream err;
    // A table read from a file becomes a custom game id whose pays payTableOf returns, and a coin
    // count still combines with it.
    const auto choice = vpanalyze::readGameChoice({"--paytable-file", (dir / "good").string(), "--coins", "2"}, err);
    ASSERT_TRUE(choice) << err.str();
    EXPECT_TRUE(poker::isCustomGame(choice->game));
    EXPECT_EQ(poker::payTableOf(choice->game).perCoinAtMaxCoins, table.perCoinAtMaxCoins);
    EXPECT_EQ(choice->coins, 2);

    // Refused here: an unparsable file, a folder in place of a file, a file together with a named
    // table, and the option with no path.
    const std::vector<std::vector<std::string>> refused = {
        {"--paytable-file", (dir / "bad").string()},
        {"--paytable-file", dir.string()},
        {"--paytable-file", (dir / "good").string(), "--paytable", "job-9-6"},
        {"--paytable-file"},
    };
    for (const auto& args : refused) {
        std::ostringstream why;
        EXPECT_FALSE(vpanalyze::readGameChoice(args, why)) << args.size();
        EXPECT_FALSE(why.str().empty());
    }
    std::ostringstream why;
    vpanalyze::readGameChoice({"--paytable-file", (dir / "bad").string()}, why);
    EXPECT_NE(why.str().find("line 3: pay for 'royal-flush' is not a whole number"), std::string::npos) << why.str();
    fs::remove_all(dir);
}

TEST(VpAnalyze, PrintsTheStrategyListThenItsReturnsAndLength) {
    std::ostringstream out, err;
    vpanalyze::GameChoice choice;
    choice.game = poker::GameId::JacksOrBetter96;
    choice.rest = {"--short"};
    // With "--short", the output ends in three summary rows: the optimal return, the list's
    // return, and the count of strategy lines above them.
    ASSERT_EQ(vpanalyze::reportStrategy(choice, out, err), 0) << err.str();
    std::vector<std::string> rows;
    std::istringstream lines(out.str());
    for (std::string row; std::getline(lines, row);) rows.push_back(row);
    ASSERT_GE(rows.size(), 5u);
    const size_t n = rows.size();
    EXPECT_EQ(rows[n - 3], "Optimal 0.995439");
    EXPECT_TRUE(std::regex_match(rows[n - 2], std::regex(R"(List 0\.99[0-9]{4})"))) << rows[n - 2];
    EXPECT_EQ(rows[n - 1], "Lines " + std::to_string(n - 3));
    EXPECT_LE(n - 3, 20u);
    EXPECT_EQ(rows[n - 4], "Nothing: draw five new cards");

    choice.rest = {"--long"};
    std::ostringstream none, refused;
    // With the same choice and "--long" in rest, reportStrategy returns 2 and writes a message.
    EXPECT_EQ(vpanalyze::reportStrategy(choice, none, refused), 2);
    EXPECT_FALSE(refused.str().empty());
}

}  // namespace
