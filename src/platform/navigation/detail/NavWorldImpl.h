// NavWorldImpl - the inside of NavWorld: the Detour mesh, its query object,
// the crowd, and the registered agents. Engine-internal.
#pragma once

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavHit.h"
#include "platform/navigation/detail/MeshBuilder.h"
#include "platform/navigation/fwd.h"
#include "platform/physics/DebugShapes.h"

namespace platform::navigation_detail {

struct AgentState {
    NavAgent* agent = nullptr;
    int index = -1;         // crowd slot, -1 while not in the crowd
    Vec3 written{0, 0, 0};  // position last written to the transform
    dtPolyRef destinationRef = 0;
    bool hasDestination = false;
    bool stopped = false;  // arrived within its stopping distance
    bool paramsStale = false;
    bool refusedLogged = false;
    // Heading on at its last planned velocity through this step; the path it keeps meanwhile.
    bool holding = false;
    bool heldPartial = false;
    Vec3 heldTarget{0, 0, 0};
    Vec3 heldPosition{0, 0, 0};
    std::vector<dtPolyRef> heldPath;  // room reserved once
};

struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

class NavWorldImpl {
public:
    NavWorldImpl();
    ~NavWorldImpl();
    NavWorldImpl(const NavWorldImpl&) = delete;
    NavWorldImpl& operator=(const NavWorldImpl&) = delete;

    bool Install(const NavSurface& surface, MeshData& data, float agentRadius);
    void Remove(const NavSurface& surface);
    [[nodiscard]] bool HasMesh() const noexcept { return mesh != nullptr; }
    [[nodiscard]] bool Owns(const NavSurface& surface) const noexcept { return mesh && owner == &surface; }
    [[nodiscard]] NavHit NearestPoint(const Vec3& source, float maxDistance, int areaMask) const;

    void AddAgent(NavAgent& agent, NavWorld& world);
    void RemoveAgent(NavAgent& agent);
    // Joins or leaves the crowd after the agent was enabled, disabled, activated or deactivated.
    void Refresh(AgentState& state);
    bool SetDestination(AgentState& state, const Vec3& target);
    [[nodiscard]] Vec3 Velocity(const AgentState& state) const;
    [[nodiscard]] bool OnMesh(const AgentState& state) const;
    bool Warp(AgentState& state, const Vec3& position);

    void Update(float dt);
    void CollectDebugShapes(std::vector<DebugTriangle>& triangles, std::vector<DebugLine>& outlines) const;

private:
    [[nodiscard]] static bool Wants(const AgentState& state);
    void Join(AgentState& state);
    void Leave(AgentState& state);
    bool Place(AgentState& state, const Vec3& near);
    [[nodiscard]] static std::unique_ptr<dtCrowd, CrowdDeleter> MakeCrowd(int room, float radius,
                                                                          dtNavMesh& navMesh);
    // Moves the crowd into one with twice the room (up to NavWorld::kMaxAgents), its agents
    // walking on as they were; false when it is as large as it may be.
    bool Grow();
    static void MoveAgent(const dtCrowdAgent& from, dtCrowdAgent& to);
    // Picks the agent's steering for the coming frame from what the crowd saw in the last one;
    // ResumePlan undoes, after the crowd's step, what a held plan changed.
    void PlanSteering(AgentState& state);
    void ResumePlan(AgentState& state);
    void FollowOutsideMove(AgentState& state);
    void WriteBack(AgentState& state, float dt);
    [[nodiscard]] static dtCrowdAgentParams ParamsOf(AgentState& state);
    bool FindNearest(const Vec3& near, const Vec3& halfExtents, dtPolyRef& ref, Vec3& point) const;

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    dtQueryFilter everywhere;
    float crowdRadius = 0.25F;  // sizes the crowd's neighbour grid
    Vec3 meshMin{0, 0, 0};
    Vec3 meshMax{0, 0, 0};
    const NavSurface* owner = nullptr;
    std::vector<std::unique_ptr<AgentState>> agents;
    unsigned steppedFrames = 0;  // picks who plans and whose path is straightened this frame
};

}  // namespace platform::navigation_detail
