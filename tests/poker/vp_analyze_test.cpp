#include <gtest/gtest.h>

#include <sstream>

#include "HandReport.h"

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome analyze(const std::vector<std::string>& words) {
    std::ostringstream out, err;
    const int code = vpanalyze::reportHand(words, out, err);
    return {code, out.str(), err.str()};
}

TEST(VpAnalyze, ReportsBothCategoriesAndTheKeptCards) {
    const Outcome flushDraw = analyze({"AH", "KH", "QH", "JH", "4H"});
    EXPECT_EQ(flushDraw.code, 0);
    EXPECT_NE(flushDraw.out.find("Before the draw:  5  4 To a Royal"), std::string::npos) << flushDraw.out;
    EXPECT_NE(flushDraw.out.find("After the draw:   6  Flush"), std::string::npos) << flushDraw.out;
    EXPECT_NE(flushDraw.out.find("Best play keeps: AH KH QH JH (4 of 5)"), std::string::npos) << flushDraw.out;

    const Outcome numbers = analyze({"41", "40", "13", "27", "34"});  // the jacks by number
    EXPECT_NE(numbers.out.find("keeps: JS JH (2 of 5)"), std::string::npos) << numbers.out;
    EXPECT_NE(analyze({"2S", "4H", "7C", "9D", "3S"}).out.find("keeps: nothing (0 of 5)"), std::string::npos);
}

TEST(VpAnalyze, ReadsAHandGivenAsOneQuotedWord) {
    const Outcome apart = analyze({"JH", "JS", "4D", "7C", "9S"});
    ASSERT_EQ(apart.code, 0);
    for (const std::vector<std::string> args :
         {std::vector<std::string>{"JH JS 4D 7C 9S"}, {"JH,JS,4D,7C,9S"}, {" JH  JS", "4D 7C 9S "}}) {
        const Outcome together = analyze(vpanalyze::splitCardWords(args));
        EXPECT_EQ(together.code, 0) << together.err;
        EXPECT_EQ(together.out, apart.out);
    }
    EXPECT_EQ(analyze(vpanalyze::splitCardWords({"JH JS 4D 7C"})).code, 2);
}

TEST(VpAnalyze, RejectsWhatIsNotFiveDifferentCards) {
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"AS", "KS", "QS", "JS"}, {"AS", "KS", "QS", "JS", "XS"}, {"AS", "KS", "QS", "JS", "as"},
             {"AS", "KS", "QS", "JS", "52"}}) {
        const Outcome r = analyze(words);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
