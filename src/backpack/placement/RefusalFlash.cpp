/*
 * Reads the tint of each non-null renderer of the weapon, paints the refusal colour over it and
 * blends back as the tween system's frame time adds up. The renderer pointers are held across
 * yields, so the weapon's model must outlive the sequence.
 */
#include "backpack/placement/RefusalFlash.h"

#include <utility>
#include <vector>

#include "backpack/grid/GridWeaponComponent.h"
#include "framework/backpack/TweenSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace kro::BackPack {
namespace {

// Starts from the renderer's present block, so that only the colour is replaced.
void Tint(platform::Renderer& renderer, const platform::Rgba& colour) {
    platform::PropertyBlock block;
    renderer.GetPropertyBlock(block);
    block.SetColor(platform::kColorProperty, colour);
    renderer.SetPropertyBlock(block);
}

}  // namespace

platform::Sequence RefusalFlash(GridWeaponComponent& weapon, float period) {
    // Each renderer returns to its own tint: a darkened weapon stays darkened after the flash.
    std::vector<std::pair<platform::Renderer*, platform::Rgba>> tints;
    for (platform::Renderer* renderer : weapon.weaponRenderers) {
        if (renderer == nullptr) continue;
        platform::PropertyBlock block;
        renderer->GetPropertyBlock(block);
        tints.emplace_back(renderer,
                           block.FindColor(platform::kColorProperty).value_or(platform::Rgba::White()));
    }
    float t = 0;
    while (t < period) {
        const float fade = 1.0F - t / period;
        // Halfway through the period fade is 0.5, an even mix of red and tint.
        for (auto& [renderer, tint] : tints) Tint(*renderer, tint + (kRefusalFlashColour - tint) * fade);
        co_yield nullptr;
        t += TweenSystem::currentFrameTime;
    }
    // The loop's last fade is still above 0, so the exact tints are set here.
    for (auto& [renderer, tint] : tints) Tint(*renderer, tint);
}

}  // namespace kro::BackPack
