// CameraFollowerComponent - an entity the main camera follows. The camera is
// bound once, before the first frame (GameRuleSystem raises onSetCamera);
// until then the follower is skipped.
#pragma once

#include "framework/IComponent.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace kro::Battle {

class CameraFollowerComponent
    : public Tessel::Component<CameraFollowerComponent, Tessel::ComponentTypeId::CameraFollowerComponent> {
public:
    platform::Camera* followCamera = nullptr;
    platform::Transform* followCameraTransform = nullptr;
};

}  // namespace kro::Battle
