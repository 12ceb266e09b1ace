/*
 * Steps MotionAttack and ObjectThrow by hand, calling the patterns directly instead of going
 * through the AI's timer and reach test. Each test copies a template, announces the copy to get
 * its AI group, starts the attack and calls Attack once per 0.125 s frame until it returns false.
 * InitializeAttack stands for the landing and InterruputAttack for a death. Group counts in the
 * entity manager show what an attack has added to the battle: hit colliders, bullets or warning
 * circles.
 */
#include "EnemyFixture.h"
#include "battle/ColliderTriggerListener.h"
#include "battle/Groups.h"
#include "battle/bullets/Bullet_ThrowableObj.h"
#include "battle/components/BulletComponent.h"
#include "battle/enemies/MotionAttack.h"
#include "battle/enemies/ObjectThrow.h"
#include "framework/battle/LifeTimeComponent.h"
#include "framework/battle/LifeTimeGroup.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace kro::Battle::testing {
namespace {

// An enemy copy in the scene, announced, with its AI group at hand.
class AttackPatternTest : public EnemyFixture {
protected:
    // The spawned event is what registers the copy; its group is then picked out by entity, since
    // other entities may have AI groups too.
    AIInputGroup& Announce(Tessel::Entity& enemy) {
        events.onSpawnedEntity.Raise(enemy);
        AIInputGroup* found = nullptr;
        manager->Foreach<AIInputGroup>([&](AIInputGroup& group) {
            if (group.entity == &enemy) found = &group;
        });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Steps an attack until it ends; the number of steps that reported it running.
    int RunToEnd(AAIAttackFunction& attack, AIInputGroup& group, int limit = 200) {
        // The final call, which returns false, is made but not counted, so the attack is already
        // over on return. The limit turns an attack that never ends into a wrong count instead of
        // a hang.
        int running = 0;
        while (running < limit && attack.Attack(items, group, kFrame)) ++running;
        return running;
    }
    // Tests compare this with an earlier count and not with a fixed number, so attackers
    // registered by the announcement don't matter.
    int Registered() { return manager->GetEntityNumbers<BodyAttackerGroup>(); }
};

class MotionAttackTest : public AttackPatternTest {
protected:
    // The swipe is a child with an entity of its own, apart from the body's attacker. The times
    // are whole frames, 3 for the wind-up and 2 for the window, so the expected step counts are
    // exact.
    MotionAttackTest() {
        parts = MakeEnemyTemplate("Swiper");
        platform::SceneObject& swipe = parts.root->CreateChild("Swipe");
        auto& collider = swipe.AddComponent<platform::SphereCollider>(0.8F);
        collider.SetTrigger(true);
        auto& holder = swipe.AddComponent<EntityComponent>();
        holder.Emplace<AttackerComponent>().attackCollider = &collider;
        auto& attack = parts.ai->attackPattern.emplace_back().Emplace<MotionAttack>();
        // Points at the template's child; copying the enemy has to redirect it to the copy's
        // child, or all copies would share one swipe.
        attack.attackCollider = &holder;
        attack.animator = parts.animator;
        attack.attackCollisionAppearTime = 0.375F;
        attack.attackCollisionDisappearTime = 0.25F;
        attack.attackEndWaitTime = 0.0F;
    }
    static MotionAttack& SwipeOf(Tessel::Entity& enemy) {
        return static_cast<MotionAttack&>(
            *enemy.GetComponent<AIInputComponent>()->attackPattern.front().Item());
    }
    EnemyParts parts;
};

TEST_F(MotionAttackTest, HitColliderIsLiveForItsWindowAfterTheWindUp) {
    Tessel::Entity& enemy = Copy(*parts.root);
    AIInputGroup& group = Announce(enemy);
    MotionAttack& swipe = SwipeOf(enemy);
    ASSERT_NE(swipe.attackCollider, nullptr);
    ASSERT_NE(&swipe.attackCollider->Object(), parts.root->Children().front().get())
        << "the copy's own swipe";

    // Creates the link to the hit collider's attacker and leaves the collider off until the window
    // opens.
    swipe.InitializeAttack(items, *group.data1);
    ASSERT_NE(swipe.attackColliderEntity, nullptr);
    platform::Collider& live = *swipe.attackColliderEntity->attackCollider;
    EXPECT_FALSE(live.IsEnabled());
    EXPECT_EQ(swipe.attackColliderEntity->attackStatus.power, 8) << "the body's (tier-scaled) attack values";

    swipe.StartAttack(items, group);
    // Read after each step: the first step begins the wait, the fourth finds 0.375 s gone and
    // switches the collider on, and the sixth finds 0.25 s more gone, switches it off and returns
    // false, so it adds no entry.
    std::vector<bool> liveAfterStep;
    while (swipe.Attack(items, group, kFrame)) liveAfterStep.push_back(live.IsEnabled());
    // 0.375 s of wind-up (3 frames), live 0.25 s (2 frames), then off and over.
    EXPECT_EQ(liveAfterStep, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_FALSE(live.IsEnabled());
    EXPECT_FALSE(swipe.Attack(items, group, kFrame)) << "a finished attack stays finished";
}

TEST_F(MotionAttackTest, SwipeOfAnEnemyThatNeverLandedPlaysAndHitsNothing) {
    Tessel::Entity& enemy = Copy(*parts.root);
    AIInputGroup& group = Announce(enemy);
    MotionAttack& swipe = SwipeOf(enemy);
    // InitializeAttack is left out on purpose: without a landing there is no hit collider, yet the
    // sequence must run its 3 + 2 steps without one.
    const int registered = Registered();
    swipe.StartAttack(items, group);
    EXPECT_EQ(RunToEnd(swipe, group), 5) << "wind-up and window, as a landed enemy's";
    EXPECT_EQ(swipe.attackColliderEntity, nullptr);
    EXPECT_EQ(Registered(), registered) << "no hit collider joined the floor";
}

TEST_F(MotionAttackTest, LandingAgainKeepsOneRegistrationAndTakesTheNewTiersValues) {
    Tessel::Entity& enemy = Copy(*parts.root);
    AIInputGroup& group = Announce(enemy);
    MotionAttack& swipe = SwipeOf(enemy);
    parts.attacker->attackStatus.power = 8;
    enemy.GetComponent<AttackerComponent>()->attackStatus.power = 8;
    swipe.InitializeAttack(items, *group.data1);
    // Taken after the first landing, which is the one that registers the hit collider.
    const int registered = Registered();
    enemy.GetComponent<AttackerComponent>()->attackStatus.power = 13;
    // A second landing reads the body's power again, so 13 replaces 8 without a second
    // registration.
    swipe.InitializeAttack(items, *group.data1);
    EXPECT_EQ(Registered(), registered);
    EXPECT_EQ(swipe.attackColliderEntity->attackStatus.power, 13);
}

TEST_F(MotionAttackTest, EnemyWithoutBodyAttackSwipesWithItsAIValuesAndDyingSwitchesItOff) {
    templates.push_back(platform::SceneObject::CreateDetached("Bare"));
    platform::SceneObject& root = *templates.back();
    auto& collider = root.CreateChild("Swipe").AddComponent<platform::SphereCollider>(0.5F);
    auto& swipeHolder = collider.Object().AddComponent<EntityComponent>();
    swipeHolder.Emplace<AttackerComponent>().attackCollider = &collider;
    auto& holder = root.AddComponent<EntityComponent>();
    auto& ai = holder.Emplace<AIInputComponent>();
    // With no AttackerComponent on the root there are no body values to take, so the swipe falls
    // back on these.
    ai.attackStatus.power = 6;
    auto& attack = ai.attackPattern.emplace_back().Emplace<MotionAttack>();
    attack.animator = &root.AddComponent<platform::AnimationController>(Controller());
    attack.attackCollider = &swipeHolder;
    attack.attackCollisionAppearTime = 0.0F;
    // A window of eight frames, so the two steps below are still inside it when the interruption
    // comes.
    attack.attackCollisionDisappearTime = 1.0F;
    holder.Emplace<MoveComponent>();

    Tessel::Entity& enemy = Copy(root);
    AIInputGroup& group = Announce(enemy);
    MotionAttack& swipe = SwipeOf(enemy);
    swipe.InterruputAttack(items, *group.data1);  // before any landing: nothing to switch off
    swipe.InitializeAttack(items, *group.data1);
    EXPECT_EQ(swipe.attackColliderEntity->attackStatus.power, 6);
    swipe.StartAttack(items, group);
    swipe.Attack(items, group, kFrame);
    swipe.Attack(items, group, kFrame);
    ASSERT_TRUE(swipe.attackColliderEntity->attackCollider->IsEnabled());
    swipe.InterruputAttack(items, *group.data1);
    EXPECT_FALSE(swipe.attackColliderEntity->attackCollider->IsEnabled());
}

class ObjectThrowTest : public AttackPatternTest {
protected:
    // Builds a warning circle, a rock and a thrower. The rock has a solid sphere on its root and a
    // larger trigger on a child that does the hitting; the thrower holds it 2 above its root, with
    // the player 10 away.
    ObjectThrowTest() {
        platform::SceneObject& circle =
            *templates.emplace_back(platform::SceneObject::CreateDetached("Circle"));
        circle.AddComponent<EntityComponent>().Emplace<LifeTimeComponent>();
        battle().attackPredictEffectPrefab_Circle = &circle;

        platform::SceneObject& rock = *templates.emplace_back(platform::SceneObject::CreateDetached("Rock"));
        auto& body = rock.AddComponent<platform::RigidBody>();
        rock.AddComponent<platform::SphereCollider>(0.3F);
        auto& listener = rock.AddComponent<ColliderTriggerListener>();
        auto& hit = rock.CreateChild("Hit").AddComponent<platform::SphereCollider>(0.4F);
        hit.SetTrigger(true);
        auto& rockHolder = rock.AddComponent<EntityComponent>();
        auto& bullet = rockHolder.Emplace<BulletComponent>();
        bullet.hitCollider = &hit;
        bullet.hitListener = &listener;
        bullet.bulletType.Emplace<Bullet_ThrowableObj>();
        rockHolder.Emplace<MoveComponent>().rigidbody = &body;
        rockHolder.Emplace<AttackerComponent>().attackCollider = &hit;

        // The fourth argument is the AI's own attack power. The thrown rock is expected to carry
        // this 11.
        parts = MakeEnemyTemplate("Thrower", 7, 2.0F, 11);
        parts.root->tag = "Character";
        platform::SceneObject& hold = parts.root->CreateChild("Hold");
        hold.GetTransform().localPosition = {0, 2, 0};
        auto& attack = parts.ai->attackPattern.emplace_back().Emplace<ObjectThrow>();
        attack.objectHoldPoint = &hold.GetTransform();
        attack.throwObjectPrefab = &rock;
        attack.throwAngle = 45.0F;
        // Counted from the start of the attack, so it includes the one second of holding.
        attack.attackEndTime = 2.0F;
        platform::PhysicsWorld::Current()->SetGravity({0, -9.81F, 0});
        PlacePlayer({0, 0, 10});
    }
    static ObjectThrow& ThrowOf(Tessel::Entity& enemy) {
        return static_cast<ObjectThrow&>(
            *enemy.GetComponent<AIInputComponent>()->attackPattern.front().Item());
    }
    EnemyParts parts;
};

TEST_F(ObjectThrowTest, HoldsTheObjectForASecondThenLobsItAsTheEnemysAttack) {
    Tessel::Entity& enemy = Copy(*parts.root);
    AIInputGroup& group = Announce(enemy);
    ObjectThrow& thrower = ThrowOf(enemy);
    thrower.StartAttack(items, group);
    ASSERT_TRUE(thrower.Attack(items, group, kFrame));

    Tessel::Entity* rock = thrower.HeldObject();
    ASSERT_NE(rock, nullptr);
    // The hold point of the copy, not the template's, which the pattern pointed at before copying.
    EXPECT_EQ(rock->transform->Parent(), &enemy.gameObject->FindDescendant("Hold")->GetTransform());
    platform::RigidBody& body = *rock->GetComponent<MoveComponent>()->rigidbody;
    // While held, the rock must follow the hand: a body moved by physics or a live solid collider
    // would fight the parent's movement.
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(rock->gameObject->GetComponent<platform::Collider>()->IsEnabled());
    EXPECT_EQ(manager->GetEntityNumbers<BulletGroup>(), 0) << "not part of the entity world while held";
    ASSERT_EQ(manager->GetEntityNumbers<LifeTimeGroup>(), 1) << "the warning circle";
    const Tessel::Entity& circle = *manager->GetFirst<LifeTimeGroup>();
    // One second of holding plus the flight. At 45 degrees and 9.905 the flight lasts 2 * 9.905 *
    // 0.7071 / 9.81 = 1.428 s, so the circle goes as the rock is due to land.
    EXPECT_NEAR(circle.GetComponent<LifeTimeComponent>()->lifetime, 2.428F, 0.001F);
    EXPECT_EQ(circle.transform->Position(), platform::Vec3(0, 0, 10));

    // The first step took the rock in hand; steps 2 to 8 bring the hold to 0.875 s, and the ninth
    // step completes the second and throws.
    for (int step = 2; step <= 8; ++step) ASSERT_TRUE(thrower.Attack(items, group, kFrame));
    EXPECT_FALSE(thrower.isThrown) << "held for the whole second";
    ASSERT_TRUE(thrower.Attack(items, group, kFrame));
    EXPECT_TRUE(thrower.isThrown);
    EXPECT_EQ(manager->GetEntityNumbers<BulletGroup>(), 1);
    EXPECT_EQ(rock->transform->Parent(), nullptr);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(rock->gameObject->GetComponent<platform::Collider>()->IsEnabled());
    // The speed for 10 units of level ground at 45 degrees: the square root of 9.81 * 10 / sin 90°
    // is 9.905. The height of the hand does not enter into it.
    EXPECT_NEAR(glm::length(body.Velocity()), 9.905F, 0.01F) << "the lob's launch speed (mass 1)";
    // The rock prefab has no tag of its own; it takes the thrower's at the throw.
    EXPECT_EQ(rock->gameObject->tag, "Character");
    EXPECT_EQ(rock->GetComponent<AttackerComponent>()->attackStatus.power, 11);
    EXPECT_EQ(rock->gameObject->Layer(), 0) << "its bullet kind took over";

    // The ninth step began a wait of eight frames, so seven more calls report it running and the
    // eighth ends it.
    EXPECT_EQ(RunToEnd(thrower, group), 7) << "the rest of attackEndTime (1 s) after the hold";
    thrower.EndAttack(items, group);
    EXPECT_EQ(thrower.HeldObject(), nullptr);
}

TEST_F(ObjectThrowTest, DyingWhileHoldingDropsTheObjectBackIntoThePoolButAThrownOneFlies) {
    Tessel::Entity& enemy = Copy(*parts.root);
    AIInputGroup& group = Announce(enemy);
    ObjectThrow& thrower = ThrowOf(enemy);
    thrower.StartAttack(items, group);
    thrower.Attack(items, group, kFrame);
    // Kept because the pattern forgets the object when interrupted; the object itself is only
    // switched off, so it can still be looked at.
    Tessel::Entity* held = thrower.HeldObject();
    thrower.InterruputAttack(items, *group.data1);
    EXPECT_EQ(thrower.HeldObject(), nullptr);
    EXPECT_FALSE(held->gameObject->ActiveSelf()) << "free for the pool again";
    EXPECT_EQ(held->transform->Parent(), nullptr);

    // The same pattern must be able to start afresh after an interruption.
    thrower.StartAttack(items, group);
    for (int step = 0; step < 9; ++step) thrower.Attack(items, group, kFrame);
    // HeldObject still names the rock after the throw, until the attack ends; isThrown is what
    // tells the two cases apart.
    Tessel::Entity* thrown = thrower.HeldObject();
    ASSERT_TRUE(thrower.isThrown);
    thrower.InterruputAttack(items, *group.data1);
    EXPECT_TRUE(thrown->gameObject->ActiveSelf()) << "an object in flight keeps flying";
}

}  // namespace
}  // namespace kro::Battle::testing
