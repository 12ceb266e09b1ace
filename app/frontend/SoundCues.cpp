/*
 * Holds the table that pairs each cue name with its tone, and hands the whole table to the audio
 * service. The play command registers the cues before it opens the audio device and before it
 * builds the object that raises them, so registration also happens in a silent run.
 */
#include "app/frontend/SoundCues.h"

#include <string>

#include "platform/audio/AudioService.h"

namespace kro::app {

using platform::TonePart;
using platform::Waveform;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and later calls cost nothing. The names are views of the string literals behind the
// cue constants, which live just as long. A cue constant without a row here still compiles but is
// not registered by the loop below, so add both together.
const std::vector<CueSound>& CueSounds() {
    // Guns are noisy and short so a burst does not smear; rewards rise, losses fall.
    static const std::vector<CueSound> sounds = {
        {cue::kShotHandGun, {{TonePart{Waveform::Square, 900, 300, 0.06F, 0.35F, 0.35F}}}},
        {cue::kShotShotGun, {{TonePart{Waveform::Saw, 300, 80, 0.14F, 0.7F, 0.5F}}}},
        {cue::kShotRocket, {{TonePart{Waveform::Saw, 160, 520, 0.25F, 0.5F, 0.45F, 0.02F}}}},
        {cue::kShotGrenade, {{TonePart{Waveform::Triangle, 500, 250, 0.12F, 0.15F, 0.45F}}}},
        {cue::kHit, {{TonePart{Waveform::Square, 220, 140, 0.05F, 0.5F, 0.3F}}}},
        {cue::kKill, {{TonePart{Waveform::Saw, 260, 60, 0.2F, 0.6F, 0.5F}}}},
        {cue::kPickupMoney,
         {{TonePart{Waveform::Square, 990, 990, 0.05F, 0, 0.3F},
           TonePart{Waveform::Square, 1320, 1320, 0.08F, 0, 0.3F}}}},
        {cue::kPickupGem,
         {{TonePart{Waveform::Sine, 1200, 1800, 0.08F, 0, 0.45F},
           TonePart{Waveform::Sine, 1800, 2400, 0.1F, 0, 0.4F}}}},
        {cue::kPickupExperience, {{TonePart{Waveform::Sine, 700, 1100, 0.06F, 0, 0.3F}}}},
        {cue::kPickupHeal, {{TonePart{Waveform::Triangle, 520, 780, 0.18F, 0, 0.5F, 0.03F}}}},
        {cue::kPickupWing, {{TonePart{Waveform::Sine, 600, 1500, 0.25F, 0.05F, 0.45F, 0.03F}}}},
        {cue::kLevelUp,
         {{TonePart{Waveform::Square, 523, 523, 0.09F, 0, 0.35F},
           TonePart{Waveform::Square, 659, 659, 0.09F, 0, 0.35F},
           TonePart{Waveform::Square, 784, 784, 0.2F, 0, 0.35F}}}},
        {cue::kFloorClear,
         {{TonePart{Waveform::Triangle, 392, 392, 0.12F, 0, 0.5F},
           TonePart{Waveform::Triangle, 523, 523, 0.12F, 0, 0.5F},
           TonePart{Waveform::Triangle, 784, 784, 0.35F, 0, 0.5F}}}},
        {cue::kDefeat,
         {{TonePart{Waveform::Saw, 330, 260, 0.2F, 0, 0.4F},
           TonePart{Waveform::Saw, 250, 110, 0.45F, 0.1F, 0.4F}}}},
        {cue::kTap, {{TonePart{Waveform::Sine, 1400, 1000, 0.03F, 0, 0.3F, 0.001F}}}},
        {cue::kPurchase,
         {{TonePart{Waveform::Square, 880, 880, 0.05F, 0, 0.3F},
           TonePart{Waveform::Sine, 1760, 1760, 0.15F, 0, 0.35F}}}},
        {cue::kRefusal,
         {{TonePart{Waveform::Square, 180, 170, 0.09F, 0, 0.35F},
           TonePart{Waveform::Square, 140, 130, 0.14F, 0, 0.35F}}}},
    };
    return sounds;
}

void RegisterCueSounds(platform::AudioService& audio) {
    // The name is copied into a string of its own because the table holds only a view. Rows are
    // registered in table order.
    for (const CueSound& sound : CueSounds()) audio.Register(std::string(sound.name), sound.tone);
}

}  // namespace kro::app
