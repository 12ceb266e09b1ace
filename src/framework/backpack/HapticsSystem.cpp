/*
 * Forwards each vibration request from the scene's event bundle straight to the haptics player,
 * keeping no state between requests.
 */
#include "framework/backpack/HapticsSystem.h"

#include "framework/HapticsPlayer.h"
#include "framework/backpack/GameEvent.h"

namespace kro::BackPack {

void HapticsSystem::SetupEvents() {
    gameEvent->onVribrate.Append([this](Tessel::HapticsType type) { Vibrate(type); });
}

void HapticsSystem::Vibrate(Tessel::HapticsType type) {
    Tessel::HapticsPlayer::Play(type);
}

}  // namespace kro::BackPack
