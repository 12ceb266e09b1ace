// HitpointComponent - hit points of anything damageable (player, enemies,
// barrels), its invincibility window and its floating bar.
//
// Attacks land only through `damageRecieveCollider`; its listener's owner is
// set to the entity on spawn. currentHP stays within 0 ... maxHP; a character
// is alive while currentHP > 0. HitpointSystem owns every change.
#pragma once

#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"

namespace platform {
class Collider;
class Renderer;
}  // namespace platform

namespace kro::Battle {

class ColliderTriggerListener;
class CommonBar;

class HitpointComponent
    : public Tessel::Component<HitpointComponent, Tessel::ComponentTypeId::HitpointComponent> {
public:
    platform::Renderer* characterRenderer = nullptr;  // receives flash, heal and invincibility overlays
    platform::Collider* damageRecieveCollider = nullptr;
    ColliderTriggerListener* damageRecieveListener = nullptr;
    int currentHP = 0;
    int maxHP = 0;
    float damageApplyInterval = 0.5F;  // seconds of invincibility after an applied hit; <= 0: none
    float damageApplyCounter = 0.0F;   // seconds since the last applied hit
    // Whether the hit-point system applied the last damage batch that named this character (false when
    // the hit was ignored: dead already, or inside the window). Listeners after it in the same batch read it.
    bool lastHitApplied = false;
    bool showHPGauge = false;
    CommonBar* hpBar = nullptr;  // the floating bar while it has one (scene UI, not copied)

    [[nodiscard]] bool InsideWindow() const noexcept {
        return damageApplyInterval > 0 && damageApplyCounter < damageApplyInterval;
    }

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(characterRenderer);
        map.RemapInPlace(damageRecieveCollider);
        map.RemapInPlace(damageRecieveListener);
        hpBar = nullptr;
    }
};

}  // namespace kro::Battle
