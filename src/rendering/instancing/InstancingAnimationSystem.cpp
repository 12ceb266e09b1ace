/*
 * Reacts to two framework events: one stamps the scene time on a renderer, the other shows one
 * renderer of a list and stamps it at once, so it does not wait for the next time event.
 */
#include "rendering/instancing/InstancingAnimationSystem.h"

#include "framework/GameEvent.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace Tessel {

void InstancingAnimationSystem::SetupEvents() {
    // The handlers capture this, so the system must outlive their use by the event; a second
    // set-up would append them again.
    gameEvent->onUpdateInstancingDeltaTime.Append(
        [this](platform::ObjectComponent& renderer) { OnUpdateInstancingAnimation(renderer); });
    gameEvent->onPlayInstancingAnimation.Append(
        [this](const std::vector<platform::ObjectComponent*>& renderers, int index) {
            OnPlayInstancingAnimation(renderers, index);
        });
}

void InstancingAnimationSystem::OnUpdateInstancingAnimation(platform::ObjectComponent& renderer) {
    auto* meshRenderer = dynamic_cast<platform::Renderer*>(&renderer);
    if (meshRenderer == nullptr) return;
    // Reads the renderer's current block first so that its other properties survive the write, and
    // so that values of the previously handled renderer are replaced.
    meshRenderer->GetPropertyBlock(materialBlock);
    materialBlock.SetFloat(shaderDeltaTimeHash,
                           static_cast<float>(platform::FrameClock::TimeSinceSceneLoad()));
    meshRenderer->SetPropertyBlock(materialBlock);
}

void InstancingAnimationSystem::OnPlayInstancingAnimation(
    const std::vector<platform::ObjectComponent*>& renderers, int index) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        platform::ObjectComponent* renderer = renderers[i];
        if (renderer == nullptr) continue;
        // Null entries still count as positions, and an index of -1 matches none.
        const bool shown = static_cast<int>(i) == index;
        renderer->Object().SetActive(shown);
        if (shown) OnUpdateInstancingAnimation(*renderer);
    }
}

}  // namespace Tessel
