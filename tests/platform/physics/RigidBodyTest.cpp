/*
 * Drives small scenes through fixed physics steps and checks the motion, contacts and log lines
 * that come out against hand-worked numbers. The fixture tests place objects, give them colliders
 * and a body, set speeds or pushes, call Steps, then read the transform and the body back. The
 * determinism test instead builds its own engine twice and compares the two runs. Fifty steps make
 * one second, so the step counts and tolerances in these tests are tied to a step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"

namespace physics_test {
namespace {

using platform::BodyConstraints;
using platform::ForceMode;
using platform::RigidBody;
using platform::SceneObject;

// The push is 4 along x in every case, so expectedSpeed is 4 / mass for Impulse and plain 4 for
// VelocityChange. Changing the push in the test means reworking this column.
struct ImpulseCase {
    const char* name;
    float mass;
    ForceMode mode;
    bool withShape;  // a Bullet body, or a body the world moves itself
    float expectedSpeed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ImpulseCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ImpulseCase& c, std::ostream* out) {
    *out << c.name;
}

class ImpulseResponse : public PhysicsTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseResponse, GivesVelocityForTheBodysMass) {
    const ImpulseCase& c = GetParam();
    SceneObject& object = Place("body", Vec3(0, 0, 0));
    if (c.withShape) object.AddComponent<platform::SphereCollider>(0.5F);
    RigidBody& body = Body(object, false, false);
    body.SetMass(c.mass);
    Steps(1);

    body.AddForce(Vec3(4, 0, 0), c.mode);
    // Read before any step: the push has to show in the velocity at once, not only after the world
    // moves on.
    EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4F);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4F);
    // The new speed must count in full in the very next step: a mass of 0.5 gives 8, and 8 * 0.02
    // moves the body 0.16.
    EXPECT_NEAR(object.GetTransform().Position().x, c.expectedSpeed * platform::FrameClock::kFixedDeltaTime,
                1e-4F);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ImpulseResponse,
    ::testing::Values(ImpulseCase{"UnitMass", 1.0F, ForceMode::Impulse, true, 4.0F},
                      ImpulseCase{"HeavyBody", 2.0F, ForceMode::Impulse, true, 2.0F},
                      ImpulseCase{"LightBody", 0.5F, ForceMode::Impulse, true, 8.0F},
                      ImpulseCase{"HeavyTriggerOnlyBody", 2.0F, ForceMode::Impulse, false, 2.0F},
                      ImpulseCase{"VelocityChangeIgnoresMass", 4.0F, ForceMode::VelocityChange, true, 4.0F}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GravityConstraintsAndDragShapeTheMotion) {
    SceneObject& falling = Place("falling", Vec3(0, 10, 0));
    falling.AddComponent<platform::SphereCollider>(0.5F);
    Body(falling);
    SceneObject& pinned = Place("pinned", Vec3(5, 10, 0));
    pinned.AddComponent<platform::SphereCollider>(0.5F);
    RigidBody& pinnedBody = Body(pinned);
    // Only y and the rotation are frozen, so the upward 5 set below and gravity must both come to
    // nothing while x still runs at 1, from 5 to 6 in one second.
    pinnedBody.SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotation);
    pinnedBody.SetVelocity(Vec3(1, 5, 0));
    SceneObject& slowed = Place("slowed", Vec3(-5, 10, 0));
    // This body has no collider, so it can drift about 6.3 along x, past the falling sphere's x =
    // 0, without touching it.
    RigidBody& slowedBody = Body(slowed, false, false);
    slowedBody.SetDrag(1.0F);
    slowedBody.SetVelocity(Vec3(10, 0, 0));

    Steps(50);
    // One second of semi-implicit Euler at 50 steps: v = g t, y = y0 - g dt^2 n(n+1)/2.
    EXPECT_NEAR(falling.GetComponent<RigidBody>()->Velocity().y, -9.81F, 1e-3F);
    // The sum gives a drop of 5.003. The continuous formula g t^2 / 2 gives 4.905, which is
    // outside the tolerance, so this pins the order of integration: velocity first, then position.
    EXPECT_NEAR(falling.GetTransform().Position().y, 10.0F - 9.81F * 0.0004F * 50 * 51 / 2, 1e-2F);
    EXPECT_FLOAT_EQ(pinned.GetTransform().Position().y, 10.0F);
    EXPECT_NEAR(pinned.GetTransform().Position().x, 6.0F, 1e-3F);
    // Drag divides the speed by 1 + drag * dt = 1.02 each step, leaving about 3.715. Multiplying
    // by 0.98 instead would leave about 3.64 and fail.
    EXPECT_NEAR(slowedBody.Velocity().x, 10.0F * std::pow(1.0F / 1.02F, 50.0F), 1e-3F);
}

TEST_F(PhysicsTest, BodyMovedByGameCodeJumpsThere) {
    Ground();
    SceneObject& crate = Place("crate", Vec3(0, 0.5F, 0));
    crate.AddComponent<platform::BoxCollider>(Vec3(1, 1, 1));
    Body(crate);
    Steps(100);
    // Writes the transform, not the body. The next step has to carry the new place into the
    // simulation rather than overwrite it with the old one.
    crate.GetTransform().localPosition = Vec3(4, 3, 0);
    Steps(1);
    EXPECT_NEAR(crate.GetTransform().Position().x, 4.0F, 1e-3F);
    // Gravity already acts in the step that takes up the jump. From rest that is only 9.81 *
    // 0.0004, about 0.004, so the check asks for no more than "below 3".
    EXPECT_LT(crate.GetTransform().Position().y, 3.0F);
    Steps(100);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.05F);
}

TEST_F(PhysicsTest, ChildCollidersFormOneBodyThatFallsAsAUnit) {
    Ground();
    SceneObject& dumbbell = Place("dumbbell", Vec3(0, 3, 0));
    // The body comes before the children, so colliders added later, on other objects, still have
    // to join it. Frozen rotation keeps the bar level, so both ends land together.
    Body(dumbbell).SetConstraints(BodyConstraints::FreezeRotation);
    for (float x : {-1.0F, 1.0F}) {
        SceneObject& end = dumbbell.CreateChild(x < 0 ? "left" : "right");
        end.GetTransform().localPosition = Vec3(x, 0, 0);
        end.AddComponent<platform::SphereCollider>(0.5F);
    }
    ContactRecorder& hears = Record(dumbbell);
    Steps(100);
    EXPECT_NEAR(dumbbell.GetTransform().Position().y, 0.5F, 0.05F);
    EXPECT_NEAR(dumbbell.GetTransform().Position().x, 0.0F, 1e-3F);
    // Both ends touch the ground: each pair reports once, to the body's object.
    EXPECT_EQ(hears.collisions, (std::vector<std::string>{"ground", "ground"}));
}

TEST_F(PhysicsTest, KinematicBodyPushesMovingBodyAside) {
    Ground();
    SceneObject& pusher = Place("pusher", Vec3(-3, 0.5F, 0));
    pusher.AddComponent<platform::BoxCollider>(Vec3(1, 1, 1));
    Body(pusher, true);
    SceneObject& ball = Place("ball", Vec3(0, 0.5F, 0));
    ball.AddComponent<platform::SphereCollider>(0.5F);
    Body(ball);
    for (int i = 0; i < 60; ++i) {
        // The near faces start 2 apart, so contact comes after about 40 of these steps. The last
        // 20 push: the box face ends at x = 0.5, which puts a ball still touching it at x = 1.
        pusher.GetTransform().localPosition.x += 0.05F;
        Steps(1);
    }
    EXPECT_GT(ball.GetTransform().Position().x, 0.5F);
}

// Positions of a small pile after a fixed number of steps, in a fresh engine.
std::vector<Vec3> RunPile() {
    // The clock is reset through a static call, outside the engine, so it must be done before each
    // run for both to start from the same time.
    platform::FrameClock::Reset();
    platform::Engine engine;
    platform::Scene& scene = engine.Current();
    scene.CreateObject("ground").AddComponent<platform::BoxCollider>(Vec3(20, 1, 20));
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 6; ++i) {
        SceneObject& box = scene.CreateObject("box");
        // Unit boxes 1.1 apart in height start with a gap of 0.1, and the sideways shifts make
        // them land off centre. Box 3, for example, starts at (0.3, 4.3, 0.3).
        box.GetTransform().localPosition =
            Vec3(0.3F * static_cast<float>(i % 2), 1.0F + 1.1F * static_cast<float>(i),
                 0.1F * static_cast<float>(i));
        box.AddComponent<platform::BoxCollider>(Vec3(1, 1, 1));
        box.AddComponent<RigidBody>();
        boxes.push_back(&box);
    }
    for (int frame = 0; frame < 180; ++frame) engine.Step(platform::FrameClock::kHeadlessDeltaTime);
    std::vector<Vec3> positions;
    // Positions are copied out by value because the engine, and the boxes with it, end with this
    // function.
    for (SceneObject* box : boxes) positions.push_back(box->GetTransform().Position());
    return positions;
}

TEST(PhysicsDeterminism, SameStepsGiveTheSamePoses) {
    const std::vector<Vec3> first = RunPile();
    const std::vector<Vec3> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality on purpose: a tolerance would hide a run that depends on addresses,
        // leftover state or the order of contacts.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}

struct BadSizeCase {
    const char* name;
    const char* logged;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*make)(SceneObject&);
};

void PrintTo(const BadSizeCase& c, std::ostream* out) {
    *out << c.name;
}

class BadColliderSize : public PhysicsTest, public ::testing::WithParamInterface<BadSizeCase> {};

TEST_P(BadColliderSize, IsLeftOutWithALogLineUntilFixed) {
    // Capturing starts before the collider is made, so the line counts whether it is logged on
    // adding or in a later step.
    platform::LogCapture log;
    SceneObject& bad = Place("bad", Vec3(0, 0, 0));
    GetParam().make(bad);
    Ground();
    SceneObject& ball = Place("ball", Vec3(3, 2, 0));
    ball.AddComponent<platform::SphereCollider>(0.5F);
    Body(ball);
    Steps(60);
    // Exactly one line over 60 steps: a bad collider must not log again in every step.
    EXPECT_EQ(log.Count(GetParam().logged), 1);
    EXPECT_TRUE(log.Contains("'bad'"));
    platform::RayHit hit;
    // The ray goes straight down through the origin, where the bad object stands, so hitting the
    // ground shows that its collider is not in the world.
    ASSERT_TRUE(World().RayCast(Vec3(0, 10, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->Object().name, "ground");
    // The rest of the world went on.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5F, 0.05F);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BadColliderSize,
    ::testing::Values(
        BadSizeCase{"ZeroBox", "BoxCollider",
                    [](SceneObject& o) { o.AddComponent<platform::BoxCollider>(Vec3(0, 1, 1)); }},
        BadSizeCase{"NegativeSphere", "SphereCollider",
                    [](SceneObject& o) { o.AddComponent<platform::SphereCollider>(-1.0F); }},
        BadSizeCase{"FlatCapsule", "CapsuleCollider",
                    [](SceneObject& o) { o.AddComponent<platform::CapsuleCollider>(0.5F, 0.0F); }},
        BadSizeCase{"SquashedObject", "BoxCollider",
                    [](SceneObject& o) {
                        // The box size itself is valid here; the zero y scale is what flattens it.
                        o.GetTransform().localScale = Vec3(1, 0, 1);
                        o.AddComponent<platform::BoxCollider>(Vec3(1, 1, 1));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, NonFinitePoseIsLeftOutUntilFixedAndNanVelocityIsRefused) {
    platform::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SceneObject& lost = Place("lost", Vec3(nan, 0, 0));
    lost.AddComponent<platform::SphereCollider>(0.5F);
    RigidBody& lostBody = Body(lost);
    SceneObject& ball = Place("ball", Vec3(3, 2, 0));
    ball.AddComponent<platform::SphereCollider>(0.5F);
    RigidBody& ballBody = Body(ball);

    Steps(10);
    EXPECT_EQ(log.Count("not finite"), 1);
    // The ball still falls, so the NaN of one object has not spread to its neighbour or stopped
    // the step.
    EXPECT_LT(ball.GetTransform().Position().y, 2.0F);

    ballBody.SetVelocity(Vec3(0, nan, 0));
    EXPECT_TRUE(log.Contains("RigidBody on 'ball': a velocity must be finite"));
    EXPECT_TRUE(std::isfinite(ballBody.Velocity().y));

    // Only the position is mended. The same collider and body must come back by themselves,
    // without being added again.
    lost.GetTransform().localPosition = Vec3(-3, 5, 0);
    Steps(5);
    EXPECT_LT(lost.GetTransform().Position().y, 5.0F);
    EXPECT_LT(lostBody.Velocity().y, 0.0F);
    platform::RayHit hit;
    // There is no ground in this test and the ball is at x = 3, so the mended sphere is all this
    // ray can hit.
    EXPECT_TRUE(World().RayCast(Vec3(-3, 10, 0), Vec3(0, -1, 0), hit));
}

struct SettleCase {
    const char* name;
    float angularDrag;
    bool restsWithinFiveSeconds;
};

void PrintTo(const SettleCase& c, std::ostream* out) {
    *out << c.name;
}

class SpunSphere : public PhysicsTest, public ::testing::WithParamInterface<SettleCase> {};

// A sphere flung onto the ground with a hard spin rolls for as long as nothing takes the spin out of it.
TEST_P(SpunSphere, RestsOnTheGroundOnlyWithAngularDrag) {
    const SettleCase& c = GetParam();
    Ground(200.0F);
    SceneObject& ball = Place("ball", Vec3(0, 1, 0));
    ball.AddComponent<platform::SphereCollider>(0.3F);
    RigidBody& body = Body(ball);
    body.SetAngularDrag(c.angularDrag);
    // First the linear, then the angular speed under which the body counts as still.
    body.SetSleepSpeeds(0.3F, 1.0F);
    Steps(1);
    body.AddForce(Vec3(1, 3, 0.5F), ForceMode::Impulse);
    body.AddTorque(Vec3(200, -150, 300), ForceMode::Impulse);

    // Under a second in the air, about a second rolling out, then the two seconds of stillness a body
    // needs before it rests.
    Steps(250);
    EXPECT_EQ(body.IsResting(), c.restsWithinFiveSeconds);
    if (!c.restsWithinFiveSeconds) {
        // Well above the 0.3 limit, so the ball is truly rolling and not just short of its rest.
        EXPECT_GT(glm::length(body.Velocity()), 1.0F);
        return;
    }
    EXPECT_EQ(body.Velocity(), Vec3(0, 0, 0));
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.3F, 0.02F);
    const Vec3 rested = ball.GetTransform().Position();
    Steps(10);
    // Compared exactly: a resting body must not creep at all.
    EXPECT_EQ(ball.GetTransform().Position(), rested);

    // Game code wakes it: a push moves it again.
    body.SetVelocity(Vec3(2, 0, 0));
    EXPECT_FALSE(body.IsResting());
    Steps(5);
    // Five steps at a speed of 2 cover 0.2 at most, so 0.1 leaves room for what drag and friction
    // take.
    EXPECT_GT(ball.GetTransform().Position().x, rested.x + 0.1F);
}

INSTANTIATE_TEST_SUITE_P(Physics, SpunSphere,
                         ::testing::Values(SettleCase{"WithAngularDrag", 8.0F, true},
                                           SettleCase{"WithLittleAngularDrag", 0.05F, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RestingBodyHitByAFallingOneWakesAndHoldsItUp) {
    Ground();
    SceneObject& lower = Place("lower", Vec3(0, 0.5F, 0));
    lower.AddComponent<platform::BoxCollider>(Vec3(1, 1, 1));
    RigidBody& lowerBody = Body(lower);
    Steps(200);
    // Fatal, because the wake-up check below would prove nothing about a body that never rested.
    ASSERT_TRUE(lowerBody.IsResting());
    SceneObject& upper = Place("upper", Vec3(0, 3, 0));
    upper.AddComponent<platform::BoxCollider>(Vec3(1, 1, 1));
    Body(upper);
    // The upper box falls 1.5 before it touches, which takes 28 steps, so 30 looks just after the
    // hit.
    Steps(30);
    EXPECT_FALSE(lowerBody.IsResting());
    Steps(70);
    EXPECT_NEAR(lower.GetTransform().Position().y, 0.5F, 0.03F);
    EXPECT_NEAR(upper.GetTransform().Position().y, 1.5F, 0.05F);
}

TEST_F(PhysicsTest, ZeroSleepSpeedKeepsABodyAwakeAndBadSpeedsAreRefused) {
    Ground();
    SceneObject& crate = Place("crate", Vec3(0, 0.5F, 0));
    crate.AddComponent<platform::BoxCollider>(Vec3(1, 1, 1));
    RigidBody& body = Body(crate);
    body.SetSleepSpeeds(0.0F, 1.0F);
    platform::LogCapture log;
    body.SetSleepSpeeds(-1.0F, 1.0F);
    // NaN compares false with everything, so a bare "less than 0" test would let it through.
    body.SetSleepSpeeds(1.0F, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Count("sleep speeds must be 0 or more"), 2);
    // A refused call changes neither speed: the valid 1.0 passed along with the NaN must not have
    // been stored.
    EXPECT_EQ(body.SleepLinearSpeed(), 0.0F);
    EXPECT_EQ(body.SleepAngularSpeed(), 1.0F);
    Steps(200);
    // The same crate rests within 200 steps in the test above, so here the zero speed is what
    // keeps it awake.
    EXPECT_FALSE(body.IsResting());
    body.SetSleepSpeeds(0.8F, 1.0F);
    Steps(200);
    EXPECT_TRUE(body.IsResting());
}

}  // namespace
}  // namespace physics_test
