// LayeredBroadphase - the main world's broadphase: one bounding-volume tree
// per layer, and only trees whose layers meet in the CollisionMatrix are
// collided with each other. Engine-internal.
//
// A crowd on a layer that does not meet itself (enemies, their triggers)
// then costs nothing among itself: a single shared tree would find every
// overlapping pair of the clump and hand each to the PairFilter, only to be
// refused. A proxy's tree is its object's layer when it joins (LayerOf); an
// object that changes layer rejoins the world. Pairs are found once per step
// and dropped when their tree volumes part or their layers stop meeting.
// Nothing is allocated once the proxies and pairs of a busy floor exist.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/CollisionMatrix.h"

namespace platform::physics_detail {

class LayeredBroadphase : public btBroadphaseInterface {
public:
    explicit LayeredBroadphase(const CollisionMatrix& matrix);
    ~LayeredBroadphase() override;
    LayeredBroadphase(const LayeredBroadphase&) = delete;
    LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    struct Proxy : btBroadphaseProxy {
        btDbvtNode* leaf = nullptr;
        int tree = 0;
    };
    // One tree per layer, and a last one for objects filed under no layer in range: queries find them, but
    // like the PairFilter the matrix lets them meet nothing.
    static constexpr int kTrees = CollisionMatrix::kLayerCount + 1;

    [[nodiscard]] bool TreesMeet(int a, int b) const;

    const CollisionMatrix* layers;
    std::array<btDbvt, kTrees> trees;
    btHashedOverlappingPairCache pairs;
    std::vector<std::unique_ptr<Proxy>> proxies;  // every proxy ever made; the free ones are reused
    std::vector<Proxy*> spare;
    btAlignedObjectArray<const btDbvtNode*> stack;  // the walk of ray and box queries
};

}  // namespace platform::physics_detail
