/*
 * Shifts instants between the system clock's 1970 epoch and the tick count from year 1, and adds
 * or strips the kind bits. Now is the single clock source, so a fixed test time also reaches
 * NowEncoded.
 */
#include "data/save/DateTime.h"

namespace kro::Common {

namespace {

std::optional<DateTime::Instant>& FixedNow() {
    static std::optional<DateTime::Instant> fixed;
    return fixed;
}

}  // namespace

std::int64_t DateTime::Encode(Instant instant) noexcept {
    // Unsigned, so that masking and setting bit 63 work on plain bits.
    const auto ticks = static_cast<std::uint64_t>(instant.time_since_epoch().count() + UnixEpochTicks);
    return static_cast<std::int64_t>((ticks & TicksMask) | LocalKindBit);
}

std::int64_t DateTime::TickCount(std::int64_t encoded) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(encoded) & TicksMask);
}

// Masking first drops the kind bits; an encoded 0 therefore decodes to the start of year 1.
DateTime::Instant DateTime::Decode(std::int64_t encoded) noexcept {
    return Instant(Ticks(TickCount(encoded) - UnixEpochTicks));
}

DateTime::Instant DateTime::Now() {
    if (FixedNow()) return *FixedNow();
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

void DateTime::SetNowForTesting(std::optional<Instant> fixedNow) {
    FixedNow() = fixedNow;
}

}  // namespace kro::Common
