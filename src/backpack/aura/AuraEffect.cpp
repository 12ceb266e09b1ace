/*
 * Switches and colours the emitters of one aura according to the type listed with each, skipping
 * entries that have no emitter.
 */
#include "backpack/aura/AuraEffect.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"

namespace kro::BackPack {

void AuraEffect::SetActive(bool activate, int tier) {
    for (const AuraEffectData& data : auraEffectParticles) {
        if (data.particle == nullptr) continue;
        // At tier 3 an active aura shows glow and particles without fire, and at tier 4 it shows
        // all three. When activate is false the tier no longer matters.
        const bool shown = data.type == AuraEffectType::Fire ? activate && tier >= kFireFromTier : activate;
        data.particle->Object().SetActive(shown);
    }
}

void AuraEffect::SetColor(const platform::Rgba& color, const platform::Gradient& gradient) {
    for (const AuraEffectData& data : auraEffectParticles) {
        if (data.particle == nullptr) continue;
        switch (data.type) {
            case AuraEffectType::Glow:
                data.particle->startColor = color;
                break;
            case AuraEffectType::Particle:
                // The gradient has an effect only while this module is enabled, so both are set
                // together.
                data.particle->colorOverLifetimeEnabled = true;
                data.particle->colorOverLifetime = gradient;
                break;
            case AuraEffectType::Fire:
                break;
        }
    }
}

void AuraEffect::RemapReferences(const platform::CloneMap& map) {
    // Iterates by reference because the pointers in the list itself are replaced.
    for (AuraEffectData& data : auraEffectParticles) map.RemapInPlace(data.particle);
}

}  // namespace kro::BackPack
