/*
 * Checks how a component group takes its component pointers from an entity, either as a clone of a
 * model or by a direct Init. The components live on the test's stack, so the tests can compare a
 * group's fields with their addresses. The fixture rebuilds the ECS tables first, since adding a
 * component to an entity needs the ids held there.
 */
#include "FakeEcs.h"
#include "framework/LifeTimeGroup.h"
#include "framework/TopDownCharacterGroup.h"
#include "platform/core/Math.h"

namespace {

using Tessel::ECSDefinition;
using Tessel::Entity;
using namespace fakes;

class ComponentGroupTest : public EcsTest {};

TEST_F(ComponentGroupTest, GenericGroupTargetsItsFirstComponentAndFillsTheRest) {
    AIInput input;
    Hitpoint hitpoint;
    Entity entity;
    entity.AddComponent(input);
    entity.AddComponent(hitpoint);

    EnemyGroup model;
    EXPECT_EQ(model.GetTargetBits(), ECSDefinition::GetComponentBit<AIInput>());
    auto instance = model.CloneModel(entity);
    auto& group = dynamic_cast<EnemyGroup&>(*instance);
    EXPECT_TRUE(group.isActivated);
    EXPECT_EQ(group.entity, nullptr) << "the chunk sets the entity, not CloneModel";
    EXPECT_EQ(group.data1, &input);
    EXPECT_EQ(group.data2, nullptr) << "a missing further component leaves its field empty";
    EXPECT_EQ(group.data3, &hitpoint);
}

TEST_F(ComponentGroupTest, LifeTimeGroupRestartsTheCountWhenInitialised) {
    Tessel::LifeTimeComponent life;
    // The non-zero start makes the reset visible, as a fresh component could already hold 0.
    life.timeCount = 2.5F;
    Entity entity;
    entity.AddComponent(life);
    Tessel::LifeTimeGroup group;
    group.Init(entity);
    EXPECT_EQ(group.lifeTimeComponent, &life);
    EXPECT_EQ(life.timeCount, 0);
}

TEST_F(ComponentGroupTest, TopDownGroupFansCastsAroundStraightAhead) {
    struct Case {
        int rays;
        float angle;
        std::vector<float> degrees;
    };
    // The first yaw is -angle * (rays - 1) / 2 and each further cast adds angle. Three rays at 10
    // give -10, 0, 10; two give -5, 5, so an even count has no cast straight ahead.
    const Case cases[] = {{1, 10, {0}}, {3, 10, {-10, 0, 10}}, {2, 10, {-5, 5}}, {0, 10, {}}};
    for (const Case& c : cases) {
        Tessel::TopDownCharacterMovementComponent movement;
        movement.castRayNumbers = c.rays;
        movement.castAngle = c.angle;
        Entity entity;
        entity.AddComponent(movement);
        Tessel::TopDownCharacterGroup group;
        group.Init(entity);
        // A second Init must rebuild the rotations instead of appending, or the size check below
        // would find twice as many.
        group.Init(entity);
        EXPECT_EQ(group.characterMovement, &movement);
        ASSERT_EQ(movement.castRotations.size(), c.degrees.size()) << c.rays << " rays";
        for (std::size_t i = 0; i < c.degrees.size(); ++i) {
            const platform::Vec3 direction = movement.castRotations[i] * platform::kForward;
            // Passing x before z measures the angle from the +z axis, positive towards +x.
            const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
            EXPECT_NEAR(yaw, c.degrees[i], 1e-3F) << c.rays << " rays, cast " << i;
        }
    }
}

}  // namespace
