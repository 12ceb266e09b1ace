/*
 * Checks how amounts are shown, both as a short text with K or M and as a label that counts from
 * the old amount to a new one. The short texts come from a table of parameterized cases. The
 * counting test plays frames by hand, passing the target and the frame time on each call.
 */
#include <gtest/gtest.h>

#include "data/currency/Currency.h"

namespace {

using kro::Common::Currency;

struct ShortCase {
    int number;
    const char* text;
};

// Lets GoogleTest name a failing case by its number and text.
void PrintTo(const ShortCase& c, std::ostream* out) {
    *out << c.number << " shown as " << c.text;
}

class ShortAmount : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortAmount, ShowsTenthsOfThousandsOrMillionsRoundedHalfToEven) {
    EXPECT_EQ(Currency::TranslateShortAmount(GetParam().number), GetParam().text);
}

// The ties 1050000 and 1150000 go to the even tenths, 1.0M and 1.2M. M is the largest unit used
// here, so 999999999 shows 1000.0M.
INSTANTIATE_TEST_SUITE_P(Currency, ShortAmount,
                         ::testing::Values(ShortCase{0, "0"}, ShortCase{999, "999"}, ShortCase{1000, "1.0K"},
                                           ShortCase{1234, "1.2K"}, ShortCase{1250, "1.2K"},
                                           ShortCase{1350, "1.4K"}, ShortCase{1049, "1.0K"},
                                           ShortCase{999999, "1000.0K"}, ShortCase{1000000, "1.0M"},
                                           ShortCase{1050000, "1.0M"}, ShortCase{1150000, "1.2M"},
                                           ShortCase{12345678, "12.3M"}, ShortCase{999999999, "1000.0M"}));

}  // namespace

#include "data/currency/CurrencyContent.h"
#include "platform/ui/TextLabel.h"

namespace {

TEST(CurrencyContent, CountsToANewAmountInOneSecondThroughIntermediateNumbers) {
    platform::TextLabel label;
    kro::Common::CurrencyContent content;
    content.amountText = &label;
    content.ShowAt(100);
    EXPECT_EQ(label.text, "100");

    std::vector<std::string> shown;
    int frames = 0;
    // The limit of 120 frames ends the loop if the count never arrives.
    while (content.prevAmount != 160 && frames < 120) {
        content.CountTowards(160, 1.0F / 60.0F);
        shown.push_back(label.text);
        ++frames;
    }
    // The distance of 60 takes 60 frames, one unit per frame, so the first frame shows 101 and the
    // thirtieth, shown[29], shows 130.
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(shown.front(), "101");
    EXPECT_EQ(shown[29], "130");
    EXPECT_EQ(shown.back(), "160");

    // Spending counts down the same way.
    content.CountTowards(100, 0.5F);
    EXPECT_EQ(label.text, "130");
    // The second half keeps the pace of the first, 60 per second, although only 30 remain, and so
    // ends exactly on 100.
    content.CountTowards(100, 0.5F);
    EXPECT_EQ(label.text, "100");
    EXPECT_EQ(content.prevAmount, 100);
}

}  // namespace
