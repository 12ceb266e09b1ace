// SoundCues - the one list of the game's sound effects: each cue's name and
// the tone synthesised for it. Adding a sound is one row here and one place
// in GameSounds that raises it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/Tone.h"

namespace platform {
class AudioService;
}  // namespace platform

namespace kro::app {

namespace cue {
inline constexpr std::string_view kShotHandGun = "shot-handgun";
inline constexpr std::string_view kShotShotGun = "shot-shotgun";
inline constexpr std::string_view kShotRocket = "shot-rocket";
inline constexpr std::string_view kShotGrenade = "shot-grenade";
inline constexpr std::string_view kHit = "hit";
inline constexpr std::string_view kKill = "kill";
inline constexpr std::string_view kPickupMoney = "pickup-money";
inline constexpr std::string_view kPickupGem = "pickup-gem";
inline constexpr std::string_view kPickupExperience = "pickup-experience";
inline constexpr std::string_view kPickupHeal = "pickup-heal";
inline constexpr std::string_view kPickupWing = "pickup-wing";
inline constexpr std::string_view kLevelUp = "level-up";
inline constexpr std::string_view kFloorClear = "floor-clear";
inline constexpr std::string_view kDefeat = "defeat";
inline constexpr std::string_view kTap = "tap";
inline constexpr std::string_view kPurchase = "purchase";
inline constexpr std::string_view kRefusal = "refusal";
}  // namespace cue

struct CueSound {
    std::string_view name;
    platform::Tone tone;
};

[[nodiscard]] const std::vector<CueSound>& CueSounds();
void RegisterCueSounds(platform::AudioService& audio);

}  // namespace kro::app
