// The libFuzzer entry of one fuzzer program; KRO_FUZZ_TARGET names its target.
#include <cstdlib>

#include "fuzz/targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kro::fuzz::FuzzTarget* target = [] {
        const kro::fuzz::FuzzTarget* found = kro::fuzz::FindTarget(KRO_FUZZ_TARGET);
        if (found == nullptr) std::abort();
        return found;
    }();
    (*target)({data, size});
    return 0;
}
