// The queries of PhysicsWorld: rays, lines, sphere sweeps and sphere overlaps.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/RayShapes.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {
namespace {

using physics_detail::ColliderState;
using physics_detail::FromBt;
using physics_detail::ObjectKind;
using physics_detail::PartFor;
using physics_detail::ToBt;

// Filters in two stages: MayHit cheaply rejects whole broadphase objects, then Accepts judges the
// single collider that was hit.
struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    [[nodiscard]] bool Accepts(const ColliderState* state) const {
        if (state == nullptr || state->contactId == 0) return false;
        // A layer outside 0-31 has an empty bit and so fails every mask, even the one with all
        // layers.
        if ((mask & LayerBit(state->collider->Object().Layer())) == 0) return false;
        return triggers == QueryTriggers::Collide || !state->collider->IsTrigger();
    }
    // Before any shape test: a body's parts are judged one by one when they are hit.
    [[nodiscard]] bool MayHit(const btBroadphaseProxy* proxy) const {
        // The user index tells what the user pointer refers to, so it must be checked before the
        // pointer is cast to a collider state.
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        switch (static_cast<ObjectKind>(object->getUserIndex())) {
            case ObjectKind::Collider:
                return Accepts(static_cast<const ColliderState*>(object->getUserPointer()));
            case ObjectKind::Body:
                return true;
            case ObjectKind::None:
                break;
        }
        return false;
    }
};

// Bullet passes a compound's child index in the triangle index field; -1 stands for an object that
// has no child parts.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
}

// Walks a broadphase along a ray and tests each candidate in closed form, keeping the nearest
// hit (all == nullptr) or every hit. A compound is tested child by child.
class RayWalker : public btBroadphaseRayCallback {
public:
    // The direction must have unit length, because hit distances and the length limit are measured
    // along it.
    RayWalker(const QueryFilter& queryFilter, const Vec3& rayOrigin, const Vec3& unit, float rayLength,
              std::vector<RayHit>* everyHit)
        : filter(queryFilter),
          origin(ToBt(rayOrigin)),
          direction(ToBt(unit)),
          length(rayLength),
          all(everyHit) {
        for (int i = 0; i < 3; ++i) {
            // Bullet's tree walk tests boxes with these inverses and signs. Straight down, (0, -1,
            // 0), gives an inverse of -1 and sign 1 for y; the zero components take a large finite
            // value instead of a division by zero.
            m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1 : 0;
        }
        // The limit is a distance, not a 0-1 fraction, which matches the inverses of a unit
        // direction.
        m_lambda_max = length;
    }

    void Walk(btBroadphaseInterface& broadphase) {
        broadphase.rayTest(origin, origin + direction * length, *this);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!filter.MayHit(proxy)) return true;
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape& shape = *object.getCollisionShape();
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            Test(object, shape, object.getWorldTransform(), -1);
            return true;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            // A child's transform is relative to its compound, so it is combined with the object's
            // world transform before the test.
            Test(object, *compound.getChildShape(i),
                 object.getWorldTransform() * compound.getChildTransform(i), i);
        }
        return true;
    }

    [[nodiscard]] const ColliderState* Nearest() const { return nearest; }
    [[nodiscard]] const physics_detail::RayShapeHit& NearestHit() const { return nearestHit; }

private:
    void Test(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& transform,
              int child) {
        const ColliderState* state = PartFor(&object, child);
        if (!filter.Accepts(state)) return;
        physics_detail::RayShapeHit hit;
        // In nearest mode the limit is the best distance so far. After a hit at 4 on a ray of
        // length 10, later shapes are tested only up to 4, which is why a new hit replaces the old
        // one without a comparison. When every hit is wanted, the full length stays in force.
        if (!physics_detail::RayShape(origin, direction, all != nullptr ? length : m_lambda_max, shape,
                                      transform, hit)) {
            return;
        }
        if (all != nullptr) {
            all->push_back(RayHit{FromBt(origin + direction * hit.distance), FromBt(hit.normal), hit.distance,
                                  state->collider});
            return;
        }
        nearest = state;
        nearestHit = hit;
        m_lambda_max = hit.distance;
    }

    QueryFilter filter;
    btVector3 origin;
    btVector3 direction;
    btScalar length;
    std::vector<RayHit>* all;
    const ColliderState* nearest = nullptr;
    physics_detail::RayShapeHit nearestHit;
};

// Collects one hit per collider along a sphere sweep. It returns the closest fraction without ever
// lowering it, so a near hit does not cut the sweep short for colliders farther away.
class AllSweeps : public btCollisionWorld::ConvexResultCallback {
public:
    AllSweeps(const QueryFilter& queryFilter, std::vector<RayHit>& out, float sweepLength)
        : filter(queryFilter), hits(&out), length(sweepLength) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayHit(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderState* state = PartFor(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
        if (!filter.Accepts(state)) return m_closestHitFraction;
        // The list may already hold colliders the sphere started in, at distance 0; those entries
        // win over anything the sweep reports for the same collider. The first report also wins
        // when a collider is reported repeatedly.
        const bool known = std::any_of(hits->begin(), hits->end(), [state](const RayHit& hit) {
            return hit.collider == state->collider;
        });
        if (known) return m_closestHitFraction;
        // Bullet may give the normal in the hit object's space; only the rotation is applied,
        // since a direction must not be translated.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The fraction is relative to the swept length: 0.25 of a sweep of 8 gives a distance of
        // 2.
        hits->push_back(RayHit{FromBt(result.m_hitPointLocal), FromBt(normal), result.m_hitFraction * length,
                               state->collider});
        return m_closestHitFraction;
    }

private:
    QueryFilter filter;
    std::vector<RayHit>* hits;
    float length;
};

// Gathers the distinct colliders that touch the probe; contact points themselves are not kept.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    Overlaps(const QueryFilter& queryFilter, const btCollisionObject& probe, std::vector<Collider*>& out)
        : filter(queryFilter), query(&probe), found(&out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayHit(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part0*/,
                             int index0, const btCollisionObjectWrapper* second, int /*part1*/,
                             int index1) override {
        // A positive distance means a gap between the shapes; exactly touching, at 0, counts as an
        // overlap.
        if (point.getDistance() > 0) return 0;
        // The probe can arrive as either object of the pair, so the collider and its child index
        // must be taken from the other side.
        const bool firstIsProbe = first->getCollisionObject() == query;
        ColliderState* state = firstIsProbe ? PartFor(second->getCollisionObject(), index1)
                                            : PartFor(first->getCollisionObject(), index0);
        if (!filter.Accepts(state)) return 0;
        // One pair can yield several contact points, and a body's children are reported
        // separately, so the list is searched before adding.
        if (std::find(found->begin(), found->end(), state->collider) == found->end()) {
            found->push_back(state->collider);
        }
        return 0;
    }

private:
    QueryFilter filter;
    const btCollisionObject* query;
    std::vector<Collider*>* found;
};

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Checks a cast's input; gives the unit direction and the usable length.
bool PrepareCast(const char* query, const Vec3& origin, const Vec3& direction, float maxDistance,
                 Vec3& unit) {
    // Infinity is accepted as a distance, because the reach is later cut to the world's bounds;
    // NaN is refused.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Error(std::string("PhysicsWorld::") + query +
                   ": origin, direction and distance must be numbers");
        return false;
    }
    const float length = glm::length(direction);
    // A direction of almost no length or a negative distance is a plain miss without a log line. A
    // distance of 0 passes, which lets a sphere cast still report what it starts in.
    if (length <= 1e-12F || maxDistance < 0.0F) return false;
    unit = direction / length;
    return true;
}

// How far a cast may usefully go: up to where it leaves the bounds of everything in the world,
// so that an endless ray keeps the precision of a short one.
float ReachWithinWorld(physics_detail::WorldImpl& impl, const Vec3& origin, const Vec3& unit,
                       float maxDistance, float margin) {
    btVector3 low;
    btVector3 high;
    impl.Bullet().getBroadphase()->getBroadphaseAabb(low, high);
    btVector3 sensorLow;
    btVector3 sensorHigh;
    impl.Sensors().getBroadphase()->getBroadphaseAabb(sensorLow, sensorHigh);
    // Solid colliders and sensors live in separate Bullet worlds, so the bounds must enclose both.
    low.setMin(sensorLow);
    high.setMax(sensorHigh);
    // The padding keeps the end of the cast beyond the outermost shapes instead of right on their
    // surface.
    const Vec3 min = FromBt(low) - Vec3(margin + 1.0F);
    const Vec3 max = FromBt(high) + Vec3(margin + 1.0F);
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to an axis never leaves through that pair of planes, and dividing by its
        // component would blow up.
        if (std::abs(unit[axis]) < 1e-12F) continue;
        const float toMin = (min[axis] - origin[axis]) / unit[axis];
        const float toMax = (max[axis] - origin[axis]) / unit[axis];
        // The larger value is where the ray leaves this axis's slab, and the smallest exit over
        // the axes ends the cast. With padded x bounds of -11 and 11, an origin at x = 2 and unit
        // x = 1 give -13 and 9, so the reach is at most 9.
        exit = std::min(exit, std::max(toMin, toMax));
    }
    // A ray that starts past the bounds and points away has a negative exit; it becomes 0, which
    // callers treat as nothing to hit.
    return std::max(0.0F, exit);
}

// Nearest first; insertion keeps equal distances in the order found and needs no buffer.
void SortByDistance(std::vector<RayHit>& hits) {
    for (size_t i = 1; i < hits.size(); ++i) {
        for (size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j)
            std::swap(hits[j], hits[j - 1]);
    }
}

void CollectOverlaps(physics_detail::WorldImpl& impl, const Vec3& center, float radius,
                     const QueryFilter& filter, std::vector<Collider*>& out) {
    // The sphere and probe object are reused between queries, so radius and position must be set
    // anew on each call. Results are appended: the caller clears the list first.
    impl.QuerySphere().setUnscaledRadius(radius);
    btCollisionObject& probe = impl.QueryObject();
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps callback(filter, probe, out);
    impl.Bullet().contactTest(&probe, callback);
    // The same callback serves both worlds, so its duplicate check covers them together.
    impl.Sensors().contactTest(&probe, callback);
}

bool ValidRadius(const char* query, float radius) {
    if (std::isfinite(radius) && radius > 0.0F) return true;
    Log::Error(std::string("PhysicsWorld::") + query + ": the radius must be a positive number");
    return false;
}

}  // namespace

bool PhysicsWorld::RayCast(const Vec3& origin, const Vec3& direction, RayHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggers triggers) {
    Vec3 unit;
    if (!PrepareCast("RayCast", origin, direction, maxDistance, unit)) return false;
    // Must come before the reach is computed, since that reads the broadphase bounds.
    impl->PrepareQueries();
    const float length = ReachWithinWorld(*impl, origin, unit, maxDistance, 0.0F);
    if (length <= 0.0F) return false;
    RayWalker walker(QueryFilter{mask, triggers}, origin, unit, length, nullptr);
    walker.Walk(*impl->Bullet().getBroadphase());
    // The walker keeps its shortened limit from the first walk, so a sensor replaces a solid hit
    // only if it is found within that distance.
    walker.Walk(*impl->Sensors().getBroadphase());
    if (walker.Nearest() == nullptr) return false;
    const float distance = walker.NearestHit().distance;
    // The caller's hit is written only here, on success; every earlier return leaves it as it was.
    hit = RayHit{origin + unit * distance, FromBt(walker.NearestHit().normal), distance,
                 walker.Nearest()->collider};
    return true;
}

int PhysicsWorld::RayCastAll(const Vec3& origin, const Vec3& direction, std::vector<RayHit>& hits,
                             float maxDistance, LayerMask mask, QueryTriggers triggers) {
    // Cleared before the input checks, so a rejected cast also leaves an empty list rather than
    // old results.
    hits.clear();
    Vec3 unit;
    if (!PrepareCast("RayCastAll", origin, direction, maxDistance, unit)) return 0;
    impl->PrepareQueries();
    const float length = ReachWithinWorld(*impl, origin, unit, maxDistance, 0.0F);
    if (length <= 0.0F) return 0;
    RayWalker walker(QueryFilter{mask, triggers}, origin, unit, length, &hits);
    walker.Walk(*impl->Bullet().getBroadphase());
    walker.Walk(*impl->Sensors().getBroadphase());
    SortByDistance(hits);
    return static_cast<int>(hits.size());
}

int PhysicsWorld::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                std::vector<RayHit>& hits, float maxDistance, LayerMask mask,
                                QueryTriggers triggers) {
    hits.clear();
    Vec3 unit;
    if (!PrepareCast("SphereCastAll", origin, direction, maxDistance, unit) ||
        !ValidRadius("SphereCastAll", radius)) {
        return 0;
    }
    impl->PrepareQueries();
    const QueryFilter filter{mask, triggers};
    // Colliders the sphere starts in are hit at distance 0.
    overlapScratch.clear();
    CollectOverlaps(*impl, origin, radius, filter, overlapScratch);
    // A starting overlap has no surface point to report, so it gets the origin as its point and a
    // normal facing back along the cast.
    for (Collider* collider : overlapScratch) hits.push_back(RayHit{origin, -unit, 0.0F, collider});

    // The sphere's centre can be up to a radius outside the bounds and still touch something, so
    // the radius widens them.
    const float length = ReachWithinWorld(*impl, origin, unit, maxDistance, radius);
    if (length > 0.0F) {
        btSphereShape& sphere = impl->QuerySphere();
        sphere.setUnscaledRadius(radius);
        const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
        const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
        AllSweeps callback(filter, hits, length);
        impl->Bullet().convexSweepTest(&sphere, from, to, callback);
        impl->Sensors().convexSweepTest(&sphere, from, to, callback);
    }
    // Needed because the sweep adds hits in the order Bullet finds them, one world after the
    // other; the entries at distance 0 stay in front.
    SortByDistance(hits);
    return static_cast<int>(hits.size());
}

bool PhysicsWorld::LineCast(const Vec3& start, const Vec3& end, RayHit& hit, LayerMask mask,
                            QueryTriggers triggers) {
    const Vec3 span = end - start;
    // The span serves as an unnormalised direction and its length as the limit, so nothing beyond
    // the end is hit. Equal start and end points give a zero direction and return false.
    return RayCast(start, span, hit, glm::length(span), mask, triggers);
}

int PhysicsWorld::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, LayerMask mask,
                                QueryTriggers triggers) {
    out.clear();
    if (!Finite(center)) {
        Log::Error("PhysicsWorld::OverlapSphere: the centre must be finite");
        return 0;
    }
    if (!ValidRadius("OverlapSphere", radius)) return 0;
    impl->PrepareQueries();
    CollectOverlaps(*impl, center, radius, QueryFilter{mask, triggers}, out);
    return static_cast<int>(out.size());
}

}  // namespace platform
