// PhysicsLink - a component's registration with its scene's physics world.
// Engine-internal. A copied component is registered nowhere, so copying
// yields an empty link.
#pragma once

namespace platform {
class PhysicsWorld;
}

namespace platform::physics_detail {

struct BodyState;
struct ColliderState;
class WorldImpl;

template <class State>
struct Link {
    PhysicsWorld* world = nullptr;
    State* state = nullptr;

    Link() = default;
    Link(const Link& /*other*/) noexcept {}
    Link& operator=(const Link&) = delete;
    ~Link() = default;
};

}  // namespace platform::physics_detail
