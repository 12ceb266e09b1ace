/*
 * Checks the two float formatters, one giving the shortest plain digits and the other exactly one
 * decimal, by appending to a string and comparing the result.
 */
#include <gtest/gtest.h>

#include "backpack/text/FloatText.h"

namespace kro::BackPack {
namespace {

TEST(FloatText, PlainFormIsShortestAndNeverUsesExponents) {
    const std::pair<float, const char*> cases[] = {{999.0F, "999"},           {1.5F, "1.5"},
                                                   {-20.0F, "-20"},           {0.0F, "0"},
                                                   {16777216.0F, "16777216"}, {1e9F, "1000000000"}};
    for (const auto& [value, text] : cases) {
        // Starting from "x" shows that the text is appended and does not replace what the builder
        // holds.
        std::string builder = "x";
        AppendPlainFloat(builder, value);
        EXPECT_EQ(builder, std::string("x") + text);
    }
}

TEST(FloatText, OneDecimalFormRounds) {
    // 0.96 rounds up across the decimal point to 1.0.
    const std::pair<float, const char*> cases[] = {
        {12.345F, "12.3"}, {1000.0F, "1000.0"}, {1.0F, "1.0"}, {0.96F, "1.0"}};
    for (const auto& [value, text] : cases) {
        std::string builder;
        AppendFixedOneDecimal(builder, value);
        EXPECT_EQ(builder, text);
    }
}

}  // namespace
}  // namespace kro::BackPack
