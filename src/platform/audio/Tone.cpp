/*
 * Renders a tone part by part into one sample buffer. Each sample comes from a running wave phase
 * mixed with noise, then shaped by a rise and a fall. Phase and envelope start anew with each
 * part, while the noise sequence runs on through the whole tone.
 */
#include "platform/audio/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

float WaveAt(Waveform wave, double phase) {
    // Only the fraction of the phase counts, so each wave below is written for one cycle from 0 to
    // 1.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Square:
            return cycle < 0.5 ? 1.0F : -1.0F;
        case Waveform::Triangle:
            // Starts at 1, reaches -1 at half a cycle and climbs back to 1.
            return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
        case Waveform::Saw:
            return static_cast<float>(2.0 * cycle - 1.0);
        case Waveform::Sine:
        default:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
    }
}

}  // namespace

std::vector<std::int16_t> Synthesise(const Tone& tone, int sampleRate) {
    std::vector<std::int16_t> samples;
    // A fixed noise sequence of its own: sounds must not draw from the game's random source.
    std::uint32_t noiseState = 0x9E3779B9U;
    for (const TonePart& part : tone.parts) {
        // At 22050 samples a second, 0.1 seconds gives 2205 samples. The minimum of 1 keeps both
        // divisors below from being zero.
        const int count = std::max(1, static_cast<int>(part.seconds * static_cast<float>(sampleRate)));
        const int attack = std::max(1, static_cast<int>(part.attack * static_cast<float>(sampleRate)));
        double phase = 0;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            const float hz = part.startHz + (part.endHz - part.startHz) * t;
            // Adding up the phase step by step keeps the wave continuous while the pitch sweeps.
            phase += hz / static_cast<double>(sampleRate);
            // Unsigned overflow wraps by definition, so the sequence repeats exactly on each run.
            noiseState = noiseState * 1664525U + 1013904223U;
            const float noise =
                static_cast<float>(noiseState >> 8) / static_cast<float>(1U << 24) * 2.0F - 1.0F;
            // The top 24 bits fit a float exactly and give noise from -1 to just under 1.
            const float mixed = WaveAt(part.wave, phase) * (1.0F - part.noise) + noise * part.noise;
            const float rise = std::min(1.0F, static_cast<float>(i) / static_cast<float>(attack));
            const float fall = 1.0F - t;  // ends in silence, so parts join without a click
            const float value = std::clamp(mixed * rise * fall * part.loudness, -1.0F, 1.0F);
            samples.push_back(static_cast<std::int16_t>(value * 32767.0F));
        }
    }
    return samples;
}

}  // namespace platform
