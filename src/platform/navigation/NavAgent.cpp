/*
 * Keeps an agent's settings and passes its requests on to the crowd of the scene's NavWorld.
 * OnAttach registers the agent there and OnDetach removes it. While state is null, the queries and
 * requests answer false or a zero vector and the setters only store their value. The float
 * settings share one path through SetPositive, which checks them and marks the state's parameters
 * stale, whereas SetEnabled and activity changes call Refresh at once.
 */
#include "platform/navigation/NavAgent.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavWorld.h"
#include "platform/navigation/detail/NavWorldImpl.h"

namespace platform {

// world and state are left out and so stay null: a copy belongs to no crowd until its own OnAttach
// runs.
NavAgent::NavAgent(const NavAgent& other)
    : ClonedComponent(other),
      updateRotation(other.updateRotation),
      enabled(other.enabled),
      speed(other.speed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      angularSpeed(other.angularSpeed),
      radius(other.radius),
      height(other.height),
      destination(other.destination) {}

void NavAgent::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (state != nullptr) world->Impl().Refresh(*state);
}

void NavAgent::SetPositive(float& field, float value, const char* what, bool allowZero) {
    // The finite test has to be there for NaN, which compares false with everything and would pass
    // both range tests. Zero passes only with allowZero, so radius and height must be above it.
    if (!std::isfinite(value) || value < 0.0F || (!allowZero && value == 0.0F)) {
        Log::Error("NavAgent on '" + Object().name + "': the " + what + " must be " +
                   (allowZero ? "0 or more" : "positive") + "; it stays " + std::to_string(field));
        return;
    }
    // Game code sets the speed every frame while chasing; an unchanged value costs nothing.
    if (field == value) return;
    field = value;
    SettingsChanged();
}

void NavAgent::SetSpeed(float value) {
    SetPositive(speed, value, "speed", true);
}
void NavAgent::SetAcceleration(float value) {
    SetPositive(acceleration, value, "acceleration", true);
}
void NavAgent::SetStoppingDistance(float value) {
    SetPositive(stoppingDistance, value, "stopping distance", true);
}
void NavAgent::SetAngularSpeed(float value) {
    SetPositive(angularSpeed, value, "angular speed", true);
}
void NavAgent::SetRadius(float value) {
    SetPositive(radius, value, "radius", false);
}
void NavAgent::SetHeight(float value) {
    SetPositive(height, value, "height", false);
}

void NavAgent::SettingsChanged() {
    if (state != nullptr) state->paramsStale = true;
}

bool NavAgent::SetDestination(const Vec3& target) {
    return state != nullptr && world->Impl().SetDestination(*state, target);
}

Vec3 NavAgent::Velocity() const {
    return state != nullptr ? world->Impl().Velocity(*state) : Vec3(0, 0, 0);
}

bool NavAgent::IsOnNavMesh() const {
    return state != nullptr && world->Impl().OnMesh(*state);
}

bool NavAgent::Warp(const Vec3& position) {
    return state != nullptr && world->Impl().Warp(*state, position);
}

void NavAgent::OnAttach(Scene& scene) {
    auto& navigation = scene.Service<NavWorld>();
    navigation.Impl().AddAgent(*this, navigation);
}

void NavAgent::OnDetach(Scene& /*scene*/) {
    // Tests world, not state, so removal depends only on the agent having been registered.
    if (world != nullptr) world->Impl().RemoveAgent(*this);
}

void NavAgent::OnActiveChanged(bool /*activeInHierarchy*/) {
    if (state != nullptr) world->Impl().Refresh(*state);
}

}  // namespace platform
