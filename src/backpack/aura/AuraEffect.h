// AuraEffect - the glowing particle aura of a weapon of tier 2 and above:
// glow and particle emitters coloured by tier, and fire emitters kept in
// their own colours that only burn from tier 4 on.
//
// A behaviour on the root of the aura template (GameStat::auraEffectPrefab);
// WeaponAuraSystem instantiates one per target renderer of a weapon. The
// emitters are parts of the aura's own tree (remapped on copies).
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class Gradient;
class ParticleEmitter;
struct Rgba;
}  // namespace platform

namespace kro::BackPack {

enum class AuraEffectType : int { Glow = 0, Particle = 1, Fire = 2 };

struct AuraEffectData {
    AuraEffectType type = AuraEffectType::Glow;
    platform::ParticleEmitter* particle = nullptr;
};

class AuraEffect : public platform::ClonedComponent<AuraEffect, platform::Behaviour> {
public:
    static constexpr int kFireFromTier = 4;

    std::vector<AuraEffectData> auraEffectParticles;

    // Shows glow and particles when activate; fire only when activate and the tier burns.
    void SetActive(bool activate, int tier);
    // Glow takes the start colour, particles the colour over lifetime; fire keeps its own.
    void SetColor(const platform::Rgba& color, const platform::Gradient& gradient);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
