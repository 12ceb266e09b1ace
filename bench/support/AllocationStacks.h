// Where a benchmark's allocations come from: the counter's debug mode.
//
// Run a benchmark program with KRO_ALLOC_STACKS set (to the number of call
// stacks to show, or to anything else for 8) and every allocation the counter
// sees inside a StackWindow is grouped by its call stack. A benchmark calls
// PrintAllocationSources once, after its counted frames: the busiest stacks
// go to stderr, symbolised with addr2line (function, file and line, inlined
// calls included), and the record starts again empty. Without the variable
// a window costs one relaxed load and nothing is recorded, so the figures
// the benchmarks report are the same in both modes: a stack recorded does
// not allocate.
//
// Recording happens under malloc itself, main thread or not; the table is a
// fixed array, so a stack that does not fit in it is counted as "elsewhere".
#pragma once

#include <string_view>

namespace kro::bench {

// While one is alive (they nest), the counter records the stack of each allocation.
class StackWindow {
public:
    StackWindow() noexcept;
    ~StackWindow();
    StackWindow(const StackWindow&) = delete;
    StackWindow& operator=(const StackWindow&) = delete;

    // What the open windows recorded is not kept when they close: for a frame the figure leaves out
    // once it is over.
    static void Discard() noexcept;
};

// Whether the debug mode is on (KRO_ALLOC_STACKS is set).
[[nodiscard]] bool StacksRequested() noexcept;

// Prints the busiest recorded stacks under the title and forgets them; nothing without the debug mode
// or when no allocation was recorded.
void PrintAllocationSources(std::string_view title);

namespace detail {
// Called by the counter for every allocation.
void RecordStack() noexcept;
}  // namespace detail

}  // namespace kro::bench
