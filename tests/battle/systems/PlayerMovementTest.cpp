/*
 * Checks how touches become walking and how the camera trails the walker. The fixture builds the
 * input, move and camera systems around one Player object: touch events set the move component's
 * direction, frames then ramp currentMoveSpeed and drive the body's velocity, and the camera moves
 * once a follower is bound to it. Direction changes as soon as an event is raised, so it is
 * checked without a frame, while speed, velocity and camera position need Frame().
 */
#include "battle/systems/CameraSystem.h"
#include "battle/systems/MoveSystem.h"
#include "battle/systems/TopDownPlayerInputSystem.h"
#include "platform/render/Camera.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

class PlayerMovementTest : public BattleFixture {
protected:
    PlayerMovementTest() {
        Build<TopDownPlayerInputSystem, MoveSystem, CameraSystem>();
        platform::SceneObject& object = engine.Current().CreateObject("Player");
        body = &object.AddComponent<platform::RigidBody>();
        body->SetUseGravity(false);
        auto& holder = object.AddComponent<EntityComponent>();
        holder.Emplace<PlayerInputComponent>();
        move = &holder.Emplace<MoveComponent>();
        move->moveSpeed = 4.0F;
        move->rigidbody = body;
        follower = &holder.Emplace<CameraFollowerComponent>();
        player = &holder.ToEntity();
        // Announced last, when the entity already carries its input, move and follower components
        // and the move component knows its body.
        events().onSpawnedEntity.Raise(*player);
    }
    // Leaves the finger down: no end event is raised, so a test that wants a release raises
    // onOneTouchEnded itself. Each call also sets a new centre, because it starts with a begin
    // event.
    void Touch(platform::Vec2 begin, platform::Vec2 to) {
        events().onOneTouchBegin.Raise(platform::Vec3(begin, 0));
        events().onOneTouchMove.Raise(platform::Vec3(to, 0));
    }

    platform::RigidBody* body = nullptr;
    MoveComponent* move = nullptr;
    CameraFollowerComponent* follower = nullptr;
    Tessel::Entity* player = nullptr;
};

TEST_F(PlayerMovementTest, TheStickGivesAFullLengthWorldDirectionFromWhereTheTouchBegan) {
    Touch({500, 500}, {500.3F, 500});
    EXPECT_FLOAT_EQ(move->direction.x, 1.0F) << "no dead zone: any displacement is full length";
    Touch({500, 500}, {400, 500});
    EXPECT_FLOAT_EQ(move->direction.x, -1.0F) << "left of the centre walks toward world -x";
    Touch({500, 500}, {500, 650});
    EXPECT_FLOAT_EQ(move->direction.z, 1.0F) << "screen up is world +z";
    events().onOneTouchStayed.Raise(platform::Vec3(500, 500, 0));
    EXPECT_EQ(move->direction, platform::Vec3(0, 0, 0)) << "back on the centre: standing";
    Touch({500, 500}, {600, 500});
    events().onOneTouchEnded.Raise(platform::Vec3(600, 500, 0));
    EXPECT_EQ(move->direction, platform::Vec3(0, 0, 0));
}

TEST_F(PlayerMovementTest, AfterThePlayersDeathTheStickNoLongerSteers) {
    Touch({500, 500}, {600, 500});
    // From here neither a new drag nor the release may touch the direction, so it must still hold
    // the +x set while the player was alive, not zero.
    stat.playable = false;
    Touch({500, 500}, {500, 300});
    events().onOneTouchEnded.Raise(platform::Vec3(500, 300, 0));
    EXPECT_FLOAT_EQ(move->direction.x, 1.0F);
}

TEST_F(PlayerMovementTest, TheRampReachesFullSpeedAndBackInAThirdOfASecondWithoutClearingTheVelocity) {
    battle().moveSpeedAccelerationPower = 3.0F;
    Touch({500, 500}, {600, 500});
    Frame(3);  // 0.375 s: the ramp ends this frame a little above 1 ...
    // The ramp grows by power times frame time: 3 x 0.375 = 1.125. The overshoot is expected here,
    // since the limit of 1 takes hold one frame later.
    EXPECT_FLOAT_EQ(move->currentMoveSpeed, 1.125F);
    Frame();  // ... and is held at 1 from the next
    EXPECT_FLOAT_EQ(move->currentMoveSpeed, 1.0F);
    EXPECT_FLOAT_EQ(body->Velocity().x, 4.0F);
    events().onOneTouchEnded.Raise(platform::Vec3(600, 500, 0));
    Frame(3);
    // At the same rate three frames take 1.125 off a ramp of 1, which ends below zero, hence a
    // bound instead of an exact value.
    EXPECT_LE(move->currentMoveSpeed, 0.0F);
    EXPECT_FLOAT_EQ(body->Velocity().x, 4.0F) << "the body's own drag brings it to rest, not the mover";
    move->enable = false;
    // A value between the two ends, so a ramp running either way in spite of the disabled mover
    // would show.
    move->currentMoveSpeed = 0.5F;
    Touch({500, 500}, {600, 500});
    Frame();
    EXPECT_FLOAT_EQ(move->currentMoveSpeed, 0.5F);
}

TEST_F(PlayerMovementTest, TheCameraFollowsOnlyOnceBoundAndKeepsItsHeightAndTilt) {
    platform::SceneObject& object = engine.Current().CreateObject("Camera");
    auto& camera = object.AddComponent<platform::Camera>();
    object.GetTransform().SetPosition({0, 10, -5});
    const platform::Quat tilt = platform::EulerDegrees(CameraSystem::kCameraTiltDegrees, 0, 0);
    object.GetTransform().SetRotation(tilt);
    player->transform->SetPosition({6, 0, 4});
    Frame();
    EXPECT_EQ(object.GetTransform().Position(), platform::Vec3(0, 10, -5)) << "no camera bound yet";
    events().onSetCamera.Raise(*follower, camera);
    battle().cameraMoveSpeedPower = 100.0F;  // a blend of 1: straight to the target
    Frame();
    const platform::Vec3 at = object.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 6.0F);
    EXPECT_FLOAT_EQ(at.y, 10.0F);
    // The camera stands off along z by its own height times the factor, measured from the player's
    // z of 4.
    EXPECT_FLOAT_EQ(at.z, 4.0F + 10.0F * CameraSystem::kForwardOffsetFactor);
    EXPECT_EQ(object.GetTransform().Rotation(), tilt);
}

}  // namespace
}  // namespace kro::Battle::testing
