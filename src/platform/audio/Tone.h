// Tone - a short sound effect described by numbers and synthesised into
// 16-bit mono samples, so the game needs no sample files.
//
// A tone sweeps its pitch from startHz to endHz over its length, mixes a
// share of noise into the wave, rises over attack seconds and fades out to
// silence at its end. Several parts play one after another (a chime of two
// notes is two parts). The same description always gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

enum class Waveform { Sine = 0, Square = 1, Triangle = 2, Saw = 3 };

struct TonePart {
    Waveform wave = Waveform::Sine;
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.1F;
    float noise = 0;        // 0 pure wave ... 1 pure noise
    float loudness = 0.8F;  // peak, 0 ... 1 of full scale
    float attack = 0.005F;  // seconds
};

struct Tone {
    std::vector<TonePart> parts;
};

// The samples of a tone at a sample rate (16-bit signed, mono).
[[nodiscard]] std::vector<std::int16_t> Synthesise(const Tone& tone, int sampleRate);

}  // namespace platform
