// ServiceListing - a component's place in a list kept by a per-scene service
// (cameras and renderers in the render world, clip players in the animation
// service): listed exactly while its object is active in a scene.
//
// The component forwards its OnAttach / OnDetach / OnActiveChanged here. A
// copied listing starts unlisted: registrations belong to the original.
#pragma once

#include "platform/core/Scene.h"

namespace platform {

template <class TService>
class ServiceListing {
public:
    ServiceListing() = default;
    ServiceListing(const ServiceListing&) {}
    ServiceListing& operator=(const ServiceListing&) = delete;

    [[nodiscard]] bool Listed() const noexcept { return listed; }
    [[nodiscard]] Scene* GetScene() const noexcept { return scene; }

    void Attach(Scene& owner) noexcept { scene = &owner; }

    template <class TComponent>
    void Detach(Scene& owner, TComponent& component) {
        if (listed) owner.Service<TService>().Remove(component);
        listed = false;
        scene = nullptr;
    }

    // Joins or leaves the service's list; true when the component has just joined it.
    template <class TComponent>
    bool ActiveChanged(bool activeInHierarchy, TComponent& component) {
        if (scene == nullptr || activeInHierarchy == listed) return false;
        listed = activeInHierarchy;
        if (listed) {
            scene->Service<TService>().Add(component);
        } else {
            scene->Service<TService>().Remove(component);
        }
        return listed;
    }

private:
    Scene* scene = nullptr;
    bool listed = false;
};

}  // namespace platform
