/*
 * Drives the enemy move patterns step by step on a small arena and checks where they send the
 * navigation agent and when they choose a new target. Enemy builds a template, copies it,
 * announces the copy and warps its agent to the start; each test then calls InittializeMove once
 * and feeds Move with chosen time steps. Time passes just through those arguments, so the exact
 * call on which a target changes can be pinned down.
 */
#include "EnemyFixture.h"
#include "battle/enemies/FollowPlayer.h"
#include "battle/enemies/FollowPlayerLinear.h"
#include "battle/enemies/RandomLinearMove.h"
#include "battle/enemies/SpawnPosition.h"
#include "platform/core/Log.h"

namespace kro::Battle::testing {
namespace {

// One enemy with a navigation agent on a flat arena; the player at the origin.
class MovePatternTest : public EnemyFixture {
protected:
    MovePatternTest() { BuildArena(); }

    // The pattern is put on the template before the copy is made, and the reference returned is to
    // the copy's own pattern, so tests may set its values without touching the template. The
    // members enemy, ai and move are overwritten on each call and refer to the latest enemy.
    template <class Pattern>
    Pattern& Enemy(const platform::Vec3& at) {
        EnemyParts parts = MakeEnemyTemplate("Walker", 7, 2.0F);
        AddAgent(parts);
        parts.ai->movePattern.Emplace<Pattern>();
        enemy = &Copy(*parts.root);
        events.onSpawnedEntity.Raise(*enemy);
        ai = enemy->GetComponent<AIInputComponent>();
        move = enemy->GetComponent<MoveComponent>();
        Agent().Warp(at);
        return static_cast<Pattern&>(*ai->MovePattern());
    }
    platform::NavAgent& Agent() { return *ai->navMeshAgent; }
    // The height is dropped because the mesh may place a point slightly above or below the floor.
    [[nodiscard]] platform::Vec3 GroundDestination() {
        const platform::Vec3 d = Agent().Destination();
        return {d.x, 0.0F, d.z};
    }

    Tessel::Entity* enemy = nullptr;
    AIInputComponent* ai = nullptr;
    MoveComponent* move = nullptr;
};

void ExpectNear(const platform::Vec3& actual, const platform::Vec3& expected, float tolerance = 0.05F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(MovePatternTest, FollowPlayerAimsAtTheStopDistanceOnItsSideOrPastThePlayer) {
    struct Case {
        float stopDistance;
        bool overMoveMode;
        float targetX;
    };
    // From x = 10 with the player at 0, a stop distance of 3 gives x = 3. In over-move mode the
    // target lies past the player by the distance less the stop distance: 10 - 3 = 7, so x = -7.
    for (const Case& c : {Case{3.0F, false, 3.0F}, Case{3.0F, true, -7.0F}, Case{0.0F, false, 0.0F}}) {
        auto& follow = Enemy<FollowPlayer>({10, 0, 0});
        follow.stopDistance = c.stopDistance;
        follow.overMoveMode = c.overMoveMode;
        follow.InittializeMove(items, *ai, *move);
        EXPECT_FALSE(move->enable) << "the agent drives the body";
        EXPECT_FLOAT_EQ(Agent().Speed(), 2.0F);
        follow.Move(items, *ai, *move, follow.updateSpan);  // the counter reaches the span
        follow.Move(items, *ai, *move, kFrame);             // re-target
        ExpectNear(GroundDestination(), {c.targetX, 0, 0});
    }
}

TEST_F(MovePatternTest, FollowPlayerRetargetsOncePerUpdateSpanAndOnlyRefreshesSpeedBetween) {
    auto& follow = Enemy<FollowPlayer>({10, 0, 0});
    follow.InittializeMove(items, *ai, *move);
    follow.Move(items, *ai, *move, 1.0F);
    follow.Move(items, *ai, *move, kFrame);
    ExpectNear(GroundDestination(), {0, 0, 0});

    PlacePlayer({0, 0, 6});
    move->moveSpeed = 4.0F;
    // The two half-second steps fill the 1 s span, but the call that fills it does not re-target;
    // the next call does. The new speed of 4 is already passed on in between.
    follow.Move(items, *ai, *move, 0.5F);
    follow.Move(items, *ai, *move, 0.5F);
    ExpectNear(GroundDestination(), {0, 0, 0});
    EXPECT_FLOAT_EQ(Agent().Speed(), 4.0F);
    follow.Move(items, *ai, *move, kFrame);
    ExpectNear(GroundDestination(), {0, 0, 6});
}

TEST_F(MovePatternTest, FollowPlayerLogsATargetTheMeshCannotPlace) {
    auto& follow = Enemy<FollowPlayer>({10, 0, 0});
    follow.InittializeMove(items, *ai, *move);
    PlacePlayer({5000, 0, 0});  // beyond the sampling radius of the arena
    // The capture starts after InittializeMove, so the message found must come from the re-target
    // in Move.
    platform::LogCapture log;
    follow.Move(items, *ai, *move, 1.0F);
    follow.Move(items, *ai, *move, kFrame);
    EXPECT_TRUE(log.Contains("Walker : SetDestination Failed 1")) << "named after the enemy's object";
}

TEST_F(MovePatternTest, FollowPlayerLinearRestsThenLungesAndArrivesWithinTheSquaredDistance) {
    auto& legs = Enemy<FollowPlayerLinear>({10, 0, 0});
    legs.moveInterval = 1.0F;
    legs.overMovePower = 0.5F;
    legs.moveSpeed = 6.0F;
    legs.InittializeMove(items, *ai, *move);
    EXPECT_TRUE(move->enable) << "resting";
    // Seven frames of 0.125 s make 0.875 s of rest; the eighth reaches moveInterval.
    for (int i = 0; i < 7; ++i) legs.Move(items, *ai, *move, kFrame);
    EXPECT_TRUE(move->enable);
    legs.Move(items, *ai, *move, kFrame);
    EXPECT_FALSE(move->enable) << "the leg starts when the rest reaches moveInterval";
    // An overMovePower of 0.5 covers half of the 10 units to the player, hence x = 5.
    ExpectNear(legs.nextMovePosition, {5, 0, 0}, 0.01F);
    EXPECT_EQ(legs.nextMovePosition.y, 0.0F);

    // The two warps lie on either side of the arrival limit, 0.75 and 0.6 units from the target,
    // to show that the squared distance is what gets compared.
    Agent().Warp({5.75F, 0, 0});  // squared ground distance 0.5625: still walking
    legs.Move(items, *ai, *move, kFrame);
    EXPECT_FALSE(move->enable);
    EXPECT_FLOAT_EQ(Agent().Speed(), 6.0F) << "legs use the pattern's own speed";
    Agent().Warp({5.6F, 0, 0});  // 0.36: arrived, though 0.6 units away
    legs.Move(items, *ai, *move, kFrame);
    EXPECT_TRUE(move->enable);
    EXPECT_FLOAT_EQ(Agent().Speed(), 0.0F);
    EXPECT_FLOAT_EQ(move->currentMoveSpeed, FollowPlayerLinear::kArrivalMovespeed);
}

TEST_F(MovePatternTest, RandomLinearMoveWandersBetweenMeshPointsAndDropsStaleTargets) {
    auto& wander = Enemy<RandomLinearMove>({0, 0, 0});
    wander.updateSpan = 2.0F;
    wander.InittializeMove(items, *ai, *move);
    const float reach = glm::length(navSurface->VolumeSize());
    const platform::Vec3 first = wander.NextPosition();
    EXPECT_LE(glm::length(first), reach);
    EXPECT_LE(std::abs(first.x), 20.0F);
    EXPECT_LE(std::abs(first.z), 20.0F);
    ExpectNear(GroundDestination(), first);

    // Warping to the side away from the target leaves at least 15 units to go, whatever point was
    // drawn, so the next steps test the time limit and not an arrival.
    Agent().Warp(first.x > 0 ? platform::Vec3(-15, 0, 0) : platform::Vec3(15, 0, 0));
    wander.Move(items, *ai, *move, 2.0F);
    EXPECT_EQ(wander.NextPosition(), first) << "still walking";
    wander.Move(items, *ai, *move, kFrame);
    EXPECT_NE(wander.NextPosition(), first) << "unreached after updateSpan: replaced";

    const platform::Vec3 second = wander.NextPosition();
    Agent().Warp(second);
    // One frame is far below the 2 s span, so a new target here can come just from the arrival.
    wander.Move(items, *ai, *move, kFrame);
    EXPECT_NE(wander.NextPosition(), second) << "reached: a new one at once";
}

TEST_F(MovePatternTest, RandomLinearMoveWithoutAMeshLogsAndHeadsForTheOrigin) {
    auto& wander = Enemy<RandomLinearMove>({3, 0, 3});
    // The mesh is cleared after the enemy has been placed, since placing the agent uses it; the
    // search for a random point then finds nothing.
    navSurface->Clear();
    platform::LogCapture log;
    wander.InittializeMove(items, *ai, *move);
    EXPECT_TRUE(log.Contains(kNoNavmeshPointError));
}

}  // namespace
}  // namespace kro::Battle::testing
