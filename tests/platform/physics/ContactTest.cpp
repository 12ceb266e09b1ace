/*
 * Builds small scenes out of boxes, spheres and capsules, runs fixed steps and checks which
 * contacts the objects hear, how often, and where bodies come to rest. A contact test places its
 * colliders and bodies and attaches recorders before the first step, so no entry is missed, then
 * alternates changes made by game code with calls to Steps and compares the recorded names. Sizes
 * and distances are chosen so that the outcome follows from plain arithmetic. Recorders add one
 * entry per enter notification and are not cleared between steps, so a count of 2 means a second,
 * separate touch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"

namespace physics_test {
namespace {

using platform::BoxCollider;
using platform::SceneObject;
using platform::SphereCollider;

// The zone reaches 1 m from the origin and the mover's sphere has a radius of 0.5, so x = 10 is
// clear of it while x = 0.5 and x = -0.5 both overlap.
TEST_F(PhysicsTest, TriggerEnterFiresOncePerOverlapAndAgainAfterSeparation) {
    BoxCollider& zone = StaticBox("zone", Vec3(0, 0, 0), Vec3(2, 2, 2));
    zone.SetTrigger(true);
    ContactRecorder& zoneHears = Record(zone.Object());
    SceneObject& mover = Place("mover", Vec3(10, 0, 0));
    mover.AddComponent<SphereCollider>(0.5F);
    Body(mover, true);
    ContactRecorder& moverHears = Record(mover);

    Steps(3);
    EXPECT_TRUE(zoneHears.triggers.empty());

    // A kinematic body moved by game code.
    mover.GetTransform().localPosition = Vec3(0.5F, 0, 0);
    // Ten steps inside the zone must still leave one entry. The whole vector is compared, so a
    // repeat on a later step would fail here.
    Steps(10);
    EXPECT_EQ(zoneHears.triggers, std::vector<std::string>{"mover"});
    EXPECT_EQ(moverHears.triggers, std::vector<std::string>{"zone"});

    // The steps spent out here end the first contact. Moving straight from 0.5 to -0.5 would stay
    // inside the zone and give no second entry.
    mover.GetTransform().localPosition = Vec3(10, 0, 0);
    Steps(3);
    mover.GetTransform().localPosition = Vec3(-0.5F, 0, 0);
    Steps(3);
    EXPECT_EQ(zoneHears.triggers.size(), 2U);
    EXPECT_EQ(moverHears.triggers.size(), 2U);
    EXPECT_TRUE(zoneHears.collisions.empty());
}

// The character has a collider but no body, so the bullet is the only moving side, and both sides
// must still hear the touch.
TEST_F(PhysicsTest, FastTriggerBodyHitsCharacterOnItsWay) {
    SceneObject& character = Place("character", Vec3(10, 1, 0));
    character.AddComponent<platform::CapsuleCollider>(0.5F, 2.0F);
    ContactRecorder& characterHears = Record(character);
    SceneObject& bullet = Place("bullet", Vec3(0, 1, 0));
    bullet.AddComponent<SphereCollider>(0.2F).SetTrigger(true);
    // Without gravity the bullet keeps its height of 1 and flies level into the capsule at x = 10.
    Body(bullet, false, false).SetVelocity(Vec3(30, 0, 0));
    ContactRecorder& bulletHears = Record(bullet);

    Steps(30);
    EXPECT_EQ(characterHears.triggers, std::vector<std::string>{"bullet"});
    EXPECT_EQ(bulletHears.triggers, std::vector<std::string>{"character"});
    // The bullet is a sensor: it flew on through.
    EXPECT_GT(bullet.GetTransform().Position().x, 15.0F);
}

// An attack reach on a character that stands still, swung out by game code between steps: the zone it
// reaches into hears it at the very next step, not one later.
TEST_F(PhysicsTest, TriggerMovedOnAStillBodyMeetsWhereItWasPutAtTheNextStep) {
    // The zone covers x from 2.5 to 3.5. The fighter's own sphere ends at 0.4 and the reach starts
    // out at the fighter's centre, so nothing touches at first.
    BoxCollider& zone = StaticBox("zone", Vec3(3, 1, 0), Vec3(1, 1, 1));
    zone.SetTrigger(true);
    ContactRecorder& zoneHears = Record(zone.Object());
    SceneObject& fighter = Place("fighter", Vec3(0, 1, 0));
    fighter.AddComponent<SphereCollider>(0.4F);
    Body(fighter, true);
    SceneObject& reach = Scene().CreateObject("reach");
    reach.SetParent(&fighter, false);
    reach.AddComponent<SphereCollider>(0.3F).SetTrigger(true);
    Steps(3);
    ASSERT_TRUE(zoneHears.triggers.empty());
    // Under the unturned fighter at (0, 1, 0) this puts the reach at (3, 1, 0), the middle of the
    // zone. Only the child's transform changes, so the move has to be noticed without the body
    // itself moving.
    reach.GetTransform().localPosition = Vec3(3, 0, 0);
    // Exactly one step: a larger count would hide a contact that arrives late.
    Steps(1);
    EXPECT_EQ(zoneHears.triggers, std::vector<std::string>{"reach"});
}

TEST_F(PhysicsTest, TriggerBodyReportsWhichPartOfAMovingBodyItTouched) {
    // The cart has a body but no collider of its own. Its shape comes entirely from the two
    // children, which makes the child's name the thing to check.
    SceneObject& cart = Place("cart", Vec3(0, 0, 0));
    Body(cart, false, false);
    for (float z : {-1.5F, 1.5F}) {
        SceneObject& part = cart.CreateChild(z < 0 ? "back" : "front");
        // The unit boxes cover z from -2 to -1 and from 1 to 2. The bullet flies along z = 1.5, so
        // it can touch the front part only.
        part.GetTransform().localPosition = Vec3(0, 0, z);
        part.AddComponent<BoxCollider>(Vec3(1, 1, 1));
    }
    SceneObject& bullet = Place("bullet", Vec3(-5, 0, 1.5F));
    bullet.AddComponent<SphereCollider>(0.2F).SetTrigger(true);
    Body(bullet, false, false).SetVelocity(Vec3(20, 0, 0));
    ContactRecorder& bulletHears = Record(bullet);
    ContactRecorder& cartHears = Record(cart);

    Steps(40);
    // The bullet hears the name of the touched child, while the recorder on the cart, the object
    // that carries the body, hears the bullet.
    EXPECT_EQ(bulletHears.triggers, std::vector<std::string>{"front"});
    // The part's body hears it too, as the body was touched.
    EXPECT_EQ(cartHears.triggers, std::vector<std::string>{"bullet"});
}

TEST_F(PhysicsTest, BodiesPassThroughTriggersUpToTheSolidPartsBehindThem) {
    // A gunman whose pickup trigger reaches far beyond his body, and a chaser walking at him.
    SceneObject& gunman = Place("gunman", Vec3(0, 0, 0));
    // The capsule's radius of 0.5 and the chaser's 0.5 make them touch at a centre distance of 1.
    // Stopping at the pickup trigger would leave 1.8 + 0.5 = 2.3 instead.
    gunman.AddComponent<platform::CapsuleCollider>(0.5F, 2.0F);
    Body(gunman, false, false);
    SceneObject& collector = gunman.CreateChild("collector");
    collector.AddComponent<SphereCollider>(1.8F).SetTrigger(true);
    ContactRecorder& collectorHears = Record(collector);
    BoxCollider& zone = StaticBox("zone", Vec3(4, 0, 0), Vec3(1, 2, 2));
    zone.SetTrigger(true);
    SceneObject& chaser = Place("chaser", Vec3(8, 0, 0));
    chaser.AddComponent<SphereCollider>(0.5F);
    platform::RigidBody& chaserBody = Body(chaser, false, false);

    for (int step = 0; step < 150; ++step) {
        // The velocity is set anew before each step so that the chaser keeps pressing after it has
        // touched something. Set once, it could lose its speed at the contact and the final gap
        // would say less.
        chaserBody.SetVelocity(Vec3(-3, 0, 0));
        Steps(1);
    }
    // The gunman's own capsule lies inside the pickup sphere yet is not in the list: parts of one
    // body do not report each other.
    EXPECT_EQ(collectorHears.triggers, std::vector<std::string>{"chaser"});
    // Neither the static zone nor the pickup trigger held it back: it leans on the capsule itself.
    const float gap = chaser.GetTransform().Position().x - gunman.GetTransform().Position().x;
    // The bounds leave 0.2 m either way around the expected gap of 1. The gap is taken between the
    // two bodies because the gunman is not kinematic and may be pushed along.
    EXPECT_LT(gap, 1.2F);
    EXPECT_GT(gap, 0.8F);
}

// Both spheres stay where they are, 0.5 m apart with radii of 0.5, so the layer table alone
// decides whether they meet.
TEST_F(PhysicsTest, TriggerBodiesMeetEachOtherOnlyWhileTheirLayersDo) {
    SceneObject& first = Place("first", Vec3(0, 0, 0), 8);
    first.AddComponent<SphereCollider>(0.5F).SetTrigger(true);
    Body(first, false, false);
    ContactRecorder& hears = Record(first);
    SceneObject& second = Place("second", Vec3(0.5F, 0, 0), 8);
    second.AddComponent<SphereCollider>(0.5F).SetTrigger(true);
    Body(second, false, false);

    Steps(2);
    EXPECT_EQ(hears.triggers.size(), 1U);
    World().SetLayerCollision(8, 8, false);
    // These steps let the world see the pair as not meeting. Switching the layers back on then
    // counts as a new touch and brings the second entry.
    Steps(2);
    World().SetLayerCollision(8, 8, true);
    Steps(2);
    EXPECT_EQ(hears.triggers.size(), 2U);
}

TEST_F(PhysicsTest, BoxTriggerBodyTellsTouchingBoxesAndSpheresFromNearMisses) {
    // A 2 m box turned 45 degrees: its corners reach 1.41 m along x and z. Every near miss lies
    // inside the box's bounds, so only the exact test can leave it out.
    SceneObject& sensor = Place("sensor", Vec3(0, 0, 0));
    // Measured along the diagonal, the turned box's face lies 1 m from the centre. That distance
    // separates the touching shapes below from the near misses.
    sensor.GetTransform().localRotation = glm::angleAxis(glm::radians(45.0F), Vec3(0, 1, 0));
    sensor.AddComponent<BoxCollider>(Vec3(2, 2, 2)).SetTrigger(true);
    Body(sensor, true);
    ContactRecorder& hears = Record(sensor);
    // Covers x from 1.1 to 1.5, so the sensor's corner at 1.41 pokes into it.
    StaticBox("box at the corner", Vec3(1.3F, 0, 0), Vec3(0.4F, 0.4F, 0.4F));
    // Its nearest corner is (0.9, 0.9), which is 1.27 m out along the diagonal and so beyond the
    // face at 1 m.
    StaticBox("box beside a face", Vec3(1.1F, 0, 1.1F), Vec3(0.4F, 0.4F, 0.4F));
    // Its centre is 1.13 m out along the diagonal. Turned like the sensor, it reaches 0.2 m back
    // towards it, to 0.93, and so crosses the face.
    StaticBox("turned box across a face", Vec3(-0.8F, 0, -0.8F), Vec3(0.4F, 0.4F, 0.4F))
        .Object()
        .GetTransform()
        .localRotation = glm::angleAxis(glm::radians(45.0F), Vec3(0, 1, 0));
    // The sensor's corner at z = 1.41 is 0.19 m from this centre, within the radius of 0.3. The
    // next sphere sits 1.41 m out on the diagonal and reaches in to 1.11, short of the face.
    Place("sphere at the corner", Vec3(0, 0, 1.6F)).AddComponent<SphereCollider>(0.3F);
    Place("sphere beside a face", Vec3(1.0F, 0, 1.0F)).AddComponent<SphereCollider>(0.3F);

    Steps(2);
    std::vector<std::string> heard = hears.triggers;
    // The contacts arise in the same scene at once and their order is not part of what is tested,
    // so the names are sorted before comparing.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"box at the corner", "sphere at the corner",
                                               "turned box across a face"}));
}

TEST_F(PhysicsTest, FallingBodyLandsOnBoxOnceNearTheFreeFallTime) {
    Ground();
    // Ground() must have run already, because the result of Find is dereferenced directly.
    ContactRecorder& groundHears = Record(*Scene().Find("ground"));
    const float startHeight = 5.0F;
    SceneObject& ball = Place("ball", Vec3(0, startHeight, 0));
    ball.AddComponent<SphereCollider>(0.5F);
    Body(ball);
    ContactRecorder& ballHears = Record(ball);

    Steps(150);
    // An assertion rather than an expectation, because the checks below read the recorded step and
    // collision. Comparing the whole list also proves that the ball landed once, without bouncing
    // into a second contact.
    ASSERT_EQ(ballHears.collisions, std::vector<std::string>{"ground"});
    EXPECT_EQ(groundHears.collisions, std::vector<std::string>{"ball"});
    // The ball's centre falls from 5 to 0.5, so the time is sqrt(2 * 4.5 / 9.81), about 0.96 s.
    const float expected = std::sqrt(2.0F * (startHeight - 0.5F) / 9.81F);
    // The step number can be turned into seconds since the start because no step was taken before
    // the ball was placed.
    const float landed =
        static_cast<float>(ballHears.stepOfFirstCollision) * platform::FrameClock::kFixedDeltaTime;
    EXPECT_NEAR(landed, expected, 0.05F);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5F, 0.05F);
    // The normal points from the ground towards the ball, the object that hears the collision.
    EXPECT_NEAR(ballHears.lastCollision.normal.y, 1.0F, 1e-3F);
    EXPECT_EQ(ballHears.lastCollision.thisCollider, ball.GetComponent<SphereCollider>());
    // The ground has only a collider, so the collision carries no body for the other side.
    EXPECT_EQ(ballHears.lastCollision.rigidBody, nullptr);
}

// Which kinds of collider pair report contacts, when they overlap from the start.
struct PairCase {
    const char* name;
    bool firstTrigger;
    const char* firstBody;  // "none", "kinematic", "moving"
    bool secondTrigger;
    const char* secondBody;
    // The number of entries the first object must have heard after all steps, not per step.
    size_t triggers;
    size_t collisions;
};

// GoogleTest finds this function by argument lookup and prints the case's name in messages.
// Without it the struct would be shown as raw bytes.
void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.name;
}

class ContactPairRules : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
protected:
    // Gives both objects the same unit box, so that the cases differ only in trigger flag and
    // body. With "none" no body is added, which leaves a static collider.
    SceneObject& Make(const char* name, bool trigger, const std::string& body, const Vec3& where) {
        SceneObject& object = Place(name, where);
        object.AddComponent<BoxCollider>(Vec3(1, 1, 1)).SetTrigger(trigger);
        // Gravity stays off, so a moving body does not drop out of the overlap by falling.
        if (body != "none") Body(object, body == "kinematic", false);
        return object;
    }
};

TEST_P(ContactPairRules, ReportsOnlyPairsThatMeet) {
    const PairCase& c = GetParam();
    SceneObject& first = Make("first", c.firstTrigger, c.firstBody, Vec3(0, 0, 0));
    // At 0.5 m apart the unit boxes share half a metre along x from the first step on.
    Make("second", c.secondTrigger, c.secondBody, Vec3(0.5F, 0, 0));
    ContactRecorder& hears = Record(first);
    Steps(5);
    EXPECT_EQ(hears.triggers.size(), c.triggers);
    EXPECT_EQ(hears.collisions.size(), c.collisions);
}

// The table follows two rules. A pair needs a body on at least one side, and two solids need a
// moving one among them. A trigger on either side turns the report into a trigger entry, so no
// case expects both kinds.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactPairRules,
    ::testing::Values(PairCase{"StaticTriggerStaticSolid", true, "none", false, "none", 0, 0},
                      PairCase{"StaticTriggerStaticTrigger", true, "none", true, "none", 0, 0},
                      PairCase{"StaticSolidKinematicSolid", false, "none", false, "kinematic", 0, 0},
                      PairCase{"KinematicSolidKinematicSolid", false, "kinematic", false, "kinematic", 0, 0},
                      PairCase{"StaticTriggerKinematicSolid", true, "none", false, "kinematic", 1, 0},
                      PairCase{"StaticSolidMovingSolid", false, "none", false, "moving", 0, 1},
                      PairCase{"KinematicSolidMovingSolid", false, "kinematic", false, "moving", 0, 1},
                      PairCase{"TriggerBodyStaticSolid", true, "moving", false, "none", 1, 0},
                      PairCase{"TriggerBodyTriggerBody", true, "moving", true, "moving", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisabledColliderAndInactiveObjectTakeNoPartUntilBack) {
    BoxCollider& zone = StaticBox("zone", Vec3(0, 0, 0), Vec3(2, 2, 2));
    zone.SetTrigger(true);
    // Switched off before the first step, so the zone has not yet met anything when it comes on
    // later.
    zone.SetEnabled(false);
    ContactRecorder& zoneHears = Record(zone.Object());
    SceneObject& mover = Place("mover", Vec3(0, 0, 0));
    mover.AddComponent<SphereCollider>(0.5F);
    Body(mover, true);

    Steps(3);
    EXPECT_TRUE(zoneHears.triggers.empty());
    zone.SetEnabled(true);
    // One step is enough for a collider that comes back, although the mover has not moved since it
    // was placed.
    Steps(1);
    EXPECT_EQ(zoneHears.triggers.size(), 1U);

    // Deactivating the whole object must end the contact just as disabling the collider would.
    // Only then does its return count as a second entry.
    mover.SetActive(false);
    Steps(3);
    mover.SetActive(true);
    Steps(1);
    EXPECT_EQ(zoneHears.triggers.size(), 2U);
}

// One way of switching a trigger off and on again, with the number of further entries the target
// must hear for it.
struct ComebackCase {
    const char* name;
    bool sensor;    // a trigger on a body without solid parts (a bullet), else a static trigger
    int stepsAway;  // steps taken while disabled (0: disabled and enabled again between two steps)
    // Layer 4 meets the target's layer 4. Layer 3 does not, because the test switches the pair 3
    // and 4 off.
    int layerOnReturn;
    int entersAfterReturn;
};

void PrintTo(const ComebackCase& c, std::ostream* out) {
    *out << c.name;
}

class DisabledTrigger : public PhysicsTest, public ::testing::WithParamInterface<ComebackCase> {};

// Pooled bullets and pickups switch their colliders off and on many times a second.
TEST_P(DisabledTrigger, ReportsNothingWhileOffAndIsFoundAgainWhenBack) {
    const ComebackCase& c = GetParam();
    World().SetLayerCollision(3, 4, false);
    SceneObject& target = Place("target", Vec3(0, 0, 0), 4);
    target.AddComponent<BoxCollider>(Vec3(1, 1, 1));
    Body(target, true);
    ContactRecorder& targetHears = Record(target);
    // Overlapping the target, and alone in the way of a ray along z at x = 1.1.
    SceneObject& zoneObject = Place("zone", Vec3(0.8F, 0, 0), 4);
    // The sphere covers x from 0.3 to 1.3 and the target ends at 0.5. They overlap, yet the ray at
    // x = 1.1 can meet only the sphere.
    auto& zone = zoneObject.AddComponent<SphereCollider>(0.5F);
    zone.SetTrigger(true);
    if (c.sensor) Body(zoneObject, false, false);
    Steps(2);
    ASSERT_EQ(targetHears.triggers.size(), 1U);

    zone.SetEnabled(false);
    // For a count of 0 this runs no frame, so the world takes no step between switching off and
    // on.
    Steps(c.stepsAway);
    platform::RayHit hit;
    if (c.stepsAway > 0) {
        EXPECT_FALSE(World().RayCast(Vec3(1.1F, 0, -5), Vec3(0, 0, 1), hit));
    }
    // The layer changes while the collider is off, so it has to come back under the new layer and
    // not the one it left with.
    zoneObject.SetLayer(c.layerOnReturn);
    zone.SetEnabled(true);
    Steps(3);
    // A return within a step continues the old contact and adds nothing. After steps away the old
    // contact has ended, so layer 4 gives a second entry and layer 3 none.
    EXPECT_EQ(targetHears.triggers.size(), 1U + static_cast<size_t>(c.entersAfterReturn));
    ASSERT_TRUE(World().RayCast(Vec3(1.1F, 0, -5), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, &zone);

    // Gone again for good: its contacts end, and a later return counts as a new touch.
    zone.SetEnabled(false);
    Steps(2);
    // Brings the cases that returned on layer 3 back to one that meets the target, so the count
    // below grows by one in all cases.
    zoneObject.SetLayer(4);
    zone.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(targetHears.triggers.size(), 2U + static_cast<size_t>(c.entersAfterReturn));
}

INSTANTIATE_TEST_SUITE_P(Physics, DisabledTrigger,
                         ::testing::Values(ComebackCase{"StaticBackAfterSteps", false, 3, 4, 1},
                                           ComebackCase{"StaticBackWithinAStep", false, 0, 4, 0},
                                           ComebackCase{"StaticBackOnALayerThatDoesNotMeet", false, 3, 3, 0},
                                           ComebackCase{"SensorBackAfterSteps", true, 3, 4, 1},
                                           ComebackCase{"SensorBackWithinAStep", true, 0, 4, 0},
                                           ComebackCase{"SensorBackOnALayerThatDoesNotMeet", true, 3, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisabledGroundLetsARestingBodyFallAndHoldsItAgainWhenBack) {
    BoxCollider& ground = Ground();
    // The crate starts in its resting place: half its height of 1 above the ground's top at y = 0.
    SceneObject& crate = Place("crate", Vec3(0, 0.5F, 0));
    crate.AddComponent<BoxCollider>(Vec3(1, 1, 1));
    Body(crate);
    Steps(60);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.02F);
    // Nothing touches the crate itself here. Losing its support must be enough to set a body that
    // has come to rest moving again.
    ground.SetEnabled(false);
    Steps(25);
    EXPECT_LT(crate.GetTransform().Position().y, 0.0F);
    // Lifts the crate's underside to y = 0.1, clear of the ground, so that it lands from above
    // instead of starting inside the returning box.
    crate.GetTransform().localPosition = Vec3(0, 0.6F, 0);
    ground.SetEnabled(true);
    Steps(60);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.02F);
}

// The mover lies inside the zone from the start, so layers 8 and 9 not meeting is the only reason
// for silence.
TEST_F(PhysicsTest, LayerMatrixDecidesAndChangedLayerCountsFromTheNextStep) {
    World().SetLayerCollision(8, 9, false);
    BoxCollider& zone = StaticBox("zone", Vec3(0, 0, 0), Vec3(2, 2, 2), 8);
    zone.SetTrigger(true);
    ContactRecorder& zoneHears = Record(zone.Object());
    SceneObject& mover = Place("mover", Vec3(0, 0, 0), 9);
    mover.AddComponent<SphereCollider>(0.5F);
    Body(mover, true);

    Steps(3);
    EXPECT_TRUE(zoneHears.triggers.empty());
    mover.SetLayer(10);
    // Still empty right after the change: SetLayer sends no notification itself, and the entry
    // comes with the next step.
    EXPECT_TRUE(zoneHears.triggers.empty());
    Steps(1);
    EXPECT_EQ(zoneHears.triggers.size(), 1U);
    // Asks for the pair in the opposite order to the one it was set in.
    EXPECT_FALSE(World().Layers().Collides(9, 8));
}

TEST_F(PhysicsTest, ListenerThatDisablesItsColliderStillLetsOtherPairsReport) {
    // A bullet with two triggers (hit and attack), one of which its own listener switches off.
    class Disabler : public platform::ClonedComponent<Disabler, platform::Behaviour>,
                     public platform::ContactListener {
    public:
        void OnTriggerEnter(platform::Collider& /*other*/) override {
            // Runs in the middle of the notifications and switches off the sphere on the
            // listener's own object, which takes part in the very contact being reported.
            Object().GetComponent<SphereCollider>()->SetEnabled(false);
        }
    };
    SceneObject& target = Place("target", Vec3(0, 0, 0));
    target.AddComponent<BoxCollider>(Vec3(1, 1, 1));
    ContactRecorder& targetHears = Record(target);
    SceneObject& bullet = Place("bullet", Vec3(0, 0, 0));
    Body(bullet, false, false);
    SceneObject& hit = bullet.CreateChild("hit");
    hit.AddComponent<SphereCollider>(0.3F).SetTrigger(true);
    hit.AddComponent<Disabler>();
    SceneObject& attack = bullet.CreateChild("attack");
    attack.AddComponent<SphereCollider>(0.3F).SetTrigger(true);

    Steps(3);
    std::vector<std::string> heard = targetHears.triggers;
    std::sort(heard.begin(), heard.end());
    // The target hears "hit" although that collider is switched off during its own contact, and
    // "attack" shows that the other pair is not lost with it.
    EXPECT_EQ(heard, (std::vector<std::string>{"attack", "hit"}));
    EXPECT_FALSE(hit.GetComponent<SphereCollider>()->IsEnabled());
}

TEST_F(PhysicsTest, ColliderRemovedByAListenerMissesItsPendingNotifications) {
    // On its first trigger contact, takes the victim's collider off its object.
    class Remover : public platform::ClonedComponent<Remover, platform::Behaviour>,
                    public platform::ContactListener {
    public:
        // Has to be set before the first contact, because the handler follows it without a check.
        SceneObject* victim = nullptr;
        void OnTriggerEnter(platform::Collider& /*other*/) override {
            // Once the collider is gone GetComponent returns null, so a further contact changes
            // nothing.
            if (auto* collider = victim->GetComponent<SphereCollider>()) victim->RemoveComponent(*collider);
        }
    };
    // The two spheres sit at x = -1 and x = 1 with radii of 0.5, so they meet the zone but not
    // each other.
    SceneObject& first = Place("first", Vec3(-1, 0, 0));
    first.AddComponent<SphereCollider>(0.5F);
    Body(first, true);
    SceneObject& second = Place("second", Vec3(1, 0, 0));
    second.AddComponent<SphereCollider>(0.5F);
    Body(second, true);
    ContactRecorder& secondHears = Record(second);
    BoxCollider& zone = StaticBox("zone", Vec3(0, 0, 0), Vec3(4, 4, 4));
    zone.SetTrigger(true);
    zone.Object().AddComponent<Remover>().victim = &second;
    ContactRecorder& zoneHears = Record(zone.Object());

    Steps(3);
    // Both pairs started in the same step; the second one's collider was gone before its turn.
    EXPECT_EQ(zoneHears.triggers, std::vector<std::string>{"first"});
    EXPECT_TRUE(secondHears.triggers.empty());
    // Confirms that the listener really removed the collider, so the silence above has the
    // intended cause.
    EXPECT_EQ(second.GetComponent<SphereCollider>(), nullptr);
}

TEST_F(PhysicsTest, DebugLinesOutlineCollidersThatTakePart) {
    StaticBox("box", Vec3(0, 0, 0), Vec3(1, 2, 3));
    BoxCollider& off = StaticBox("off", Vec3(5, 0, 0), Vec3(1, 1, 1));
    off.SetEnabled(false);
    Steps(1);
    std::vector<platform::DebugLine> lines;
    World().CollectDebugLines(lines);
    // A box has 12 edges. Any line from the disabled one would raise the count, and would also
    // break the limit on x below, as that box sits at x = 5.
    ASSERT_EQ(lines.size(), 12U);
    float longest = 0;
    for (const auto& line : lines) {
        longest = std::max(longest, glm::length(line.to - line.from));
        EXPECT_LE(std::abs(line.from.x), 0.5F + 1e-5F);
    }
    // The longest edge equals the box's largest size, 3 along z, so the lines follow the full size
    // and not half of it.
    EXPECT_NEAR(longest, 3.0F, 1e-5F);
}

}  // namespace
}  // namespace physics_test
