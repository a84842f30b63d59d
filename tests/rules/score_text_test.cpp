/*
 * Checks the text forms of scores: counts get a trailing space and fixed values a leading one.
 * labelValue reads either form back and gives 0 for empty or non-numeric text. Won shares print as
 * percentages with one decimal.
 */
#include <gtest/gtest.h>

#include "rules/ScoreText.h"

namespace rules {
namespace {

TEST(ScoreTextTest, NumbersAsThePanelWritesAndReadsThem) {
    EXPECT_EQ(countText(7), "7 ");
    EXPECT_EQ(countText(-3), "-3 ");
    EXPECT_EQ(fixedText(25), " 25");
    EXPECT_EQ(labelValue("17 "), 17);
    EXPECT_EQ(labelValue(" 25"), 25);
    EXPECT_EQ(labelValue("-25"), -25);
    EXPECT_EQ(labelValue(""), 0);
    EXPECT_EQ(labelValue("x7"), 0);
}

TEST(ScoreTextTest, WonPercent) {
    // At least two digits come before the point, so 0.05 prints as "05.0%".
    const std::pair<double, const char*> cases[] = {{0.5, "50.0%"}, {0.05, "05.0%"},   {1.0, "100.0%"},
                                                    {0.0, "00.0%"}, {0.3333, "33.3%"}, {-0.25, "-25.0%"}};
    for (const auto& [share, text] : cases) EXPECT_EQ(wonPercentText(share), text) << share;
}

}  // namespace
}  // namespace rules
