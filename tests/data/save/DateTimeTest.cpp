/*
 * Pins the 64-bit form in which points in time are saved: a tick count in the low bits and a mark
 * in the top two. Encode and Decode are checked against fixed numbers and against each other, and
 * the replaceable clock behind Now is checked last.
 */
#include <gtest/gtest.h>

#include "data/save/DateTime.h"

namespace {

using kro::Common::DateTime;

DateTime::Instant UnixSeconds(std::int64_t seconds) {
    return DateTime::Instant(std::chrono::duration_cast<DateTime::Ticks>(std::chrono::seconds(seconds)));
}

TEST(DateTime, EncodesTicksSinceYearOneWithTheLocalMark) {
    // 2000-01-01 00:00 UTC is 630822816000000000 ticks after 0001-01-01 00:00 UTC.
    const std::int64_t encoded = DateTime::Encode(UnixSeconds(946'684'800));
    // The top bit alone contributes -9223372036854775808; adding 630822816000000000 ticks gives
    // this value.
    EXPECT_EQ(encoded, -8'592'549'220'854'775'808LL);
    EXPECT_EQ(DateTime::TickCount(encoded), 630'822'816'000'000'000LL);
    const auto bits = static_cast<std::uint64_t>(encoded);
    EXPECT_NE(bits & (std::uint64_t{1} << 63), 0U);  // local
    EXPECT_EQ(bits & (std::uint64_t{1} << 62), 0U);  // not UTC
    EXPECT_LT(encoded, 0);
}

TEST(DateTime, UnixEpochIsItsTickOffset) {
    EXPECT_EQ(DateTime::Encode(UnixSeconds(0)), -8'602'016'068'854'775'808LL);
}

TEST(DateTime, DecodeInvertsEncodeToTheTick) {
    // A second has 10000000 ticks, so the extra 1234567 would be lost by any rounding to
    // milliseconds or microseconds.
    const DateTime::Instant instant = UnixSeconds(1'700'000'000) + DateTime::Ticks(1234567);
    EXPECT_EQ(DateTime::Decode(DateTime::Encode(instant)), instant);
}

TEST(DateTime, FixedClockIsWhatNowReads) {
    DateTime::SetNowForTesting(UnixSeconds(100));
    EXPECT_EQ(DateTime::Now(), UnixSeconds(100));
    EXPECT_EQ(DateTime::NowEncoded(), DateTime::Encode(UnixSeconds(100)));
    // An empty optional hands Now back to the real clock, which later tests in the process would
    // otherwise find frozen.
    DateTime::SetNowForTesting(std::nullopt);
    EXPECT_GT(DateTime::Now(), UnixSeconds(1'600'000'000));
}

}  // namespace
