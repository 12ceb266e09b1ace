// DropItemComponent - a pickup lying on the floor (money, experience orb,
// gem, special item). What it grants is its own AItemGetFunc.
#pragma once

#include "data/common/Union.h"
#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"

namespace platform {
class Renderer;
class SceneObject;
class SphereCollider;
}  // namespace platform

namespace kro::Battle {

class AItemGetFunc;
class ColliderTriggerListener;

class DropItemComponent
    : public Tessel::Component<DropItemComponent, Tessel::ComponentTypeId::DropItemComponent> {
public:
    enum class State { Idle = 0, Get = 1 };

    State state = State::Idle;
    platform::SceneObject* rendererRoot = nullptr;  // child holding the visuals; bobbing moves it
    platform::Renderer* renderer = nullptr;
    platform::SphereCollider* collider = nullptr;
    ColliderTriggerListener* listener = nullptr;
    bool isFloat = false;
    Tessel::Common::Union<AItemGetFunc> itemGetAttribute;

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(rendererRoot);
        map.RemapInPlace(renderer);
        map.RemapInPlace(collider);
        map.RemapInPlace(listener);
    }
};

}  // namespace kro::Battle
