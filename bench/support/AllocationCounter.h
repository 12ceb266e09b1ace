// Counts heap allocations of the whole program, so that a benchmark can report
// allocations per frame and mean all of them.
//
// The counter sits under malloc itself (the benchmark program defines the C
// allocation functions and forwards them to the C library's own entry points).
// Everything that reaches the heap passes there: the global operator new, the
// physics and navigation libraries' default allocation hooks, any pool the game
// installs in those hooks when it refills, and plain C calls. Nothing is counted
// twice: operator new is left to the C++ runtime, which calls malloc.
#pragma once

#include <cstdint>

namespace kro::bench {

[[nodiscard]] std::uint64_t AllocationCount() noexcept;

// Allocates once through each road to the heap (operator new, aligned new, malloc, calloc,
// realloc, aligned_alloc, posix_memalign, the physics and navigation hooks) and returns the
// first road the counter missed, or nullptr when it saw them all. A benchmark refuses to run
// on a counter that misses one.
[[nodiscard]] const char* FirstUncountedRoad();

}  // namespace kro::bench
