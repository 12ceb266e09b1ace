/*
 * SetCamera stores the camera and its transform in the follower, and OnUpdate moves that transform
 * by the result of NextPosition. Followers without a bound camera are skipped.
 */
#include "battle/systems/CameraSystem.h"

#include <algorithm>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/Groups.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace kro::Battle {

void CameraSystem::SetupEvents() {
    gameEvent->onSetCamera.Append(
        [this](CameraFollowerComponent& follower, platform::Camera& camera) { SetCamera(follower, camera); });
}

void CameraSystem::SetCamera(CameraFollowerComponent& follower, platform::Camera& camera) {
    follower.followCamera = &camera;
    follower.followCameraTransform = &camera.GetTransform();
}

platform::Vec3 CameraSystem::NextPosition(const platform::Vec3& current, const platform::Vec3& followed,
                                          float moveSpeedPower, float deltaTime) {
    // The target takes its height from the camera, so the blend leaves the height unchanged. With
    // the camera at height 10 and the player at (2, 0, 8), the shift is -5 along z and the target
    // is (2, 10, 3).
    const platform::Vec3 target = platform::Vec3{followed.x, current.y, followed.z} +
                                  platform::kForward * (current.y * kForwardOffsetFactor);
    // Power 5 and a frame of 0.02 s cover 0.1 of the remaining way; without the clamp a long frame
    // would overshoot the target.
    const float t = std::clamp(moveSpeedPower * deltaTime, 0.0F, 1.0F);
    return current + (target - current) * t;
}

void CameraSystem::OnUpdate(float deltaTime) {
    const float power = Resources().cameraMoveSpeedPower;
    entityManager->Foreach<CameraFollowerGroup>(
        [power](CameraFollowerGroup& group, float dt) {
            CameraFollowerComponent* follower = group.data1;
            if (follower == nullptr || follower->followCamera == nullptr || follower->owner() == nullptr) {
                return;
            }
            platform::Transform& camera = *follower->followCameraTransform;
            camera.SetPosition(
                NextPosition(camera.Position(), follower->owner()->transform->Position(), power, dt));
        },
        deltaTime);
}

}  // namespace kro::Battle
