/*
 * Runs the same pool and life-time cases against the backpack and the battle scene. A case takes a
 * copy of the template from the master's spawn hook, announces it with the spawned event and steps
 * the master with fixed frame times. It then checks whether the object is active, how many
 * entities are registered and which copy comes out next. Removed and expired entities stay in the
 * pool, hidden, so the order of spawns and removals decides which copy a later spawn gets.
 */
#include <memory>

#include "FakeEcs.h"
#include "SceneFixtures.h"
#include "platform/core/Engine.h"

namespace {

using Tessel::Entity;
using namespace fakes;

// A scene with the pool and life-time systems, and a template with a life time of 3 s.
template <class SceneT>
class PoolTest : public EcsTest {
protected:
    using Holder = typename SceneT::Holder;
    using LifeTime = typename SceneT::LifeTime;

    PoolTest() {
        templ = platform::SceneObject::CreateDetached("effect");
        auto& holder = templ->AddComponent<Holder>();
        holder.template Emplace<LifeTime>();
        holder.template Emplace<Move>();
        templateHolder = &holder;
        auto pool = std::make_unique<typename SceneT::PoolSystem>();
        // Taken before the move below: afterwards the master owns the system, and this pointer is
        // how a test looks into the pool.
        poolSystem = pool.get();
        master = scene.Build(SystemList<typename SceneT::System>(
            std::move(pool), std::make_unique<typename SceneT::LifeTimeSystem>()));
    }

    // Two steps are needed: the hook hands out a copy but does not register it, and the event then
    // makes it count in Registered() and restarts its life time.
    Entity& Spawn() {
        Entity& entity = master->GetGameFunction().onSpawnEntityFromPool(*templateHolder);
        master->GetGameEvent().onSpawnedEntity.Raise(entity);
        return entity;
    }
    void Remove(Entity& entity) { master->GetGameEvent().onRemovedEntity.Raise(entity); }
    int Registered() {
        return master->GetEntityManager().template GetEntityNumbers<typename SceneT::LifeTimeGroup>();
    }

    // Members are destroyed in reverse order, so the master and its systems go before the
    // template, the scene and the engine.
    platform::Engine engine;
    SceneT scene;
    std::unique_ptr<platform::SceneObject> templ;
    Holder* templateHolder = nullptr;
    typename SceneT::PoolSystem* poolSystem = nullptr;
    std::unique_ptr<typename SceneT::Master> master;
};

using Scenes = ::testing::Types<BackPackScene, BattleScene>;
TYPED_TEST_SUITE(PoolTest, Scenes);

TYPED_TEST(PoolTest, ReusesTheFirstFreeCopyInCreationOrder) {
    Entity& first = this->Spawn();
    Entity& second = this->Spawn();
    EXPECT_NE(&first, &second);
    // The template is detached and is not handed out itself; its copies live in the engine's
    // current scene.
    EXPECT_NE(first.gameObject, this->templ.get());
    EXPECT_EQ(first.gameObject->GetScene(), &this->engine.Current());

    this->Remove(first);
    EXPECT_FALSE(first.gameObject->ActiveSelf()) << "the pool hides a removed entity";
    EXPECT_EQ(this->Registered(), 1) << "and the entity manager let it go first";
    Entity& again = this->Spawn();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.gameObject->ActiveSelf());

    Entity& third = this->Spawn();
    this->Remove(second);
    this->Remove(third);
    EXPECT_EQ(&this->Spawn(), &second) << "the second of three, the first free one";
    EXPECT_EQ(this->poolSystem->pool.Pool().at(this->templ.get()).size(), 3U);
}

TYPED_TEST(PoolTest, DefaultHooksMakeANewCopyEveryTime) {
    // A function record of its own, not the master's, so the pool system does not stand behind
    // these hooks.
    typename TypeParam::Function hooks;
    Entity& a = hooks.onSpawnEntityFromPool(*this->templateHolder);
    Entity& b = hooks.onSpawnEntityFromPool(*this->templateHolder);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.GetComponent<Move>()->owner(), &a);
    EXPECT_EQ(this->Registered(), 0) << "spawning registers nothing";

    platform::SceneObject& parent = this->engine.Current().CreateObject("parent");
    platform::SceneObject& child = hooks.onSpawnGameObjectFromPool(*this->templ, &parent.GetTransform());
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(hooks.onSpawnGameObjectFromPool(*this->templ, nullptr).Parent(), nullptr);
}

TYPED_TEST(PoolTest, LifeTimeEndsInTheFrameItsTimeReachesTheLifetime) {
    Entity& entity = this->Spawn();
    auto* life = entity.template GetComponent<typename TestFixture::LifeTime>();
    // Frame times of 0.5 add up exactly in binary, so the counts can be compared for equality.
    for (int frame = 1; frame <= 5; ++frame) this->master->OnUpdate(0.5F);
    EXPECT_EQ(life->timeCount, 2.5F);
    EXPECT_TRUE(entity.gameObject->ActiveSelf());
    this->master->OnUpdate(0.5F);
    EXPECT_EQ(this->Registered(), 0) << "3 s reached in the sixth frame of 0.5 s";
    EXPECT_FALSE(entity.gameObject->ActiveSelf());

    Entity& again = this->Spawn();
    ASSERT_EQ(&again, &entity);
    EXPECT_EQ(life->timeCount, 0) << "a pooled entity lives its whole time again";
    this->master->OnUpdate(0.5F);
    EXPECT_EQ(life->timeCount, 0.5F);
}

using BattleLifeTime = PoolTest<BattleScene>;

TEST_F(BattleLifeTime, DisabledLifeTimeNeitherCountsNorExpires) {
    Entity& entity = Spawn();
    auto* life = entity.GetComponent<kro::Battle::LifeTimeComponent>();
    life->enabled = false;
    // Ten frames make 5 s, well past the 3 s life time.
    for (int frame = 0; frame < 10; ++frame) master->OnUpdate(0.5F);
    EXPECT_EQ(life->timeCount, 0);
    EXPECT_EQ(Registered(), 1);
}

TEST_F(BattleLifeTime, SpawningRestartsTheCountThroughTheSpawnListener) {
    Entity& entity = Spawn();
    auto* life = entity.GetComponent<kro::Battle::LifeTimeComponent>();
    master->OnUpdate(1.0F);
    Remove(entity);
    // Written after the removal, so the zero below must come from the spawn. The pool's one copy
    // is free, so this same component is spawned again.
    life->timeCount = 2.0F;
    Spawn();
    EXPECT_EQ(life->timeCount, 0);
}

}  // namespace
