/*
 * Takes over sequences raised through onTweenActivate and steps them on each update, storing the
 * frame time first so that steps read the current value.
 */
#include "framework/backpack/TweenSystem.h"

#include "framework/backpack/GameEvent.h"

namespace kro::BackPack {

void TweenSystem::SetupEvents() {
    gameEvent->onTweenActivate.Append([this](platform::Sequence& sequence) { OnTweenActivate(sequence); });
}

void TweenSystem::OnTweenActivate(platform::Sequence& sequence) {
    tweens.Add(std::move(sequence));
}

void TweenSystem::OnUpdate(float deltaTime) {
    currentFrameTime = deltaTime;
    tweens.StepAll();
}

}  // namespace kro::BackPack
