// DateTime - the 64-bit date-time encoding of the save document, and the wall
// clock the save reads.
//
// Encoding: bits 0-61 hold the instant as 100-nanosecond ticks since
// 1 January of year 1, 00:00 UTC; bit 63 set and bit 62 clear mark a local
// time, so every stored value is a negative int64. 0 means "not set". Decoding
// takes the tick count as a UTC instant (shown in local time by whoever
// displays it). The clock can be replaced for tests; main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace kro::Common {

class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Instant = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 after year 1
    static constexpr std::uint64_t LocalKindBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;

    [[nodiscard]] static std::int64_t Encode(Instant instant) noexcept;
    [[nodiscard]] static Instant Decode(std::int64_t encoded) noexcept;
    // Ticks since year 1 UTC of an encoded value (its low 62 bits).
    [[nodiscard]] static std::int64_t TickCount(std::int64_t encoded) noexcept;

    [[nodiscard]] static Instant Now();
    [[nodiscard]] static std::int64_t NowEncoded() { return Encode(Now()); }

    // Tests fix the clock; nullopt returns to the system clock.
    static void SetNowForTesting(std::optional<Instant> fixedNow);
};

}  // namespace kro::Common
