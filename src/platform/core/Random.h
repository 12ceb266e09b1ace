// Random - the one seeded source of randomness of the whole game.
//
// Every random choice (critical rolls, spawn points, lottery draws, drops)
// goes through the process-wide instance so that a seed reproduces a run
// exactly. Integer ranges exclude the upper end; float ranges include both ends.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    static void Seed(std::uint64_t seed);  // restarts the sequence
    [[nodiscard]] static std::uint64_t CurrentSeed();

    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    [[nodiscard]] static float Value();  // 0 ... 1 inclusive

private:
    static std::mt19937_64& Engine();
    static std::uint64_t& SeedValue();
};

}  // namespace platform
