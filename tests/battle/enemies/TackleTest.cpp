/*
 * Runs one tackle through its phases: the warning box, the wait, the dash and the recovery, and
 * breaks it off in the middle of two of them. The constructor builds the arena, the wall and one
 * charger; Frame calls Attack and then steps the world, so the agent moves between two attack
 * updates. The tackle changes the agent's speed and acceleration for the dash, and the tests check
 * that both return to their old values however it ends.
 */
#include "EnemyFixture.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/enemies/Tackle.h"
#include "framework/battle/LifeTimeComponent.h"
#include "framework/battle/LifeTimeGroup.h"

namespace kro::Battle::testing {
namespace {

// A charger at the origin facing the player 4 units ahead, with a wall 2 units ahead.
class TackleTest : public EnemyFixture {
protected:
    TackleTest() {
        BuildArena();
        platform::SceneObject& wall = navSurface->Object().CreateChild("Wall");
        wall.SetLayer(LayerDefinition::LAYERNUMBER_WALL);
        // The wall is 1 unit deep and centred at z = 2.5, so its near face lies at z = 2.
        wall.GetTransform().localPosition = {0, 2.0F, 2.5F};
        wall.AddComponent<platform::BoxCollider>(platform::Vec3(6, 3, 1));
        // Built again after the wall is added, as the mesh from BuildArena does not know the wall.
        navSurface->Build();

        platform::SceneObject& box = *templates.emplace_back(platform::SceneObject::CreateDetached("Lane"));
        // The lifetime component is what lets Boxes count the warning box through LifeTimeGroup;
        // nothing else in this fixture is given one.
        box.AddComponent<EntityComponent>().Emplace<LifeTimeComponent>();
        battle().attackPredictEffectPrefab_Box = &box;

        EnemyParts parts = MakeEnemyTemplate("Charger");
        parts.root->GetComponent<platform::RigidBody>()->SetKinematic(true);
        // The speed of 2 is the normal value the tests expect back after a dash.
        AddAgent(parts).SetSpeed(2.0F);
        auto& tackle = parts.ai->attackPattern.emplace_back().Emplace<Tackle>();
        tackle.prepareTime = 0.5F;
        tackle.tackleRange = 5.0F;
        tackle.tackleSpeed = 10.0F;
        enemy = &Copy(*parts.root);
        events.onSpawnedEntity.Raise(*enemy);
        // The group's address is kept for the whole test, which relies on this charger being the
        // one enemy registered.
        manager->Foreach<AIInputGroup>([&](AIInputGroup& g) { group = &g; });
        PlacePlayer({0, 0, 4});
        Step();
    }
    Tackle& TackleOf() { return static_cast<Tackle&>(*group->data1->attackPattern.front().Item()); }
    platform::NavAgent& Agent() { return *group->data1->navMeshAgent; }
    int Boxes() { return manager->GetEntityNumbers<LifeTimeGroup>(); }
    bool Frame() {
        const bool running = TackleOf().Attack(items, *group, kFrame);
        Step();
        return running;
    }

    Tessel::Entity* enemy = nullptr;
    AIInputGroup* group = nullptr;
};

TEST_F(TackleTest, WallShortensTheLaneAndTheDashStopsThere) {
    Tackle& tackle = TackleOf();
    const float acceleration = Agent().Acceleration();
    tackle.StartAttack(items, *group);
    ASSERT_TRUE(Frame());
    ASSERT_EQ(Boxes(), 1);
    const Tessel::Entity& box = *tackle.PredictEffect();
    // The range of 5 is cut to the 2 units up to the wall, and the box's centre lies at half of
    // that, z = 1.
    EXPECT_NEAR(box.transform->localScale.z, 2.0F, 0.05F) << "the lane ends at the wall";
    EXPECT_NEAR(box.transform->Position().z, 1.0F, 0.05F) << "the box covers the lane's middle";
    EXPECT_NEAR(box.transform->Position().x, 0.0F, 0.05F);

    // With the frame above these make four frames, or 0.5 s: the whole prepareTime. The dash
    // starts on the fifth.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Frame());
    EXPECT_NEAR(enemy->transform->Position().z, 0.0F, 0.05F) << "waiting out prepareTime";
    EXPECT_FLOAT_EQ(Agent().Speed(), 2.0F);
    ASSERT_TRUE(Frame());
    EXPECT_FLOAT_EQ(Agent().Speed(), 10.0F) << "dashing";
    EXPECT_FLOAT_EQ(Agent().Acceleration(), Tackle::kDashAcceleration);

    int frames = 0;
    // The box vanishing marks the end of the dash; the limit of 40 frames keeps a dash that never
    // ends from hanging the test.
    while (Boxes() == 1 && frames < 40) {
        ASSERT_TRUE(Frame());
        ++frames;
    }
    EXPECT_EQ(Boxes(), 0) << "the box goes when the dash ends";
    // The lane's end lies at the wall, off the walkable mesh: the dash ends at the
    // latest after twice the lane's time at full speed plus a second (1.4 s).
    EXPECT_LE(frames * kFrame, 1.4F + kFrame);
    EXPECT_GT(enemy->transform->Position().z, 0.5F) << "it dashed towards the wall";
    EXPECT_LT(enemy->transform->Position().z, 2.0F) << "and not through it";
    EXPECT_FLOAT_EQ(Agent().Speed(), 2.0F) << "speed and acceleration restored";
    EXPECT_FLOAT_EQ(Agent().Acceleration(), acceleration);

    int recovering = 0;
    while (Frame()) ++recovering;
    EXPECT_EQ(recovering, 7) << "one second of recovery, the arrival frame included";
}

TEST_F(TackleTest, DyingBeforeTheDashRemovesTheWarningBox) {
    Tackle& tackle = TackleOf();
    tackle.StartAttack(items, *group);
    Frame();
    ASSERT_EQ(Boxes(), 1);
    tackle.InterruputAttack(items, *group->data1);
    // Checked without another step, so the box has to go within the call itself.
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(tackle.PredictEffect(), nullptr);
    tackle.InterruputAttack(items, *group->data1);  // again: nothing left to remove
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(TackleTest, DyingMidDashGivesTheAgentBackItsSpeedAndAcceleration) {
    Tackle& tackle = TackleOf();
    const float acceleration = Agent().Acceleration();
    tackle.StartAttack(items, *group);
    // The dash is expected on the fifth frame; the limit of 10 lets the assertion below report a
    // dash that never starts.
    for (int frame = 0; frame < 10 && Agent().Speed() != tackle.tackleSpeed; ++frame) Frame();
    ASSERT_FLOAT_EQ(Agent().Acceleration(), Tackle::kDashAcceleration) << "dashing";
    tackle.InterruputAttack(items, *group->data1);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_FLOAT_EQ(Agent().Speed(), 2.0F);
    EXPECT_FLOAT_EQ(Agent().Acceleration(), acceleration);
}

}  // namespace
}  // namespace kro::Battle::testing
