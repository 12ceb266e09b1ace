#include "platform/navigation/detail/NavWorldImpl.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavWorld.h"

namespace platform::navigation_detail {
namespace {

constexpr int kQueryNodes = 2048;
constexpr size_t kCorridorPolys = 256;     // the longest path a crowd agent keeps
constexpr std::ptrdiff_t kPathHead = 4;    // polygons a step may cross along its path
constexpr float kFollowTolerance = 1e-3F;  // horizontal moves by others smaller than this are rounding
constexpr float kJumpDistance = 2.0F;      // moves by others farther than this place the agent anew
constexpr float kFirstReach = 2.0F;        // nearest-point searches start this wide and widen fourfold
constexpr float kNarrowReach = 0.5F;       // agents' nearest-polygon searches look this far first
constexpr float kTurningSpeed = 0.1F;      // below this an agent keeps its facing
// An agent facing its motion within about a twentieth of a degree (the tangent) keeps its facing:
// walking straight, it need not turn by rounding errors every frame.
constexpr float kFacingTolerance = 1e-3F;
// The crowd sizes its neighbour grid from the largest agent radius: cells a few times an
// agent's reach keep each neighbour search to a handful of cells.
constexpr float kCrowdRadiusFactor = 1.5F;
// Neighbours and walls within this reach (in agent radii) shape an agent's steering. Two
// agents of one size touch at 2 radii; half a radius more leaves room to ease apart before
// they touch, while the search area (and the neighbour count it brings) stays small in a
// crowd: it grows with the square of the reach.
constexpr float kNeighbourReach = 2.5F;
// Between its plans an agent only needs the neighbours it may bump into before it plans
// again: touching at 2 radii, plus what two agents walking at each other close in meanwhile.
constexpr float kHeldReach = 2.25F;
// An agent plans its steering (the path's next corners, separation, avoidance) every
// kPlanTurns frames, in turns with the others; at 60 frames a second a plan every other frame
// turns it as smoothly to the eye and halves the crowd's largest costs.
constexpr unsigned kPlanTurns = 2;
// In a pack (this many neighbours or more) collisions with the others decide most of an
// agent's motion and there is little room to choose from: it plans every third frame, and
// avoidance tries fewer velocities, on one ring, on every other plan. Packs form where the
// crowd is dense, so this is where a large crowd spends its time.
constexpr int kPackNeighbours = 3;
constexpr unsigned kPackPlanTurns = 3;
constexpr unsigned kPackAvoidanceTurns = 2 * kPackPlanTurns;
constexpr unsigned char kRoomyAvoidance = 0;
constexpr unsigned char kPackAvoidance = 1;
// Odd: with an even number of directions the library leaves one velocity of its sampling
// pattern unwritten, and avoidance would read whatever the stack held.
constexpr int kRoomyAvoidanceDivs = 5;
constexpr int kPackAvoidanceDivs = 5;
static_assert(kRoomyAvoidanceDivs % 2 == 1 && kPackAvoidanceDivs % 2 == 1);
// Straightening a path by a ray along it is worth doing when the path has drifted, which
// takes many frames at walking speed: each agent does it every few frames, in turns (on
// frames it plans).
constexpr unsigned kVisibilityTurns = 4;
static_assert(kVisibilityTurns % kPlanTurns == 0);
// Avoidance is added by the agent's plan for the frame.
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
const Vec4 kWalkableColor{0.1F, 0.7F, 0.3F, 0.45F};
const Vec4 kEdgeColor{0.05F, 0.35F, 0.15F, 1.0F};
const Vec4 kBorderColor{0.9F, 0.2F, 0.1F, 1.0F};

const float* Ptr(const Vec3& v) {
    return &v.x;
}
float* Ptr(Vec3& v) {
    return &v.x;
}
Vec3 FromArray(const float* p) {
    return {p[0], p[1], p[2]};
}
// Vertex index of a Detour array of x, y, z triples.
Vec3 VertexAt(const float* vertices, size_t index) {
    return FromArray(vertices + index * 3);
}
bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Keeps, among the polygons a box query touches, the one whose closest point is nearest.
class NearestPolygon : public dtPolyQuery {
public:
    NearestPolygon(const dtNavMeshQuery& navQuery, const Vec3& from) : query(&navQuery), point(from) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            Vec3 closest;
            if (dtStatusFailed(query->closestPointOnPoly(refs[i], Ptr(point), Ptr(closest), nullptr)))
                continue;
            const float distance2 = dtVdistSqr(Ptr(closest), Ptr(point));
            if (distance2 < bestDistance2) {
                bestDistance2 = distance2;
                best = refs[i];
                bestPoint = closest;
            }
        }
    }

    dtPolyRef best = 0;
    Vec3 bestPoint{0, 0, 0};
    float bestDistance2 = std::numeric_limits<float>::max();

private:
    const dtNavMeshQuery* query;
    Vec3 point;
};

Vec3 PolygonNormal(const dtMeshTile& tile, const dtPoly& poly) {
    Vec3 normal(0, 0, 0);
    for (int i = 0; i < poly.vertCount; ++i) {
        const Vec3 a = VertexAt(tile.verts, poly.verts[i]);
        const Vec3 b = VertexAt(tile.verts, poly.verts[(i + 1) % poly.vertCount]);
        normal += Vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    if (normal.y < 0) normal = -normal;
    const float length = glm::length(normal);
    return length > 0 ? normal / length : kUp;
}

Vec3 SearchExtents(const NavAgent& agent) {
    const float across = std::max(2.0F, agent.Radius() * 4.0F);
    return {across, std::max(4.0F, agent.Height() * 2.0F), across};
}

}  // namespace

NavWorldImpl::NavWorldImpl() {
    everywhere.setIncludeFlags(0xFFFF);
    everywhere.setExcludeFlags(0);
}

NavWorldImpl::~NavWorldImpl() {
    for (auto& state : agents) {
        state->agent->world = nullptr;
        state->agent->state = nullptr;
    }
}

bool NavWorldImpl::Install(const NavSurface& surface, MeshData& data, float agentRadius) {
    std::unique_ptr<dtNavMesh, MeshDeleter> newMesh(dtAllocNavMesh());
    if (!newMesh || dtStatusFailed(newMesh->init(data.Data(), data.Size(), DT_TILE_FREE_DATA))) return false;
    data.Release();  // the mesh owns it now
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> newQuery(dtAllocNavMeshQuery());
    const float radius = std::max(agentRadius * kCrowdRadiusFactor, 0.25F);
    int room = NavWorld::kFirstRoom;
    while (room < std::ssize(agents) && room < NavWorld::kMaxAgents) room *= 2;
    std::unique_ptr<dtCrowd, CrowdDeleter> newCrowd =
        MakeCrowd(std::min(room, NavWorld::kMaxAgents), radius, *newMesh);
    if (!newQuery || dtStatusFailed(newQuery->init(newMesh.get(), kQueryNodes)) || !newCrowd) return false;

    for (auto& state : agents) Leave(*state);
    crowdRadius = radius;
    crowd = std::move(newCrowd);
    query = std::move(newQuery);
    mesh = std::move(newMesh);
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh.get())->getTile(0);
    meshMin = FromArray(tile->header->bmin);
    meshMax = FromArray(tile->header->bmax);
    owner = &surface;
    for (auto& state : agents) Refresh(*state);
    return true;
}

std::unique_ptr<dtCrowd, CrowdDeleter> NavWorldImpl::MakeCrowd(int room, float radius, dtNavMesh& navMesh) {
    std::unique_ptr<dtCrowd, CrowdDeleter> made(dtAllocCrowd());
    if (!made || !made->init(room, radius, &navMesh)) return nullptr;
    // A cheap avoidance setting: crowds of hundreds stay affordable.
    dtObstacleAvoidanceParams avoidance;
    std::memcpy(&avoidance, made->getObstacleAvoidanceParams(0), sizeof(avoidance));
    avoidance.velBias = 0.5F;
    avoidance.adaptiveDivs = kRoomyAvoidanceDivs;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    made->setObstacleAvoidanceParams(kRoomyAvoidance, &avoidance);
    avoidance.adaptiveDivs = kPackAvoidanceDivs;
    avoidance.adaptiveRings = 1;
    made->setObstacleAvoidanceParams(kPackAvoidance, &avoidance);
    made->getEditableFilter(0)->setIncludeFlags(0xFFFF);
    return made;
}

// The crowd walks all of its room every frame, so a small floor's crowd should not pay for a
// large one's: it starts small and doubles when full.
bool NavWorldImpl::Grow() {
    const int room = crowd->getAgentCount();
    if (room >= NavWorld::kMaxAgents) return false;
    std::unique_ptr<dtCrowd, CrowdDeleter> grown =
        MakeCrowd(std::min(room * 2, NavWorld::kMaxAgents), crowdRadius, *mesh);
    if (!grown) return false;
    // In slot order, so that the agents keep their order (and their turns to plan) in the new crowd.
    for (int slot = 0; slot < room; ++slot) {
        const dtCrowdAgent& from = *crowd->getAgent(slot);
        if (!from.active) continue;
        auto& state = *static_cast<AgentState*>(from.params.userData);
        state.index = grown->addAgent(from.npos, &from.params);
        MoveAgent(from, *grown->getEditableAgent(state.index));
        if (from.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
            from.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
            from.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) {
            // The path search belonged to the old crowd's queue: ask the new one.
            grown->requestMoveTarget(state.index, from.targetRef, from.targetPos);
        }
    }
    crowd = std::move(grown);
    return true;
}

void NavWorldImpl::MoveAgent(const dtCrowdAgent& from, dtCrowdAgent& to) {
    to.state = from.state;
    to.partial = from.partial;
    if (from.corridor.getPathCount() > 0 && from.corridor.getFirstPoly() != 0) {
        to.corridor.reset(from.corridor.getFirstPoly(), from.corridor.getPos());
        to.corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(),
                                from.corridor.getPathCount());
    }
    to.boundary.reset();  // gathered again on the next step
    to.topologyOptTime = from.topologyOptTime;
    to.nneis = from.nneis;  // only the count is read before the next step finds them again
    to.desiredSpeed = from.desiredSpeed;
    dtVcopy(to.npos, from.npos);
    dtVcopy(to.dvel, from.dvel);
    dtVcopy(to.nvel, from.nvel);
    dtVcopy(to.vel, from.vel);
    std::copy(std::begin(from.cornerVerts), std::end(from.cornerVerts), std::begin(to.cornerVerts));
    std::copy(std::begin(from.cornerFlags), std::end(from.cornerFlags), std::begin(to.cornerFlags));
    std::copy(std::begin(from.cornerPolys), std::end(from.cornerPolys), std::begin(to.cornerPolys));
    to.ncorners = from.ncorners;
    to.targetState = from.targetState;
    to.targetRef = from.targetRef;
    dtVcopy(to.targetPos, from.targetPos);
    to.targetReplan = from.targetReplan;
    to.targetReplanTime = from.targetReplanTime;
}

void NavWorldImpl::Remove(const NavSurface& surface) {
    if (!Owns(surface)) return;
    for (auto& state : agents) Leave(*state);
    crowd.reset();
    query.reset();
    mesh.reset();
    owner = nullptr;
}

NavHit NavWorldImpl::NearestPoint(const Vec3& source, float maxDistance, int areaMask) const {
    if (!query || !Finite(source) || !(maxDistance >= 0.0F)) return {};
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
    filter.setExcludeFlags(0);
    // A polygon whose closest point lies within reach overlaps the box of that reach: the
    // first box that yields a point within its own reach yields the nearest point.
    float reach = std::min(maxDistance, kFirstReach);
    for (;;) {
        const Vec3 low = glm::max(source - Vec3(reach), meshMin);
        const Vec3 high = glm::min(source + Vec3(reach), meshMax);
        if (low.x <= high.x && low.y <= high.y && low.z <= high.z) {
            NearestPolygon nearest(*query, source);
            const Vec3 center = (low + high) * 0.5F;
            const Vec3 half = (high - low) * 0.5F;
            query->queryPolygons(Ptr(center), Ptr(half), &filter, &nearest);
            const float distance = std::sqrt(nearest.bestDistance2);
            if (nearest.best != 0 && distance <= reach) {
                const dtMeshTile* tile = nullptr;
                const dtPoly* poly = nullptr;
                mesh->getTileAndPolyByRef(nearest.best, &tile, &poly);
                return NavHit{true, nearest.bestPoint, PolygonNormal(*tile, *poly), distance,
                              poly->getArea()};
            }
        }
        if (reach >= maxDistance) return {};
        reach = std::min(maxDistance, reach * 4.0F);
    }
}

void NavWorldImpl::AddAgent(NavAgent& agent, NavWorld& world) {
    auto state = std::make_unique<AgentState>();
    state->heldPath.reserve(kCorridorPolys);
    state->agent = &agent;
    agent.world = &world;
    agent.state = state.get();
    agents.push_back(std::move(state));
    Refresh(*agents.back());
}

void NavWorldImpl::RemoveAgent(NavAgent& agent) {
    AgentState* state = agent.state;
    if (state == nullptr) return;
    Leave(*state);
    agent.world = nullptr;
    agent.state = nullptr;
    std::erase_if(agents, [state](const auto& s) { return s.get() == state; });
}

bool NavWorldImpl::Wants(const AgentState& state) {
    return state.agent->IsEnabled() && state.agent->Object().ActiveInHierarchy();
}

void NavWorldImpl::Refresh(AgentState& state) {
    const bool wants = Wants(state);
    if (wants && state.index < 0 && crowd) Join(state);
    if (!wants && state.index >= 0) Leave(state);
}

dtCrowdAgentParams NavWorldImpl::ParamsOf(AgentState& state) {
    const NavAgent& agent = *state.agent;
    dtCrowdAgentParams params{};
    params.radius = agent.Radius();
    params.height = agent.Height();
    params.maxAcceleration = agent.Acceleration();
    params.maxSpeed = agent.Speed();
    params.collisionQueryRange = agent.Radius() * kNeighbourReach;
    params.pathOptimizationRange = agent.Radius() * 30.0F;
    params.separationWeight = 2.0F;
    params.updateFlags = kSteering;  // PlanSteering adds to it frame by frame
    params.obstacleAvoidanceType = kRoomyAvoidance;
    params.queryFilterType = 0;
    params.userData = &state;
    return params;
}

void NavWorldImpl::Join(AgentState& state) {
    const Vec3 position = state.agent->GetTransform().Position();
    if (!Finite(position)) return;
    const dtCrowdAgentParams params = ParamsOf(state);
    int index = crowd->addAgent(Ptr(position), &params);
    if (index < 0 && Grow()) index = crowd->addAgent(Ptr(position), &params);
    if (index < 0) {
        if (!state.refusedLogged) {
            Log::Error("NavAgent on '" + state.agent->Object().name + "': the crowd already holds " +
                       std::to_string(NavWorld::kMaxAgents) +
                       " agents; this one stays off the navigation mesh");
        }
        state.refusedLogged = true;
        return;
    }
    state.index = index;
    state.hasDestination = false;
    state.stopped = false;
    state.paramsStale = false;
    state.written = position;
    if (crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) Place(state, position);
}

void NavWorldImpl::Leave(AgentState& state) {
    if (state.index < 0) return;
    if (crowd) crowd->removeAgent(state.index);
    state.index = -1;
    state.hasDestination = false;
    state.stopped = false;
}

bool NavWorldImpl::FindNearest(const Vec3& near, const Vec3& halfExtents, dtPolyRef& ref, Vec3& point) const {
    ref = 0;
    if (!query || !Finite(near)) return false;
    // Destinations and placements mostly lie on the mesh already, where a narrow box holds few
    // polygons to measure. A polygon outside it lies farther than its half width, so a point
    // found within that distance is the nearest of the wide search as well.
    const float narrow = std::min({kNarrowReach, halfExtents.x, halfExtents.z});
    const Vec3 narrowExtents(narrow, halfExtents.y, narrow);
    if (dtStatusSucceed(
            query->findNearestPoly(Ptr(near), Ptr(narrowExtents), &everywhere, &ref, Ptr(point))) &&
        ref != 0 && dtVdistSqr(Ptr(near), Ptr(point)) <= narrow * narrow) {
        return true;
    }
    ref = 0;
    return dtStatusSucceed(
               query->findNearestPoly(Ptr(near), Ptr(halfExtents), &everywhere, &ref, Ptr(point))) &&
           ref != 0;
}

bool NavWorldImpl::Place(AgentState& state, const Vec3& near) {
    dtPolyRef ref = 0;
    Vec3 point;
    if (!FindNearest(near, SearchExtents(*state.agent), ref, point)) return false;
    // What adding an agent does, at a point of our choosing.
    dtCrowdAgent* agent = crowd->getEditableAgent(state.index);
    agent->corridor.reset(ref, Ptr(point));
    agent->boundary.reset();
    dtVcopy(agent->npos, Ptr(point));
    dtVset(agent->dvel, 0, 0, 0);
    dtVset(agent->nvel, 0, 0, 0);
    dtVset(agent->vel, 0, 0, 0);
    agent->desiredSpeed = 0;
    agent->nneis = 0;
    agent->ncorners = 0;
    agent->topologyOptTime = 0;
    agent->targetReplanTime = 0;
    agent->state = DT_CROWDAGENT_STATE_WALKING;
    crowd->resetMoveTarget(state.index);
    return true;
}

bool NavWorldImpl::SetDestination(AgentState& state, const Vec3& target) {
    if (!OnMesh(state)) return false;
    dtPolyRef ref = 0;
    Vec3 point;
    if (!FindNearest(target, SearchExtents(*state.agent), ref, point)) return false;
    if (!crowd->requestMoveTarget(state.index, ref, Ptr(point))) return false;
    state.destinationRef = ref;
    state.agent->destination = point;
    state.hasDestination = true;
    state.stopped = false;
    return true;
}

Vec3 NavWorldImpl::Velocity(const AgentState& state) const {
    return state.index >= 0 ? FromArray(crowd->getAgent(state.index)->vel) : Vec3(0, 0, 0);
}

bool NavWorldImpl::OnMesh(const AgentState& state) const {
    return state.index >= 0 && crowd->getAgent(state.index)->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavWorldImpl::Warp(AgentState& state, const Vec3& position) {
    if (state.index < 0 || !Place(state, position)) return false;
    state.hasDestination = false;
    state.stopped = false;
    const Vec3 placed = FromArray(crowd->getAgent(state.index)->npos);
    state.agent->GetTransform().SetPosition(placed);
    state.written = placed;
    return true;
}

void NavWorldImpl::FollowOutsideMove(AgentState& state) {
    const Vec3 now = state.agent->GetTransform().Position();
    if (!Finite(now)) return;
    const float dx = now.x - state.written.x;
    const float dz = now.z - state.written.z;
    if (std::abs(dx) <= kFollowTolerance && std::abs(dz) <= kFollowTolerance) return;
    if (dx * dx + dz * dz > kJumpDistance * kJumpDistance) {
        if (Place(state, now) && state.hasDestination && !state.stopped) {
            crowd->requestMoveTarget(state.index, state.destinationRef, Ptr(state.agent->destination));
        }
    } else {
        // Pushed by physics or moved a little by game code: slide the agent along the mesh.
        dtCrowdAgent* agent = crowd->getEditableAgent(state.index);
        agent->corridor.movePosition(Ptr(now), query.get(), &everywhere);
        dtVcopy(agent->npos, agent->corridor.getPos());
    }
    state.written = now;
}

void NavWorldImpl::WriteBack(AgentState& state, float dt) {
    const dtCrowdAgent* agent = crowd->getAgent(state.index);
    if (agent->state != DT_CROWDAGENT_STATE_WALKING) return;
    Transform& transform = state.agent->GetTransform();
    const Vec3 position = FromArray(agent->npos);
    transform.SetPosition(position);
    state.written = position;
    const Vec3 velocity = FromArray(agent->vel);
    if (!state.agent->updateRotation ||
        velocity.x * velocity.x + velocity.z * velocity.z < kTurningSpeed * kTurningSpeed) {
        return;
    }
    // The signed angle about the up axis from the facing to the motion, in one arc tangent.
    const Vec3 forward = transform.Forward();
    const float across = forward.z * velocity.x - forward.x * velocity.z;
    const float along = forward.x * velocity.x + forward.z * velocity.z;
    if (along > 0.0F && std::abs(across) <= kFacingTolerance * along) return;
    const float difference = glm::degrees(std::atan2(across, along));
    const float limit = state.agent->AngularSpeed() * dt;
    const float turn = std::clamp(difference, -limit, limit);
    transform.SetRotation(glm::normalize(glm::angleAxis(glm::radians(turn), kUp) * transform.Rotation()));
}

void NavWorldImpl::PlanSteering(AgentState& state) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(state.index);
    const unsigned turn = static_cast<unsigned>(state.index) + steppedFrames;
    const dtPathCorridor& corridor = agent.corridor;
    const bool packed = agent.nneis >= kPackNeighbours;
    state.holding = agent.state == DT_CROWDAGENT_STATE_WALKING &&
                    agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
                    turn % (packed ? kPackPlanTurns : kPlanTurns) != 0 &&
                    corridor.getPathCount() <= static_cast<int>(state.heldPath.capacity());
    if (state.holding) {
        // Between its plans an agent heads on at the velocity it planned last, as an agent
        // steered by velocity: no corners, path checks, separation or avoidance. Collisions
        // with its neighbours and the mesh's edges still hold it every frame. A crowd cuts the
        // path of such an agent to the polygon it stands on, so the path is kept aside.
        dtVcopy(Ptr(state.heldTarget), agent.targetPos);
        dtVcopy(Ptr(state.heldPosition), corridor.getPos());
        state.heldPath.assign(corridor.getPath(), corridor.getPath() + corridor.getPathCount());
        state.heldPartial = agent.partial;
        dtVcopy(agent.targetPos, agent.nvel);
        agent.targetState = DT_CROWDAGENT_TARGET_VELOCITY;
        agent.params.updateFlags = 0;
        agent.params.collisionQueryRange = agent.params.radius * kHeldReach;
        return;
    }
    unsigned char flags = kSteering;
    if (turn % kVisibilityTurns == 0) flags |= DT_CROWD_OPTIMIZE_VIS;
    // Avoidance samples velocities against the neighbours found last frame: an agent with
    // none, or with nowhere to go, has nothing to avoid.
    if (agent.targetState != DT_CROWDAGENT_TARGET_NONE && agent.params.maxSpeed > 0.0F && agent.nneis > 0 &&
        (!packed || turn % kPackAvoidanceTurns == 0)) {
        flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    agent.params.updateFlags = flags;
    agent.params.collisionQueryRange = agent.params.radius * kNeighbourReach;
    agent.params.obstacleAvoidanceType = packed ? kPackAvoidance : kRoomyAvoidance;
}

void NavWorldImpl::ResumePlan(AgentState& state) {
    if (!state.holding) return;
    state.holding = false;
    dtCrowdAgent& agent = *crowd->getEditableAgent(state.index);
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    dtVcopy(agent.targetPos, Ptr(state.heldTarget));
    agent.partial = state.heldPartial;
    // The crowd left the agent on one polygon; mostly one at the head of the kept path, which
    // then goes on from there. Pushed off the path, the agent walks the kept path anew from
    // where the step began, as the crowd would have: it ends where it stands.
    const dtPolyRef standsOn = agent.corridor.getFirstPoly();
    const auto path = state.heldPath.begin();
    const auto searched = path + std::min<std::ptrdiff_t>(kPathHead, std::ssize(state.heldPath));
    const auto head = std::find(path, searched, standsOn);
    if (head != searched) {
        agent.corridor.setCorridor(Ptr(state.heldTarget), &*head,
                                   static_cast<int>(state.heldPath.end() - head));
        return;
    }
    const Vec3 reached = FromArray(agent.npos);
    agent.corridor.reset(state.heldPath.front(), Ptr(state.heldPosition));
    agent.corridor.setCorridor(Ptr(state.heldTarget), state.heldPath.data(),
                               static_cast<int>(state.heldPath.size()));
    agent.corridor.movePosition(Ptr(reached), query.get(), &everywhere);
    dtVcopy(agent.npos, agent.corridor.getPos());
}

void NavWorldImpl::Update(float dt) {
    if (!crowd) return;
    for (auto& entry : agents) {
        AgentState& state = *entry;
        if (state.index < 0) continue;
        if (state.paramsStale) {
            const dtCrowdAgentParams params = ParamsOf(state);
            crowd->updateAgentParameters(state.index, &params);
            state.paramsStale = false;
        }
        if (crowd->getAgent(state.index)->state == DT_CROWDAGENT_STATE_INVALID) {
            // Joined off the mesh: try again where the object stands now.
            const Vec3 now = state.agent->GetTransform().Position();
            if (Place(state, now) && state.hasDestination) {
                crowd->requestMoveTarget(state.index, state.destinationRef, Ptr(state.agent->destination));
            }
            state.written = now;
        } else {
            FollowOutsideMove(state);
        }
        const float stopping = state.agent->StoppingDistance();
        if (state.hasDestination && !state.stopped && stopping > 0.0F) {
            const float* at = crowd->getAgent(state.index)->npos;
            const float dx = at[0] - state.agent->destination.x;
            const float dz = at[2] - state.agent->destination.z;
            if (dx * dx + dz * dz <= stopping * stopping) {
                crowd->resetMoveTarget(state.index);
                state.stopped = true;
            }
        }
        PlanSteering(state);
    }
    crowd->update(dt, nullptr);
    ++steppedFrames;
    for (auto& entry : agents) {
        if (entry->index < 0) continue;
        ResumePlan(*entry);
        WriteBack(*entry, dt);
    }
}

void NavWorldImpl::CollectDebugShapes(std::vector<DebugTriangle>& triangles,
                                      std::vector<DebugLine>& outlines) const {
    if (!mesh) return;
    const dtNavMesh& navMesh = *mesh;
    for (int t = 0; t < navMesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = navMesh.getTile(t);
        if (tile == nullptr || tile->header == nullptr) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            auto vertex = [&](unsigned char index) {
                if (index < poly.vertCount) return VertexAt(tile->verts, poly.verts[index]);
                return VertexAt(tile->detailVerts,
                                static_cast<size_t>(detail.vertBase) + index - poly.vertCount);
            };
            for (int i = 0; i < detail.triCount; ++i) {
                const unsigned char* tri = tile->detailTris + (static_cast<size_t>(detail.triBase) + i) * 4;
                triangles.push_back(
                    DebugTriangle{vertex(tri[0]), vertex(tri[1]), vertex(tri[2]), kWalkableColor});
            }
            for (int i = 0; i < poly.vertCount; ++i) {
                const Vec3 a = VertexAt(tile->verts, poly.verts[i]);
                const Vec3 b = VertexAt(tile->verts, poly.verts[(i + 1) % poly.vertCount]);
                outlines.push_back(DebugLine{a, b, poly.neis[i] == 0 ? kBorderColor : kEdgeColor});
            }
        }
    }
}

}  // namespace platform::navigation_detail
