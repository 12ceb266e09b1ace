// NameHash - the number that stands for a name of a shader property, an
// animation state or an animation parameter.
//
// Game code keeps such numbers in constants (a property id, a state hash) and
// passes them instead of the text; the engine compares numbers only. The hash
// is FNV-1a over the bytes of the name: fixed across runs and platforms, and
// computable at compile time.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

[[nodiscard]] constexpr int NameHash(std::string_view name) noexcept {
    std::uint32_t hash = 2166136261U;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619U;
    }
    return static_cast<int>(hash);
}

}  // namespace platform
