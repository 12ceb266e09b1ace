/*
 * Runs a navigation-mesh build from start to end and manages the mesh's ownership in the scene's
 * NavWorld. Build checks the settings, collects collider triangles, clips their bounds to the
 * volume, has the mesh data made and installs it last, so each earlier failure returns before the
 * world is touched. Clear and OnDetach remove this surface's mesh through FindService and do
 * nothing when the scene has no NavWorld.
 */
#include "platform/navigation/NavSurface.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavWorld.h"
#include "platform/navigation/detail/MeshBuilder.h"
#include "platform/navigation/detail/NavGeometry.h"
#include "platform/navigation/detail/NavWorldImpl.h"

namespace platform {
namespace {

bool Positive(float v) {
    return std::isfinite(v) && v > 0.0F;
}

// The world-space box around the surface's volume.
void VolumeBounds(const SceneObject& object, const Vec3& center, const Vec3& size, Vec3& min, Vec3& max) {
    const Mat4 world = object.GetTransform().LocalToWorldMatrix();
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the side on x, y and z, so 0 to 7 visit all eight
        // corners; i = 5 gives (+0.5, -0.5, +0.5).
        const Vec3 sign((i & 1) != 0 ? 0.5F : -0.5F, (i & 2) != 0 ? 0.5F : -0.5F,
                        (i & 4) != 0 ? 0.5F : -0.5F);
        const Vec3 corner = Vec3(world * Vec4(center + sign * size, 1.0F));
        // The first corner seeds both bounds, so whatever the caller's vectors held before does
        // not matter. Taking all eight corners keeps the box right when the object is rotated.
        min = i == 0 ? corner : glm::min(min, corner);
        max = i == 0 ? corner : glm::max(max, corner);
    }
}

}  // namespace

bool NavSurface::Build() {
    const std::string who = "NavSurface on '" + Object().name + "': ";
    Scene* scene = Object().GetScene();
    if (scene == nullptr) {
        Log::Error(who + "it is not in a scene; nothing was built");
        return false;
    }
    // The cell sizes are divisors later in the build, so zero must not get through. A climb of
    // zero is allowed and means no steps.
    if (!Positive(agentRadius) || !Positive(agentHeight) || !Positive(cellSize) || !Positive(cellHeight) ||
        !std::isfinite(agentClimb) || agentClimb < 0.0F || !std::isfinite(agentSlope)) {
        Log::Error(who + "agent radius, agent height and cell sizes must be positive; nothing was built");
        return false;
    }
    navigation_detail::NavGeometry geometry;
    navigation_detail::CollectGeometry(Object(), walkableLayers, geometry);
    if (geometry.Empty()) {
        Log::Error(who + "there is no enabled solid collider under it; nothing was built");
        return false;
    }
    navigation_detail::MeshSettings settings;
    settings.cellSize = cellSize;
    settings.cellHeight = cellHeight;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentClimb = agentClimb;
    settings.agentSlope = agentSlope;
    settings.boundsMin = geometry.min;
    settings.boundsMax = geometry.max;
    if (size != Vec3(0, 0, 0)) {
        Vec3 low;
        Vec3 high;
        VolumeBounds(Object(), center, size, low, high);
        // The build box is the overlap of geometry and volume. Geometry from -10 to 10 on x with a
        // volume from -2 to 2 leaves a span of 4; a volume from 20 to 24 leaves 10 - 20 = -10,
        // which the span check refuses.
        settings.boundsMin = glm::max(settings.boundsMin, low);
        settings.boundsMax = glm::min(settings.boundsMax, high);
    }
    // Taken before the headroom is added, so that a missing overlap in height still shows as a
    // negative y and builtSize holds the bounds without headroom.
    const Vec3 span = settings.boundsMax - settings.boundsMin;
    // Room above the highest floor for an agent to stand.
    settings.boundsMax.y += agentHeight;
    // A single flat floor has a y span of 0 and is valid. Writing the test as a negation also
    // refuses NaN spans.
    if (!(span.x > 0.0F && span.y >= 0.0F && span.z > 0.0F)) {
        Log::Error(who + "its volume holds none of the collider geometry; nothing was built");
        return false;
    }
    navigation_detail::MeshData data;
    std::string error;
    if (!navigation_detail::BuildMeshData(geometry, settings, data, error)) {
        Log::Error(who + error + "; nothing was built");
        return false;
    }
    if (!scene->Service<NavWorld>().Impl().Install(*this, data, agentRadius)) {
        Log::Error(who + "the navigation mesh could not be set up; nothing was built");
        return false;
    }
    // Set only after a successful install, so a failed build keeps the size that belongs to the
    // earlier mesh.
    builtSize = span;
    return true;
}

void NavSurface::Clear() {
    if (Scene* scene = Object().GetScene()) {
        if (auto* world = scene->FindService<NavWorld>()) world->Impl().Remove(*this);
    }
}

bool NavSurface::HasMesh() const {
    const Scene* scene = Object().GetScene();
    NavWorld* world = scene != nullptr ? scene->FindService<NavWorld>() : nullptr;
    return world != nullptr && world->Impl().Owns(*this);
}

Vec3 NavSurface::VolumeSize() const {
    return size != Vec3(0, 0, 0) ? size : builtSize;
}

void NavSurface::OnDetach(Scene& scene) {
    if (auto* world = scene.FindService<NavWorld>()) world->Impl().Remove(*this);
}

}  // namespace platform
