#include "support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include "support/AllocationCounter.h"
#include "support/AllocationStacks.h"

namespace kro::bench {

int RunBenchmarks(int argc, char** argv) {
    if (const char* missed = FirstUncountedRoad()) {
        std::fprintf(stderr, "the allocation counter misses %s: no allocation figure would be honest\n",
                     missed);
        return 1;
    }
    // Read before the first benchmark, so that the debug mode's own start-up is in no counted frame.
    if (StacksRequested()) std::fprintf(stderr, "recording the call stack of every counted allocation\n");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace kro::bench
