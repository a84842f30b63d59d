/*
 * Pins the text form of cards. A card is written as a rank letter or number plus a suit letter in
 * either case, or as a plain decimal value from 0 to 51, with T and 10 both meaning ten. Parsing
 * and printing must round-trip for every value.
 */
#include <gtest/gtest.h>

#include "cards/CardText.h"

namespace cards {
namespace {

TEST(CardText, ReadsLettersAndNumbersInEitherCase) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"AH", 0},  {"as", 1},  {"2D", 6},  {"10D", 38}, {"TD", 38}, {"10h", 36}, {"td", 38},
                 {"jS", 41}, {"KC", 51}, {"17", 17}, {"0", 0},    {"007", 7}, {"51", 51}};
    for (const auto& c : cases) {
        EXPECT_EQ(parseCardValue(c.text), c.value) << c.text;
        ASSERT_TRUE(parseCard(c.text)) << c.text;
        EXPECT_EQ(parseCard(c.text)->value, c.value) << c.text;
    }
}

TEST(CardText, RefusesEverythingElse) {
    for (const char* bad : {"", "52", "-1", "+5", "1X", "ZZ", "AHH", "1.5", "T", "H", "10TH", "1OH", "5x5",
                            "99999999999999999999", "A H"}) {
        EXPECT_EQ(parseCardValue(bad), std::nullopt) << bad;
        EXPECT_EQ(parseCard(bad), std::nullopt) << bad;
    }
}

TEST(CardText, EveryCardReadsBackFromItsText) {
    for (int value = 0; value < kDeckSize; ++value) {
        EXPECT_EQ(parseCardValue(cardValueText(value)), value);
        EXPECT_EQ(cardText(Card::fromValue(value)), cardValueText(value));
    }
    EXPECT_EQ(cardValueText(-1), "??");
    EXPECT_EQ(cardValueText(kDeckSize), "??");
    EXPECT_EQ(cardText(Card{}), "-");
}

TEST(CardText, ListsSplitAtSpacesAndCommasAndFailAsAWhole) {
    const auto hand = parseCards(" AS,2h  10C,\t51 ");
    ASSERT_TRUE(hand);
    // Printing always uses T for ten, so 10C comes back as TC.
    EXPECT_EQ(cardsText(*hand), "AS 2H TC KC");
    EXPECT_EQ(parseCards("")->size(), 0u);
    EXPECT_EQ(parseCards("AS XX 2H"), std::nullopt);
    EXPECT_EQ(cardsText({Card::fromValue(0), Card{}}), "AH -");
}

}  // namespace
}  // namespace cards
