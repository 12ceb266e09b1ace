#include <memory>
#include <typeinfo>
#include <vector>

#include "FakeEcs.h"
#include "framework/EntityManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {

using Tessel::ComponentChunk;
using Tessel::ECSDefinition;
using Tessel::Entity;
using Tessel::GroupSlot;
using namespace fakes;

// A pool of entities that all have a Move (and sit at a chosen position).
class ChunkTest : public EcsTest {
public:
    ComponentChunk chunk{std::make_unique<MoveGroup>(), static_cast<int>(GroupSlot::MoveGroup)};
    std::vector<std::unique_ptr<platform::SceneObject>> objects;
    std::vector<std::unique_ptr<Move>> moves;
    std::vector<std::unique_ptr<Entity>> entities;

    Entity& Make(platform::Vec3 position = {0, 0, 0}) {
        objects.push_back(platform::SceneObject::CreateDetached("e" + std::to_string(objects.size())));
        objects.back()->GetTransform().localPosition = position;
        moves.push_back(std::make_unique<Move>());
        entities.push_back(std::make_unique<Entity>(objects.back().get()));
        entities.back()->AddComponent(*moves.back());
        return *entities.back();
    }
    int IndexOf(const Entity& e) const { return e.groupIds[static_cast<std::size_t>(GroupSlot::MoveGroup)]; }
    std::vector<const Entity*> Visited() {
        std::vector<const Entity*> seen;
        chunk.Iterate<MoveGroup>([&](MoveGroup& g) { seen.push_back(g.entity); });
        return seen;
    }
};

TEST_F(ChunkTest, ReusesMostRecentlyFreedIndex) {
    Entity& a = Make();
    Entity& b = Make();
    Entity& c = Make();
    for (Entity* e : {&a, &b, &c}) chunk.AddEntity(*e);
    chunk.RemoveEntity(b);
    Entity& d = Make();
    chunk.AddEntity(d);
    EXPECT_EQ(IndexOf(d), 1);
    EXPECT_EQ(chunk.GetEntityNumbers(), 3);
    EXPECT_EQ(chunk.Groups().size(), 3U);

    chunk.RemoveEntity(a);
    chunk.RemoveEntity(c);
    Entity& e = Make();
    Entity& f = Make();
    chunk.AddEntity(e);
    chunk.AddEntity(f);
    EXPECT_EQ(IndexOf(e), 2) << "last in, first out";
    EXPECT_EQ(IndexOf(f), 0);
    EXPECT_TRUE(chunk.BannedIndex().empty());
}

TEST_F(ChunkTest, ReusedInstanceIsRefilledFromItsNewEntity) {
    Entity& a = Make();
    chunk.AddEntity(a);
    chunk.RemoveEntity(a);
    auto& instance = static_cast<MoveGroup&>(*chunk.Groups()[0]);
    EXPECT_FALSE(instance.isActivated);
    EXPECT_EQ(instance.entity, &a) << "a freed instance keeps its last entity until reused";
    Entity& b = Make();
    chunk.AddEntity(b);
    EXPECT_TRUE(instance.isActivated);
    EXPECT_EQ(instance.entity, &b);
    EXPECT_EQ(instance.data1, b.GetComponent<Move>());
}

TEST_F(ChunkTest, SecondRemovalWithoutAnAddIsIgnoredAndLogged) {
    Entity& a = Make();
    Entity& b = Make();
    chunk.AddEntity(a);
    chunk.AddEntity(b);
    chunk.RemoveEntity(a);
    platform::LogCapture log;
    chunk.RemoveEntity(a);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("\"e0\" is not registered here"));
    EXPECT_EQ(chunk.BannedIndex(), std::vector<int>{0});
    EXPECT_EQ(chunk.GetEntityNumbers(), 1);

    Entity& c = Make();
    Entity& d = Make();
    chunk.AddEntity(c);
    chunk.AddEntity(d);
    EXPECT_NE(IndexOf(c), IndexOf(d)) << "one index was never handed out twice";
    EXPECT_EQ(Visited(), (std::vector<const Entity*>{&c, &b, &d}));
}

TEST_F(ChunkTest, RemovalOfAnEntityNeverAddedIsIgnored) {
    Entity& held = Make();
    chunk.AddEntity(held);
    Entity& stranger = Make();  // groupIds point at index 0, which serves another entity
    platform::LogCapture log;
    chunk.RemoveEntity(stranger);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(chunk.GetEntityNumbers(), 1);
    EXPECT_TRUE(chunk.Groups()[0]->isActivated);
}

TEST_F(ChunkTest, SecondAddOfAHeldEntityIsIgnoredAndLogged) {
    Entity& a = Make();
    chunk.AddEntity(a);
    platform::LogCapture log;
    chunk.AddEntity(a);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(chunk.Groups().size(), 1U);
}

TEST_F(ChunkTest, IgnoresEntitiesWithoutItsFirstComponent) {
    Hitpoint hitpoint;
    Entity other;
    other.AddComponent(hitpoint);
    EXPECT_FALSE(chunk.IsTarget(other));
    platform::LogCapture log;
    chunk.AddEntity(other);
    chunk.RemoveEntity(other);
    EXPECT_EQ(chunk.Groups().size(), 0U);
    EXPECT_EQ(log.Lines().size(), 0U);
}

// What a walk sees when its listeners add and remove entities in the same chunk.
TEST_F(ChunkTest, IterationSeesChangesOnlyAtIndicesNotYetReached) {
    Entity& a = Make();
    Entity& b = Make();
    Entity& c = Make();
    Entity& d = Make();
    for (Entity* e : {&a, &b, &c, &d}) chunk.AddEntity(*e);
    chunk.RemoveEntity(d);  // index 3 is free

    Entity& reuser = Make();
    Entity& appended = Make();
    std::vector<const Entity*> seen;
    chunk.Iterate<MoveGroup>([&](MoveGroup& g) {
        seen.push_back(g.entity);
        if (g.entity == &a) {
            chunk.RemoveEntity(c);      // not reached yet: skipped
            chunk.AddEntity(reuser);    // takes index 2 (freed just now): visited
            chunk.AddEntity(appended);  // takes index 3
            chunk.RemoveEntity(b);      // not reached yet: skipped
        }
    });
    EXPECT_EQ(seen, (std::vector<const Entity*>{&a, &reuser, &appended}));

    Entity& late = Make();
    seen.clear();
    chunk.Iterate<MoveGroup>([&](MoveGroup& g) {
        seen.push_back(g.entity);
        if (seen.size() == 1) chunk.AddEntity(late);  // index 1 was free: reached later, visited
    });
    EXPECT_EQ(seen, (std::vector<const Entity*>{&a, &late, &reuser, &appended}));

    Entity& grown = Make();
    seen.clear();
    chunk.Iterate<MoveGroup>([&](MoveGroup& g) {
        seen.push_back(g.entity);
        if (g.entity == &late) chunk.AddEntity(grown);  // no free index: a new instance, not visited
    });
    EXPECT_EQ(seen.size(), 4U);
    EXPECT_EQ(chunk.Groups().size(), 5U);
}

// A group class that gives no layout: its chunk keeps the instances on the heap.
class HeapMoveGroup : public MoveGroup {
public:
    [[nodiscard]] std::unique_ptr<Tessel::ComponentGroup<>> CreateInstance(
        Entity& /*target*/) const override {
        return std::make_unique<HeapMoveGroup>();
    }
    [[nodiscard]] Tessel::GroupLayout Layout() const noexcept override { return {}; }
};

// Enough entities to fill several of a chunk's pages; the walk crosses them in index order, sees the
// free indices reused before it reaches them and not the instances made while it runs, and no instance
// moves when the chunk grows.
template <class Group>
void CheckWalkOverManyInstances(ChunkTest& test, std::vector<Entity*> entities) {
    ComponentChunk many{std::make_unique<Group>(), static_cast<int>(GroupSlot::MoveGroup)};
    for (Entity* e : entities) many.AddEntity(*e);
    const Tessel::ComponentGroup<>* first = many.Groups()[0];
    many.RemoveEntity(*entities[20]);
    many.RemoveEntity(*entities[45]);
    Entity& takes45 = test.Make();
    Entity& takes20 = test.Make();
    Entity& appended = test.Make();
    std::vector<const Entity*> seen;
    many.template Iterate<Group>([&](Group& g) {
        if (seen.empty()) {
            for (Entity* e : {&takes45, &takes20, &appended}) many.AddEntity(*e);
        }
        seen.push_back(g.entity);
    });
    std::vector<const Entity*> expected(entities.begin(), entities.end());
    expected[20] = &takes20;
    expected[45] = &takes45;
    EXPECT_EQ(seen, expected) << typeid(Group).name();
    for (int i = 0; i < 300; ++i) many.AddEntity(test.Make());
    EXPECT_EQ(many.Groups()[0], first) << typeid(Group).name();
    EXPECT_EQ(many.GetEntityNumbers(), static_cast<int>(entities.size()) + 301);

    // Check and Count take the same walk: every active instance, the last pages' too, in index order.
    many.RemoveEntity(*entities[59]);
    EXPECT_EQ(many.template Count<Group>([](Group&) { return true; }), many.GetEntityNumbers())
        << typeid(Group).name();
    int visited = 0;
    EXPECT_FALSE(many.template Check<Group>([&](Group& g) {
        ++visited;
        return g.entity != entities[50];
    }));
    EXPECT_EQ(visited, 51) << typeid(Group).name();
}

TEST_F(ChunkTest, WalkCrossesEveryInstanceWhereverTheyAreKept) {
    std::vector<Entity*> entities;
    for (int i = 0; i < 60; ++i) entities.push_back(&Make());
    CheckWalkOverManyInstances<MoveGroup>(*this, entities);
    CheckWalkOverManyInstances<HeapMoveGroup>(*this, entities);
}

// Room reserved while a page is part full: the instances added afterwards run across the reserved pages
// and are walked in index order, and neither the index list nor the free list moves as it fills.
template <class Group>
void CheckReservedRoom(ChunkTest& test) {
    ComponentChunk reserved{std::make_unique<Group>(), static_cast<int>(GroupSlot::MoveGroup)};
    constexpr int kRoom = 200;
    std::vector<Entity*> added;
    auto add = [&] {
        Entity& e = test.Make();
        reserved.AddEntity(e);
        added.push_back(&e);
    };
    for (int i = 0; i < 5; ++i) add();
    reserved.Reserve(kRoom);
    const auto* indices = reserved.Groups().data();
    const auto* freeList = reserved.BannedIndex().data();
    while (added.size() < kRoom) add();
    std::vector<Entity*> seen;
    reserved.template Iterate<Group>([&](Group& g) { seen.push_back(g.entity); });
    EXPECT_EQ(seen, added) << typeid(Group).name();
    for (Entity* e : added) reserved.RemoveEntity(*e);
    EXPECT_EQ(reserved.GetEntityNumbers(), 0);
    EXPECT_EQ(reserved.Groups().data(), indices) << typeid(Group).name();
    EXPECT_EQ(reserved.BannedIndex().data(), freeList) << typeid(Group).name();
}

TEST_F(ChunkTest, ReservedRoomFillsInIndexOrderWithoutMovingItsLists) {
    CheckReservedRoom<MoveGroup>(*this);
    CheckReservedRoom<HeapMoveGroup>(*this);
}

TEST_F(ChunkTest, IterationPassesItsValuesThrough) {
    Entity& a = Make();
    chunk.AddEntity(a);
    float seenTime = 0;
    int seenCount = 0;
    chunk.Iterate<MoveGroup>(
        [&](MoveGroup& g, float dt, int& counter) {
            g.data1->speed += dt;
            seenTime = dt;
            ++counter;
        },
        0.5F, seenCount);
    EXPECT_EQ(seenTime, 0.5F);
    EXPECT_EQ(seenCount, 1);
    EXPECT_EQ(a.GetComponent<Move>()->speed, 1.5F);
}

TEST_F(ChunkTest, CheckAndCountOverActiveInstances) {
    EXPECT_TRUE(chunk.Check<MoveGroup>([](MoveGroup&) { return false; })) << "empty chunk";
    EXPECT_EQ(chunk.Count<MoveGroup>([](MoveGroup&) { return true; }), 0);
    EXPECT_EQ(chunk.Count<MoveGroup>([](MoveGroup&) { return 5; }), 0);

    Entity& a = Make();
    Entity& b = Make();
    Entity& c = Make();
    for (Entity* e : {&a, &b, &c}) chunk.AddEntity(*e);
    a.GetComponent<Move>()->speed = 2;
    b.GetComponent<Move>()->speed = 3;
    c.GetComponent<Move>()->speed = 4;
    chunk.RemoveEntity(c);
    EXPECT_EQ(chunk.Count<MoveGroup>([](MoveGroup& g) { return g.data1->speed > 2; }), 1);
    EXPECT_EQ(chunk.Count<MoveGroup>([](MoveGroup& g) { return static_cast<int>(g.data1->speed); }), 5);
    EXPECT_TRUE(chunk.Check<MoveGroup>([](MoveGroup& g) { return g.data1->speed < 4; }));
    EXPECT_FALSE(chunk.Check<MoveGroup>([](MoveGroup& g) { return g.data1->speed < 3; }));
}

TEST_F(ChunkTest, FindsEntitiesNearAPointInThreeDimensions) {
    Entity& exact = Make({3, 0, 4});     // distance 5
    Entity& high = Make({0, 5.01F, 0});  // just too far, straight up
    Entity& nearFirst = Make({1, 0, 0});
    Entity& nearSecond = Make({-1, 0, 0});
    for (Entity* e : {&exact, &high, &nearFirst, &nearSecond}) chunk.AddEntity(*e);

    EXPECT_EQ(chunk.GetEntityCloseToPoint({0, 0, 0}, 5),
              (std::vector<Entity*>{&exact, &nearFirst, &nearSecond}));
    std::vector<Entity*> reused{&high};
    chunk.GetEntityCloseToPoint({0, 0, 0}, 1, reused);
    EXPECT_EQ(reused, (std::vector<Entity*>{&nearFirst, &nearSecond}));
    EXPECT_EQ(chunk.GetClosestEntityToPoint({0, 0, 0}), &nearFirst) << "ties go to the lower index";
    EXPECT_EQ(chunk.GetFirstEntity(), &exact);

    for (Entity* e : {&exact, &high, &nearFirst, &nearSecond}) chunk.RemoveEntity(*e);
    EXPECT_EQ(chunk.GetClosestEntityToPoint({0, 0, 0}), nullptr);
    EXPECT_EQ(chunk.GetFirstEntity(), nullptr);
    EXPECT_TRUE(chunk.GetEntityCloseToPoint({0, 0, 0}, 100).empty());
}

TEST_F(ChunkTest, AskingForAnotherGroupClassIsABadCast) {
    Entity& a = Make();
    chunk.AddEntity(a);
    platform::LogCapture log;
    EXPECT_THROW(chunk.Iterate<EnemyGroup>([](EnemyGroup&) {}), std::bad_cast);
    EXPECT_EQ(log.ErrorCount(), 1);
}

struct PlayerInput : Tessel::Component<PlayerInput, Tessel::ComponentTypeId::PlayerInputComponent> {};
class MovePlayerGroup : public Tessel::ComponentGroup<MovePlayerGroup, PlayerInput, Move> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::MovePlayerGroup;
};

TEST_F(ChunkTest, UnboundChunkBindsItsClassOnceRegistered) {
    constexpr int slot = static_cast<int>(GroupSlot::MovePlayerGroup);
    ComponentChunk unbound{ECSDefinition::CreateGroupModel(slot), slot};
    EXPECT_EQ(unbound.Model(), nullptr);
    EXPECT_EQ(unbound.Bits(), Tessel::ComponentBitOf(Tessel::ComponentTypeId::PlayerInputComponent));

    PlayerInput input;
    Entity player;
    player.AddComponent(input);
    platform::LogCapture log;
    unbound.AddEntity(player);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(unbound.GetEntityNumbers(), 0);

    ECSDefinition::RegisterGroup<MovePlayerGroup>();
    unbound.AddEntity(player);
    EXPECT_EQ(unbound.GetEntityNumbers(), 1);
    int visited = 0;
    unbound.Iterate<MovePlayerGroup>([&](MovePlayerGroup& g) { visited += g.data1 == &input ? 1 : 0; });
    EXPECT_EQ(visited, 1);
}

class EntityManagerTest : public EcsTest {
protected:
    Tessel::EntityEvents events;
};

TEST_F(EntityManagerTest, RegistersThroughTheEventsBeforeOtherListeners) {
    std::vector<int> seenCounts;
    Tessel::EntityManager manager(events);
    events.onSpawnedEntity.Append(
        [&](Entity&) { seenCounts.push_back(manager.GetEntityNumbers<EnemyGroup>()); });
    events.onRemovedEntity.Append(
        [&](Entity&) { seenCounts.push_back(manager.GetEntityNumbers<EnemyGroup>()); });
    EXPECT_EQ(manager.GroupNumbers(), 25);

    AIInput input;
    Move move;
    Entity enemy;
    enemy.AddComponent(input);
    enemy.AddComponent(move);
    events.onSpawnedEntity.Raise(enemy);
    EXPECT_EQ(manager.GetEntityNumbers<MoveGroup>(), 1);
    EXPECT_EQ(manager.GetEntityNumbers<HitPointGroup>(), 0) << "only chunks whose first component it has";
    EXPECT_EQ(manager.GetFirst<EnemyGroup>(), &enemy);
    events.onRemovedEntity.Raise(enemy);
    EXPECT_EQ(seenCounts, (std::vector<int>{1, 0}));
    EXPECT_EQ(manager.GetEntityNumbers<MoveGroup>(), 0);
}

TEST_F(EntityManagerTest, ForeachReachesTheChunkOfTheGroupClass) {
    Tessel::EntityManager manager(events);
    Hitpoint hitpoint;
    Entity entity;
    entity.AddComponent(hitpoint);
    manager.AddEntity(entity);
    int total = 0;
    manager.Foreach<HitPointGroup>(
        [&](HitPointGroup& g, float scale) { total += static_cast<int>(g.data1->hp * scale); }, 2.0F);
    EXPECT_EQ(total, 20);
    EXPECT_EQ(manager.Count<HitPointGroup>([](HitPointGroup& g) { return g.data1->hp; }), 10);
    EXPECT_TRUE(manager.Check<HitPointGroup>([](HitPointGroup& g) { return g.data1->hp == 10; }));

    manager.OnDestroy();
    EXPECT_EQ(manager.GetEntityNumbers<HitPointGroup>(), 0);
}

TEST(EntityManager, RefusesToBeBuiltBeforeInit) {
    ECSDefinition::ResetForTesting();
    Tessel::EntityEvents events;
    platform::LogCapture log;
    EXPECT_THROW(Tessel::EntityManager{events}, std::logic_error);
}

}  // namespace
