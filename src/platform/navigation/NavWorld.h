// NavWorld - the navigation of one scene: its navigation mesh and the crowd
// of its NavAgents. A SceneService (scene.Service<NavWorld>()); surfaces and
// agents create it when they join a scene. OnFrame steps the crowd with the
// frame time and writes the agents' positions to their transforms.
//
// One mesh at a time: the last successful NavSurface::Build() installs it;
// agents joined before it exist are placed when it arrives, and are placed
// again on the new mesh after a rebuild. The crowd makes room as agents join,
// its agents walking on, and holds at most kMaxAgents; more are refused with
// a log line.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneService.h"
#include "platform/navigation/NavHit.h"
#include "platform/navigation/fwd.h"
#include "platform/physics/DebugShapes.h"

namespace platform::navigation_detail {
class NavWorldImpl;
}

namespace platform {

class NavWorld : public SceneService {
public:
    // Room for the largest crowd a floor may hold at once, with headroom for the drop-ins on their way.
    static constexpr int kMaxAgents = 1280;
    // The crowd's first room; it doubles (up to kMaxAgents) whenever an agent finds it full.
    static constexpr int kFirstRoom = 64;

    explicit NavWorld(Scene& scene);
    ~NavWorld() override;

    // The navigation of the engine's current scene (created on demand), nullptr without an engine.
    [[nodiscard]] static NavWorld* Current();

    void OnFrame(float deltaTime) override;

    [[nodiscard]] bool HasMesh() const;
    [[nodiscard]] NavHit NearestPoint(const Vec3& source, float maxDistance, int areaMask = kAllAreas) const;

    // The mesh's polygons as triangles (walkable green) and their outlines, appended to out.
    void CollectDebugShapes(std::vector<DebugTriangle>& triangles, std::vector<DebugLine>& outlines) const;

private:
    friend class NavAgent;
    friend class NavSurface;
    [[nodiscard]] navigation_detail::NavWorldImpl& Impl() noexcept { return *impl; }

    std::unique_ptr<navigation_detail::NavWorldImpl> impl;
};

}  // namespace platform
