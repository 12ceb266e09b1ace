// CameraSystem - keeps the main camera following the player at a fixed
// height and tilt. An effect system: the camera still follows after the
// floor has ended.
//
// The camera is bound once (onSetCamera, before the first frame). Each frame
// it blends toward a point over the player, shifted along world forward by
// its height times kForwardOffsetFactor; its rotation is never touched. The
// factor goes with the tilt the scene gives the camera (kCameraTiltDegrees
// below the horizon, looking toward +z): -1 / tan(60 degrees) would centre the
// player; -0.5 puts him a little below the centre, leaving the upper half of
// the screen for the floor ahead and the top bar, and the lower part free for
// the thumb and the stick.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
}  // namespace platform

namespace kro::Battle {

class CameraFollowerComponent;

class CameraSystem : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr float kCameraTiltDegrees = 60.0F;
    static constexpr float kForwardOffsetFactor = -0.5F;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void SetCamera(CameraFollowerComponent& follower, platform::Camera& camera);

    // Where the camera moves this frame: from `current` toward the point over
    // `followed`, by cameraMoveSpeedPower * deltaTime of the way (at most all).
    [[nodiscard]] static platform::Vec3 NextPosition(const platform::Vec3& current,
                                                     const platform::Vec3& followed, float moveSpeedPower,
                                                     float deltaTime);
};

}  // namespace kro::Battle
