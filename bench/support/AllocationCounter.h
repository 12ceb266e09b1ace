// Counts heap allocations of the whole program (a replaced global operator new),
// so a benchmark can report allocs_per_iter. Libraries that route their
// allocations through their own hooks (Bullet, Detour) forward them to
// CountAllocation() so they are counted too.
#pragma once

#include <cstdint>

namespace kro::bench {

[[nodiscard]] std::uint64_t AllocationCount() noexcept;
void CountAllocation() noexcept;

}  // namespace kro::bench
