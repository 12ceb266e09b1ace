// ObjectComponent - anything attached to a scene object: behaviours,
// colliders, rigid bodies, renderers, UI widgets, navigation agents.
//
// The owning SceneObject holds components by unique_ptr; a component never
// outlives its object. Components take part in template copies: Clone() makes
// an independent copy (runtime registrations are not copied), and
// RemapReferences() redirects pointers into the template to the copy.
// The engine calls the attach/detach/activation hooks; game code does not.
#pragma once

#include <memory>

#include "platform/core/fwd.h"

namespace platform {

class ObjectComponent {
public:
    ObjectComponent() = default;
    ObjectComponent(const ObjectComponent&) {}  // a copy belongs to no object until it is attached
    ObjectComponent& operator=(const ObjectComponent&) = delete;
    virtual ~ObjectComponent() = default;

    [[nodiscard]] SceneObject& Object() const { return *owner; }
    [[nodiscard]] SceneObject* ObjectOrNull() const noexcept { return owner; }
    [[nodiscard]] Transform& GetTransform() const;

    [[nodiscard]] virtual std::unique_ptr<ObjectComponent> Clone() const = 0;
    // Called right after Clone() with its result, before any remap: a component
    // that owns parts other components may point at (an entity holder's data
    // records) adds each original part and its copy to the map.
    virtual void RecordClonedParts(const ObjectComponent& /*copy*/, CloneMap& /*map*/) const {}
    virtual void RemapReferences(const CloneMap& /*map*/) {}

protected:
    friend class SceneObject;
    friend struct TreeCloner;
    // Called when the component's object joins a scene (or the component is added to one already in a scene).
    virtual void OnAttach(Scene& /*scene*/) {}
    // Called before the component leaves its scene: object destroyed, component removed.
    virtual void OnDetach(Scene& /*scene*/) {}
    // Called when the object's active-in-hierarchy state changes while in a scene (and once after attach).
    virtual void OnActiveChanged(bool /*activeInHierarchy*/) {}

private:
    SceneObject* owner = nullptr;
};

// Gives a component class its Clone() through its copy constructor.
template <class Derived, class Base = ObjectComponent>
class ClonedComponent : public Base {
public:
    using Base::Base;
    [[nodiscard]] std::unique_ptr<ObjectComponent> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
