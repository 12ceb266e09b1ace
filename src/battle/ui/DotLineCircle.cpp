/*
 * Writes the circle's radius and its object's current position to the renderer each frame, so
 * moving the object or changing the range needs no further call.
 */
#include "battle/ui/DotLineCircle.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace kro::Battle {

void DotLineCircle::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(circleRenderer);
}

void DotLineCircle::OnFrame(float /*deltaTime*/) {
    if (circleRenderer == nullptr) {
        return;
    }
    const platform::Vec3 centre = GetTransform().Position();
    // Fetched first so that the two writes below are added to the properties already set.
    circleRenderer->GetPropertyBlock(block);
    block.SetFloat(PROPID_RANGE, range);
    block.SetVector(PROPID_CENTERPOSITION, platform::Vec4(centre, 0.0F));
    circleRenderer->SetPropertyBlock(block);
}

}  // namespace kro::Battle
