#include "platform/physics/detail/LayeredBroadphase.h"

#include "platform/physics/detail/PhysicsState.h"

namespace platform::physics_detail {
namespace {

// How far a tree volume reaches beyond its object's bounds, so that a slowly moving object
// changes its tree only now and then (Bullet's own broadphase uses the same).
constexpr btScalar kVolumeMargin = btScalar(0.05);

bool Inverted(const btVector3& aabbMin, const btVector3& aabbMax) {
    return aabbMin.x() > aabbMax.x() || aabbMin.y() > aabbMax.y() || aabbMin.z() > aabbMax.z();
}

}  // namespace

LayeredBroadphase::LayeredBroadphase(const CollisionMatrix& matrix) : layers(&matrix) {}

LayeredBroadphase::~LayeredBroadphase() {
    for (const auto& proxy : proxies) {
        if (proxy->leaf != nullptr) trees[static_cast<size_t>(proxy->tree)].remove(proxy->leaf);
    }
}

bool LayeredBroadphase::TreesMeet(int a, int b) const {
    return layers->Collides(a, b);
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int shapeType, void* userPtr, int collisionFilterGroup,
                                                  int collisionFilterMask, btDispatcher* /*dispatcher*/) {
    Proxy* proxy = nullptr;
    if (spare.empty()) {
        proxies.push_back(std::make_unique<Proxy>());
        proxy = proxies.back().get();
        proxy->m_uniqueId = static_cast<int>(proxies.size());
    } else {
        proxy = spare.back();
        spare.pop_back();
    }
    proxy->m_clientObject = userPtr;
    proxy->m_collisionFilterGroup = collisionFilterGroup;
    proxy->m_collisionFilterMask = collisionFilterMask;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    (void)shapeType;
    const int layer = LayerOf(*static_cast<const btCollisionObject*>(userPtr));
    proxy->tree = layer >= 0 && layer < CollisionMatrix::kLayerCount ? layer : kTrees - 1;
    proxy->leaf =
        trees[static_cast<size_t>(proxy->tree)].insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    auto* proxy = static_cast<Proxy*>(handle);
    trees[static_cast<size_t>(proxy->tree)].remove(proxy->leaf);
    proxy->leaf = nullptr;
    pairs.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    proxy->m_clientObject = nullptr;
    spare.push_back(proxy);
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* /*dispatcher*/) {
    auto* proxy = static_cast<Proxy*>(handle);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    btDbvt& tree = trees[static_cast<size_t>(proxy->tree)];
    if (Inverted(aabbMin, aabbMax)) {
        // A parked object: bounds that meet nothing, kept as they are (any volume would contain them).
        tree.update(proxy->leaf, volume);
        return;
    }
    tree.update(proxy->leaf, volume, kVolumeMargin);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
    struct Tester : btDbvt::ICollide {
        explicit Tester(btBroadphaseRayCallback& callback) : callback(&callback) {}
        void Process(const btDbvtNode* leaf) override {
            callback->process(static_cast<const btBroadphaseProxy*>(leaf->data));
        }
        btBroadphaseRayCallback* callback;
    } tester(rayCallback);
    for (const btDbvt& tree : trees) {
        if (tree.m_root == nullptr) continue;
        tree.rayTestInternal(tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                             rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax, stack, tester);
    }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    struct Tester : btDbvt::ICollide {
        explicit Tester(btBroadphaseAabbCallback& callback) : callback(&callback) {}
        void Process(const btDbvtNode* leaf) override {
            callback->process(static_cast<const btBroadphaseProxy*>(leaf->data));
        }
        btBroadphaseAabbCallback* callback;
    } tester(callback);
    const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (const btDbvt& tree : trees) {
        if (tree.m_root != nullptr) tree.collideTVNoStackAlloc(tree.m_root, volume, stack, tester);
    }
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    struct Pairer : btDbvt::ICollide {
        explicit Pairer(btOverlappingPairCache& cache) : cache(&cache) {}
        void Process(const btDbvtNode* a, const btDbvtNode* b) override {
            cache->addOverlappingPair(static_cast<Proxy*>(a->data), static_cast<Proxy*>(b->data));
        }
        btOverlappingPairCache* cache;
    } pairer(pairs);
    for (size_t a = 0; a < trees.size(); ++a) {
        btDbvt& tree = trees[a];
        if (tree.m_root == nullptr) continue;
        // Keeps the tree balanced as its objects move, a little at a time.
        tree.optimizeIncremental(1 + tree.m_leaves / 100);
        for (size_t b = a; b < trees.size(); ++b) {
            if (trees[b].m_root == nullptr || !TreesMeet(static_cast<int>(a), static_cast<int>(b))) continue;
            tree.collideTTpersistentStack(tree.m_root, trees[b].m_root, pairer);
        }
    }
    // Pairs whose volumes parted, or whose layers no longer meet, end here.
    btBroadphasePairArray& found = pairs.getOverlappingPairArray();
    for (int i = 0; i < found.size(); ++i) {
        const auto* a = static_cast<const Proxy*>(found[i].m_pProxy0);
        const auto* b = static_cast<const Proxy*>(found[i].m_pProxy1);
        if (Intersect(a->leaf->volume, b->leaf->volume) && TreesMeet(a->tree, b->tree)) continue;
        pairs.removeOverlappingPair(found[i].m_pProxy0, found[i].m_pProxy1, dispatcher);
        --i;
    }
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtVolume bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
    bool any = false;
    for (const btDbvt& tree : trees) {
        if (tree.m_root == nullptr) continue;
        if (any) {
            Merge(bounds, tree.m_root->volume, bounds);
        } else {
            bounds = tree.m_root->volume;
            any = true;
        }
    }
    aabbMin = bounds.Mins();
    aabbMax = bounds.Maxs();
}

}  // namespace platform::physics_detail
