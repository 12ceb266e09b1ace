#include "platform/physics/detail/LayeredBroadphase.h"

#include <vector>

#include "platform/physics/detail/PhysicsState.h"

namespace platform::physics_detail {
namespace {

// How far a tree volume reaches beyond its object's bounds, so that an object that stands or sways
// changes its tree only now and then. Characters in a pushing crowd bob by about a tenth: a margin
// below that moved them in their tree on nearly every step.
constexpr btScalar kVolumeMargin = btScalar(0.3);
// A moving object's volume also reaches this many steps ahead along its last move: a walking character
// then leaves its volume every few steps instead of on every one (each leave is a removal and an insertion).
constexpr btScalar kStepsAhead = btScalar(6);

bool Inverted(const btVector3& aabbMin, const btVector3& aabbMax) {
    return aabbMin.x() > aabbMax.x() || aabbMin.y() > aabbMax.y() || aabbMin.z() > aabbMax.z();
}

// Pairs the cache has room for from the start: it grows by doubling, and a warm step that finds more
// pairs than any step before would allocate. A crowded floor's characters each stand on the floor.
constexpr int kReservedPairs = 4096;
constexpr int kReservedProxies = 4096;

// Grows the cache to room for count pairs, by adding as many between stand-in proxies and removing them:
// the cache keeps the room it once had.
void Reserve(btHashedOverlappingPairCache& cache, int count) {
    std::vector<btBroadphaseProxy> standIns(static_cast<size_t>(count) + 1);
    for (size_t i = 0; i < standIns.size(); ++i) {
        standIns[i].m_uniqueId = static_cast<int>(i) + 1;
        standIns[i].m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        standIns[i].m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    for (size_t i = 1; i < standIns.size(); ++i) cache.addOverlappingPair(&standIns[i - 1], &standIns[i]);
    for (size_t i = 1; i < standIns.size(); ++i)
        cache.removeOverlappingPair(&standIns[i - 1], &standIns[i], nullptr);
}

// Hands each leaf a tree walk reaches to a broadphase callback (of rays or of boxes).
template <class Callback>
struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(Callback& target) : callback(&target) {}
    void Process(const btDbvtNode* leaf) override {
        callback->process(static_cast<const btBroadphaseProxy*>(leaf->data));
    }
    Callback* callback;
};

}  // namespace

LayeredBroadphase::LayeredBroadphase(const CollisionMatrix& matrix) : layers(&matrix) {
    Reserve(pairs, kReservedPairs);
    // Proxies for every collider of a crowded floor, made with the world: a pooled enemy that first
    // fights in the middle of a battle then finds its proxy waiting. They are handed out in the order
    // they were made, as if made on demand.
    proxies.reserve(kReservedProxies);
    spare.reserve(kReservedProxies);
    for (int i = 0; i < kReservedProxies; ++i) {
        proxies.push_back(std::make_unique<Proxy>());
        proxies.back()->m_uniqueId = i + 1;
    }
    for (auto made = proxies.rbegin(); made != proxies.rend(); ++made) spare.push_back(made->get());
}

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
    const bool wasParked = Inverted(proxy->m_aabbMin, proxy->m_aabbMax);
    const btVector3 move = aabbMin - proxy->m_aabbMin;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    btDbvt& tree = trees[static_cast<size_t>(proxy->tree)];
    if (Inverted(aabbMin, aabbMax)) {
        // A parked object: bounds that meet nothing, kept as they are (any volume would contain them).
        tree.update(proxy->leaf, volume);
        return;
    }
    if (wasParked) {
        tree.update(proxy->leaf, volume, kVolumeMargin);
        return;
    }
    // A jump (a pooled object placed elsewhere) is no motion to predict: the reach ahead is at most the
    // object's own size, so a volume never spans the floor.
    const btVector3 size = aabbMax - aabbMin;
    btVector3 ahead = move * kStepsAhead;
    ahead.setMin(size);
    ahead.setMax(-size);
    tree.update(proxy->leaf, volume, ahead, kVolumeMargin);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
    LeafVisitor<btBroadphaseRayCallback> tester(rayCallback);
    for (const btDbvt& tree : trees) {
        if (tree.m_root == nullptr) continue;
        tree.rayTestInternal(tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                             rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax, stack, tester);
    }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    LeafVisitor<btBroadphaseAabbCallback> tester(callback);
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
