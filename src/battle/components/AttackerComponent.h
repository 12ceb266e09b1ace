// AttackerComponent - anything that deals damage by touch: enemy bodies and
// attack colliders, bullets, explosions, thrown objects.
//
// Trigger contacts during the frame collect this frame's targets (each at most
// once); BodyAttackSystem applies them in one batch per frame with one
// critical roll, then empties the list.
#pragma once

#include <vector>

#include "data/master/AttackStatus.h"
#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"

namespace platform {
class Collider;
}  // namespace platform

namespace kro::Battle {

class ColliderTriggerListener;
class HitpointComponent;

class AttackerComponent
    : public Tessel::Component<AttackerComponent, Tessel::ComponentTypeId::AttackerComponent> {
public:
    AttackerComponent() { targetHitPointComponent.reserve(kTargetCapacity); }
    AttackerComponent(const AttackerComponent& other)
        : Component(other),
          attackStatus(other.attackStatus),
          attackCollider(other.attackCollider),
          listener(other.listener) {
        targetHitPointComponent.reserve(kTargetCapacity);
    }
    AttackerComponent& operator=(const AttackerComponent&) = delete;

    kro::Common::AttackStatus attackStatus;
    platform::Collider* attackCollider = nullptr;             // trigger that deals the damage
    ColliderTriggerListener* listener = nullptr;              // listener on that collider
    bool isAttackOnFrame = false;                             // a target was touched this frame
    std::vector<HitpointComponent*> targetHitPointComponent;  // this frame's targets

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(attackCollider);
        map.RemapInPlace(listener);
    }

private:
    // An explosion rarely touches more characters in one frame; beyond this the list grows once.
    static constexpr std::size_t kTargetCapacity = 32;
};

}  // namespace kro::Battle
