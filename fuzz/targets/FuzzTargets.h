// FuzzTargets - every parser of outside input, each behind one entry point
// that takes raw bytes, as libFuzzer calls it.
//
// An entry point returns normally for any input: the parser either accepts
// it or refuses it with its own error type, which the entry point catches.
// Anything else - another exception, a crash, a sanitizer report, an output
// that breaks the parser's contract - is a fault; the contract checks call
// std::abort so that the fuzzer sees them. The same entry points run in the
// normal suite over the seed corpus and the kept crash cases
// (fuzz/corpus/NAME, fuzz/regressions/NAME), so a fault found once stays
// found. The fuzzer programs (fuzz/CMakeLists.txt) are one per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kro::fuzz {

using Input = std::span<const std::uint8_t>;

struct FuzzTarget {
    std::string_view name;  // program fuzz_NAME, folders fuzz/corpus/NAME and fuzz/regressions/NAME
    void (*run)(Input input, std::string_view sheet);
    std::string_view sheet;  // the master sheet the input replaces; empty for the other targets
    void operator()(Input input) const { run(input, sheet); }
};

// Every target, in one list: the fuzzer programs and the regression test both read it.
[[nodiscard]] std::span<const FuzzTarget> AllTargets();
// nullptr when there is no target of that name.
[[nodiscard]] const FuzzTarget* FindTarget(std::string_view name);

[[nodiscard]] inline std::string_view AsText(Input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

}  // namespace kro::fuzz
