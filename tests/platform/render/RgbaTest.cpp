/*
 * Checks the conversion between float colour channels and bytes, both for single values at the
 * rounding limits and for the round trip of all 256 bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/render/Rgba.h"

namespace {

using platform::Rgba;

// One channel's byte for a value, as every channel is turned the same way.
int ByteOf(float value) {
    return Rgba{value, 0, 0, 1}.ToColor32().r;
}

// For instance 0.5 * 255 = 127.5 becomes 128, while 0.49 / 255 stays below half a step and becomes
// 0. NaN has to end as 0.
TEST(RgbaTest, ChannelsRoundToTheNearestStepHalvesUpAndOutOfRangeOrBrokenValuesClamp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float value;
        int byte;
    } cases[] = {
        {0.0F, 0},  {1.0F, 255}, {0.5F, 128}, {0.5F / 255.0F, 1}, {0.49F / 255.0F, 0}, {254.5F / 255.0F, 255},
        {-3.0F, 0}, {7.0F, 255}, {nan, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ByteOf(c.value), c.byte) << c.value;
}

TEST(RgbaTest, EveryByteComesBackFromItsOwnValue) {
    // The counter is an int because a byte would wrap from 255 to 0 and the loop would not end.
    for (int byte = 0; byte <= 255; ++byte) {
        const platform::Color32 color{static_cast<std::uint8_t>(byte), 0, 0, 255};
        EXPECT_EQ(Rgba::FromColor32(color).ToColor32().r, byte);
    }
}

}  // namespace
