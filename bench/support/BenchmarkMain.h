// The main of a benchmark program: refuses to run when the allocation counter
// misses a road to the heap, so that no allocs_per_frame is reported that
// leaves allocations out; then runs the benchmarks the command line asks for.
#pragma once

namespace kro::bench {

[[nodiscard]] int RunBenchmarks(int argc, char** argv);

}  // namespace kro::bench
