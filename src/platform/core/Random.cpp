#include "platform/core/Random.h"

namespace platform {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(SeedValue());
    return engine;
}

std::uint64_t& Random::SeedValue() {
    static std::uint64_t seed = 1;
    return seed;
}

void Random::Seed(std::uint64_t seed) {
    SeedValue() = seed;
    Engine().seed(seed);
}

std::uint64_t Random::CurrentSeed() {
    return SeedValue();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with std::uniform_int_distribution, whose
    // algorithm differs between standard libraries: a seed must mean one run.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(Engine()() % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both ends are reachable.
    constexpr std::uint64_t kMax = (1ULL << 24) - 1;
    return static_cast<float>(Engine()() >> 40) / static_cast<float>(kMax);
}

}  // namespace platform
