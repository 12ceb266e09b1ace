/*
 * Forwards onVribrate requests to the haptics player, rate-limited by a counter that OnUpdate
 * advances.
 */
#include "framework/battle/HapticsSystem.h"

#include "framework/HapticsPlayer.h"
#include "framework/battle/GameEvent.h"

namespace kro::Battle {

void HapticsSystem::SetupEvents() {
    gameEvent->onVribrate.Append([this](HapticsType type) { Vibrate(type); });
}

void HapticsSystem::Vibrate(HapticsType type) {
    // The count starts at 0, so requests in the first 0.05 seconds are dropped too.
    if (coolTimeCount < COOLTIME_INTERVAL) return;
    coolTimeCount = 0;
    Tessel::HapticsPlayer::Play(static_cast<Tessel::HapticsType>(static_cast<int>(type)));
}

}  // namespace kro::Battle
