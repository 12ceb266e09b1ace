/*
 * Checks the short text for an amount: each number in the table becomes one parameterized test
 * that compares the result with the expected text.
 */
#include <gtest/gtest.h>

#include "data/currency/Currency.h"

namespace {

using kro::Common::Currency;

struct ShortCase {
    int number;
    const char* text;
};

class ShortAmount : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortAmount, ShowsTenthsOfThousandsOrMillionsRoundedHalfToEven) {
    EXPECT_EQ(Currency::TranslateShortAmount(GetParam().number), GetParam().text);
}

// 1250 is a tie between 1.2 and 1.3 thousand and goes to the even tenth, 1.2K, while 1350 goes to
// 1.4K. The unit is picked before rounding, so 999999 shows 1000.0K.
INSTANTIATE_TEST_SUITE_P(Currency, ShortAmount,
                         ::testing::Values(ShortCase{0, "0"}, ShortCase{999, "999"}, ShortCase{1000, "1.0K"},
                                           ShortCase{1234, "1.2K"}, ShortCase{1250, "1.2K"},
                                           ShortCase{1350, "1.4K"}, ShortCase{1049, "1.0K"},
                                           ShortCase{999999, "1000.0K"}, ShortCase{1000000, "1.0M"},
                                           ShortCase{1050000, "1.0M"}, ShortCase{1150000, "1.2M"},
                                           ShortCase{12345678, "12.3M"}, ShortCase{999999999, "1000.0M"}));

}  // namespace
