/*
 * Ties the navigation of a scene to its implementation object: the frame step, queries and debug
 * shapes are all forwarded to the NavWorldImpl that each NavWorld owns.
 */
#include "platform/navigation/NavWorld.h"

#include "platform/core/Engine.h"
#include "platform/navigation/detail/NavWorldImpl.h"

namespace platform {

NavWorld::NavWorld(Scene& scene)
    : SceneService(scene), impl(std::make_unique<navigation_detail::NavWorldImpl>()) {}

// Defined here because unique_ptr needs the complete NavWorldImpl to delete it, and the header
// only declares that type.
NavWorld::~NavWorld() = default;

NavWorld* NavWorld::Current() {
    Scene* scene = Engine::CurrentScene();
    return scene != nullptr ? &scene->Service<NavWorld>() : nullptr;
}

void NavWorld::OnFrame(float deltaTime) {
    impl->Update(deltaTime);
}

bool NavWorld::HasMesh() const {
    return impl->HasMesh();
}

NavHit NavWorld::NearestPoint(const Vec3& source, float maxDistance, int areaMask) const {
    return impl->NearestPoint(source, maxDistance, areaMask);
}

void NavWorld::CollectDebugShapes(std::vector<DebugTriangle>& triangles,
                                  std::vector<DebugLine>& outlines) const {
    impl->CollectDebugShapes(triangles, outlines);
}

}  // namespace platform
