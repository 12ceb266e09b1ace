/*
 * Moves the carry case to the hero's hand when the clip event fires, and points the copied
 * references at a clone's own objects.
 */
#include "title/StickManAnimation.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace kro::Title {

void StickManAnimation::GetCarryCase() {
    if (carryCaseHandlePoint != nullptr && carryPoint != nullptr) carryCaseHandlePoint->SetParent(carryPoint);
    if (carryCaseRigidbody != nullptr) carryCaseRigidbody->SetKinematic(false);
}

// Returns false for any other event name, so the caller can tell it was not handled here.
bool StickManAnimation::OnClipEvent(std::string_view functionName) {
    if (functionName != "GetCarryCase") return false;
    GetCarryCase();
    return true;
}

void StickManAnimation::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(carryCaseHandlePoint);
    map.RemapInPlace(carryPoint);
    map.RemapInPlace(carryCaseRigidbody);
}

}  // namespace kro::Title
