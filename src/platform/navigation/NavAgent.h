// NavAgent - walks its object over the scene's navigation mesh.
//
// While enabled and active the agent is part of its scene's NavWorld crowd:
// placed on the mesh where its object stands, it walks towards its
// destination at up to speed (units per second) with the given acceleration,
// steers around other agents, stops within stoppingDistance and moves its
// object's transform every frame (turning it towards its motion at
// angularSpeed degrees per second when updateRotation is set). Moving the
// transform from outside (physics, game code) moves the agent along. A
// disabled agent stops at once and forgets its path. Settings may change at
// any time; they apply from the next frame. Main thread only.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"
#include "platform/navigation/fwd.h"

namespace platform::navigation_detail {
struct AgentState;
class NavWorldImpl;
}  // namespace platform::navigation_detail

namespace platform {

class NavAgent : public ClonedComponent<NavAgent> {
public:
    NavAgent() = default;
    NavAgent(const NavAgent& other);
    NavAgent& operator=(const NavAgent&) = delete;
    ~NavAgent() override = default;

    [[nodiscard]] bool IsEnabled() const noexcept { return enabled; }
    void SetEnabled(bool value);

    [[nodiscard]] float Speed() const noexcept { return speed; }
    void SetSpeed(float value);
    [[nodiscard]] float Acceleration() const noexcept { return acceleration; }
    void SetAcceleration(float value);
    [[nodiscard]] float StoppingDistance() const noexcept { return stoppingDistance; }
    void SetStoppingDistance(float value);
    [[nodiscard]] float AngularSpeed() const noexcept { return angularSpeed; }
    void SetAngularSpeed(float value);
    [[nodiscard]] float Radius() const noexcept { return radius; }
    void SetRadius(float value);
    [[nodiscard]] float Height() const noexcept { return height; }
    void SetHeight(float value);
    bool updateRotation = true;

    // Asks for a path to the mesh point nearest target; false when the agent is not on the
    // mesh or no mesh point lies near target.
    bool SetDestination(const Vec3& target);
    // The point the agent heads for (the requested point moved onto the mesh).
    [[nodiscard]] const Vec3& Destination() const noexcept { return destination; }
    [[nodiscard]] Vec3 Velocity() const;
    [[nodiscard]] bool IsOnNavMesh() const;
    // Puts the agent (and its object) at the mesh point nearest position, without a path.
    bool Warp(const Vec3& position);

protected:
    void OnAttach(Scene& scene) override;
    void OnDetach(Scene& scene) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    friend class navigation_detail::NavWorldImpl;
    void SetPositive(float& field, float value, const char* what, bool allowZero);
    void SettingsChanged();

    bool enabled = true;
    float speed = 3.5F;
    float acceleration = 8.0F;
    float stoppingDistance = 0.0F;
    float angularSpeed = 120.0F;
    float radius = 0.5F;
    float height = 2.0F;
    Vec3 destination{0, 0, 0};
    NavWorld* world = nullptr;  // registration; never copied
    navigation_detail::AgentState* state = nullptr;
};

}  // namespace platform
