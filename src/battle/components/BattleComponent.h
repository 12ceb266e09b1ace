// BattleComponent<Derived> - the common base of the battle's components: the
// owner slot of the component interface and the copy that a template copy
// makes of every component.
//
// A component's references into its own template (colliders, renderers,
// placement nodes, listeners) are redirected to the copy by the component's
// RemapReferences; references to assets stay. Components are plain records:
// public fields, no behaviour of their own. A copy starts without an owner.
#pragma once

#include <memory>

#include "framework/ecs/IComponent.h"
#include "platform/core/CloneMap.h"

namespace kro::Battle {

// Keeps the owner of the component interface.
class OwnedComponent : public Tessel::IComponent {
public:
    OwnedComponent() = default;
    OwnedComponent(const OwnedComponent& /*other*/) : Tessel::IComponent() {}
    OwnedComponent& operator=(const OwnedComponent&) = delete;

    [[nodiscard]] Tessel::Entity* GetOwner() const override { return owner; }
    void SetOwner(Tessel::Entity* entity) override { owner = entity; }

private:
    Tessel::Entity* owner = nullptr;
};

// Gives a concrete component its copy. Base is OwnedComponent or an abstract
// component class derived from it (ACharacterComponent).
template <class Derived, class Base = OwnedComponent>
class BattleComponent : public Base {
public:
    [[nodiscard]] std::unique_ptr<Tessel::IComponent> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace kro::Battle
