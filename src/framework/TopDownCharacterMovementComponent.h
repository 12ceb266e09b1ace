// TopDownCharacterMovementComponent - the framework's top-down mover: an input
// direction, a speed, and a fan of short casts ahead that stop the character
// at walls. Lengths in world units, speeds per second, angles as noted.
// castRotations is filled by TopDownCharacterGroup when the entity registers.
#pragma once

#include <vector>

#include "framework/IComponent.h"
#include "platform/core/Math.h"

namespace Tessel {

class TopDownCharacterMovementComponent
    : public Component<TopDownCharacterMovementComponent,
                       ComponentTypeId::TopDownCharacterMovementComponent> {
public:
    platform::Transform* graphicRoot = nullptr;  // turned toward the input
    float speed = 0;
    float rotationSpeed = 6.28F;  // radians per second
    platform::Vec3 movementInput{0, 0, 0};
    bool moveThroughWall = false;
    float distanceFromAvoidanceLayer = 1;
    int avoidLayerMask = 0;
    float castExtraRange = 1;
    int castRayNumbers = 1;
    float castAngle = 10;  // degrees between neighbouring casts
    std::vector<platform::Quat> castRotations;

    // castRayNumbers turns about the vertical axis, a fan of castAngle steps centred on straight ahead.
    void FillCastRotations();
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Tessel
