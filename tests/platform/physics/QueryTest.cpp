/*
 * Asks the physics world what rays, lines, swept spheres and overlap spheres meet, and checks the
 * colliders found, their order, distances, points and normals. Most scenes are queried straight
 * after being built, without a step. Others step first, or change a collider between steps, to
 * show when a change becomes visible. Tables of cases cover the surface of each shape, the bounds
 * under turning and scaling, and edits to a collider already in the world. The last tests cover
 * colliders that change body or leave the world, and input that cannot be used.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"

namespace physics_test {
namespace {

using platform::BoxCollider;
using platform::Collider;
using platform::LayerBit;
using platform::QueryTriggers;
using platform::RayHit;
using platform::SceneObject;

// Three unit boxes along +x at 5 (layer 8), 10 (layer 9) and 15 (a trigger on layer 8).
class RayQueries : public PhysicsTest {
protected:
    // The faces towards the origin lie at x = 4.5, 9.5 and 14.5, the distances the tests expect.
    // No step is taken, so the queries have to see freshly added colliders.
    RayQueries() {
        StaticBox("near", Vec3(5, 0, 0), Vec3(1, 1, 1), 8);
        StaticBox("middle", Vec3(10, 0, 0), Vec3(1, 1, 1), 9);
        StaticBox("far", Vec3(15, 0, 0), Vec3(1, 1, 1), 8).SetTrigger(true);
    }
    // Passed to several queries in a row. Each one replaces the contents, which is why hits[1] can
    // be "far" right after a query that had "middle" there.
    std::vector<RayHit> hits;
};

TEST_F(RayQueries, RayCastFindsClosestHitInMask) {
    RayHit hit;
    // The direction is 2 long on purpose. The distance must still come out as 4.5 metres, not as
    // 2.25 multiples of the direction.
    ASSERT_TRUE(World().RayCast(Vec3(0, 0, 0), Vec3(2, 0, 0), hit));
    EXPECT_EQ(hit.collider->Object().name, "near");
    EXPECT_NEAR(hit.distance, 4.5F, 1e-3F);
    EXPECT_NEAR(hit.point.x, 4.5F, 1e-3F);
    EXPECT_NEAR(hit.normal.x, -1.0F, 1e-3F);

    // The ray passes through "near" on layer 8, because a box outside the mask does not block it.
    ASSERT_TRUE(World().RayCast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 100.0F, LayerBit(9)));
    EXPECT_EQ(hit.collider->Object().name, "middle");
    EXPECT_NEAR(hit.distance, 9.5F, 1e-3F);

    // Three ways to find nothing: a range of 4 that ends before the face at 4.5, a direction of
    // zero length, and a mask without any box.
    EXPECT_FALSE(World().RayCast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 4.0F));
    EXPECT_FALSE(World().RayCast(Vec3(0, 0, 0), Vec3(0, 0, 0), hit));
    EXPECT_FALSE(World().RayCast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 100.0F, LayerBit(3)));
}

TEST_F(RayQueries, CameraRaysCastLikeOriginAndDirection) {
    RayHit hit;
    ASSERT_TRUE(World().RayCast(platform::Ray{Vec3(0, 0, 0), Vec3(1, 0, 0)}, hit, 100.0F, LayerBit(9)));
    EXPECT_EQ(hit.collider->Object().name, "middle");
    // Cast back from x = 20, the same boxes come in reverse, so the order follows the distance
    // from the ray's origin and not the order of creation.
    EXPECT_EQ(World().RayCastAll(platform::Ray{Vec3(20, 0, 0), Vec3(-1, 0, 0)}, hits), 3);
    EXPECT_EQ(hits[0].collider->Object().name, "far");
}

TEST_F(RayQueries, RayCastAllReturnsEveryColliderNearestFirst) {
    ASSERT_EQ(World().RayCastAll(Vec3(0, 0, 0), Vec3(1, 0, 0), hits), 3);
    EXPECT_EQ(hits[0].collider->Object().name, "near");
    EXPECT_EQ(hits[1].collider->Object().name, "middle");
    EXPECT_EQ(hits[2].collider->Object().name, "far");
    EXPECT_NEAR(hits[2].distance, 14.5F, 1e-3F);

    // Leaving triggers out drops "far", while the default above counted it.
    EXPECT_EQ(World().RayCastAll(Vec3(0, 0, 0), Vec3(1, 0, 0), hits, 100.0F, platform::kAllLayers,
                                 QueryTriggers::Ignore),
              2);
    // Layer 8 holds "near" and "far", so the box between them is skipped without ending the
    // search.
    EXPECT_EQ(World().RayCastAll(Vec3(0, 0, 0), Vec3(1, 0, 0), hits, 100.0F, LayerBit(8)), 2);
    EXPECT_EQ(hits[1].collider->Object().name, "far");
    // A range of 12 covers the faces at 4.5 and 9.5 but not the one at 14.5.
    EXPECT_EQ(World().RayCastAll(Vec3(0, 0, 0), Vec3(1, 0, 0), hits, 12.0F), 2);
}

TEST_F(RayQueries, LineCastStopsAtItsEnd) {
    RayHit hit;
    // The line ends at x = 4, half a metre before the first face.
    EXPECT_FALSE(World().LineCast(Vec3(0, 0, 0), Vec3(4, 0, 0), hit));
    ASSERT_TRUE(World().LineCast(Vec3(20, 0, 0), Vec3(12, 0, 0), hit));
    EXPECT_EQ(hit.collider->Object().name, "far");
    // From x = 20 to the far side of the box at 15.5. The distance is in metres, not a fraction of
    // the line's length of 8.
    EXPECT_NEAR(hit.distance, 4.5F, 1e-3F);
}

TEST_F(RayQueries, QueriesSeeCollidersEnabledSinceTheLastStepAndMovesAfterSync) {
    BoxCollider& gate = StaticBox("gate", Vec3(2, 0, 0), Vec3(1, 1, 1));
    RayHit hit;
    // The gate has not been through a step yet, but it already hides the box behind it. Switching
    // it off below takes effect just as directly.
    ASSERT_TRUE(World().RayCast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider, &gate);
    gate.SetEnabled(false);
    ASSERT_TRUE(World().RayCast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider->Object().name, "near");

    gate.SetEnabled(true);
    // The step puts the gate in the world at x = 2, so that the move below has an older position
    // to replace.
    Steps(1);
    gate.Object().GetTransform().localPosition = Vec3(3, 0, 0);
    // Carries the changed transform over without a step. The near face is then at 3 - 0.5 = 2.5;
    // the old position would give 1.5.
    World().SyncTransforms();
    ASSERT_TRUE(World().RayCast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 2.5F, 1e-3F);
}

TEST_F(PhysicsTest, SphereSweepReturnsEveryHitAlongThePathWithItsDistance) {
    StaticBox("start", Vec3(0, 0, 0), Vec3(0.6F, 0.6F, 0.6F));
    StaticBox("box", Vec3(5, 0, 0), Vec3(1, 1, 1));
    Place("sphere", Vec3(10, 0, 0)).AddComponent<platform::SphereCollider>(1.0F);
    Place("capsule", Vec3(15, 0, 0.8F)).AddComponent<platform::CapsuleCollider>(0.5F, 3.0F);
    // Covers z from 2.5 to 3.5, while the swept sphere reaches only to z = 0.5.
    StaticBox("aside", Vec3(8, 0, 3), Vec3(1, 1, 1));
    // The sphere would touch this box after 29 m, past the range of 20.
    StaticBox("beyond", Vec3(30, 0, 0), Vec3(1, 1, 1));

    std::vector<RayHit> hits;
    // A distance here is how far the sphere's centre travels before touching, so the radius is
    // already taken off.
    ASSERT_EQ(World().SphereCastAll(Vec3(0, 0, 0), 0.5F, Vec3(1, 0, 0), hits, 20.0F), 4);
    // Gaps: overlapping at the start; box face 4.5 minus the radius; sphere 10 - 1 - 0.5;
    // capsule 0.8 to the side, touched when the centres are 1 apart: 15 - sqrt(1 - 0.64).
    const std::array<std::pair<const char*, float>, 4> expected = {
        {{"start", 0.0F}, {"box", 4.0F}, {"sphere", 8.5F}, {"capsule", 14.4F}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hits[i].collider->Object().name, expected[i].first);
        EXPECT_NEAR(hits[i].distance, expected[i].second, 0.01F) << expected[i].first;
    }
    // The normal points back against the sweep. The point lies on the box's face at 4.5, not at
    // the sphere's centre, which has stopped at 4.
    EXPECT_NEAR(hits[1].normal.x, -1.0F, 1e-2F);
    EXPECT_NEAR(hits[1].point.x, 4.5F, 1e-2F);
}

TEST_F(PhysicsTest, OverlapSphereHonoursMaskAndTriggerChoice) {
    StaticBox("inside", Vec3(0.5F, 0, 0), Vec3(1, 1, 1), 4);
    // Spans y from 0.7 to 1.7, so it reaches into the sphere of radius 1 although its centre lies
    // outside.
    StaticBox("touching trigger", Vec3(0, 1.2F, 0), Vec3(1, 1, 1), 5).SetTrigger(true);
    StaticBox("outside", Vec3(3, 0, 0), Vec3(1, 1, 1), 4);
    std::vector<Collider*> found;
    EXPECT_EQ(World().OverlapSphere(Vec3(0, 0, 0), 1.0F, found), 2);
    // The mask for layer 4 drops the trigger on layer 5, and "outside" starts at x = 2.5, beyond
    // the sphere.
    EXPECT_EQ(World().OverlapSphere(Vec3(0, 0, 0), 1.0F, found, LayerBit(4)), 1);
    EXPECT_EQ(found[0]->Object().name, "inside");
    EXPECT_EQ(World().OverlapSphere(Vec3(0, 0, 0), 1.0F, found, platform::kAllLayers, QueryTriggers::Ignore),
              1);
}

TEST_F(PhysicsTest, RayHitsTheChildColliderOfACompoundBody) {
    SceneObject& cart = Place("cart", Vec3(0, 5, 0));
    Body(cart, true);
    SceneObject& left = cart.CreateChild("left");
    left.GetTransform().localPosition = Vec3(-1, 0, 0);
    left.AddComponent<BoxCollider>(Vec3(1, 1, 1));
    SceneObject& right = cart.CreateChild("right");
    right.GetTransform().localPosition = Vec3(1, 0, 0);
    right.AddComponent<BoxCollider>(Vec3(1, 1, 1));
    RayHit hit;
    ASSERT_TRUE(World().RayCast(Vec3(1, 10, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->Object().name, "right");
    // The hit names the child that was struck, while the body it reports is the one on the parent.
    EXPECT_EQ(hit.AttachedRigidBody(), cart.GetComponent<platform::RigidBody>());
    ASSERT_TRUE(World().RayCast(Vec3(-1, 10, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->Object().name, "left");
    // The boxes end at x = -0.5 and 0.5, so a ray down the middle goes through the gap. The parts
    // are not merged into one hull.
    EXPECT_FALSE(World().RayCast(Vec3(0, 10, 0), Vec3(0, -1, 0), hit));
}

TEST_F(PhysicsTest, QueriesFindFlyingTriggerBodies) {
    SceneObject& bullet = Place("bullet", Vec3(0, 0, 0));
    bullet.AddComponent<platform::SphereCollider>(0.25F).SetTrigger(true);
    Body(bullet, false, false).SetVelocity(Vec3(10, 0, 0));
    Steps(10);
    // Read from the transform rather than computed, so the queries below do not depend on the
    // length of a step.
    const float x = bullet.GetTransform().Position().x;
    // Makes sure the bullet is well away from its start. A query still using the old place would
    // then miss a sphere of radius 0.25.
    ASSERT_GT(x, 1.5F);
    RayHit hit;
    ASSERT_TRUE(World().RayCast(Vec3(x, 5, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->Object().name, "bullet");
    // From y = 5 down to the top of the sphere at 0.25.
    EXPECT_NEAR(hit.distance, 4.75F, 1e-2F);
    std::vector<Collider*> found;
    // The centres are 0.5 apart and the radii add up to 0.55, so the spheres just overlap.
    EXPECT_EQ(World().OverlapSphere(Vec3(x + 0.5F, 0, 0), 0.3F, found), 1);
    EXPECT_FALSE(World().RayCast(Vec3(x, 5, 0), Vec3(0, -1, 0), hit, 10.0F, platform::kAllLayers,
                                 QueryTriggers::Ignore));
}

struct RayCase {
    const char* name;
    // Adds the collider to an empty object at the origin. A plain function pointer lets the table
    // name the makers below.
    void (*make)(SceneObject&);
    Vec3 origin;
    Vec3 direction;
    bool hits;
    // Distance and normal are read only when a hit is expected, so the cases that miss leave them
    // at zero.
    float distance;
    Vec3 normal;
};

void PrintTo(const RayCase& c, std::ostream* out) {
    *out << c.name;
}

class RayMeetsShapes : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMeetsShapes, WhereTheirSurfaceIs) {
    const RayCase& c = GetParam();
    c.make(Place("shape", Vec3(0, 0, 0)));
    RayHit hit;
    ASSERT_EQ(World().RayCast(c.origin, c.direction, hit, 20.0F), c.hits);
    // A miss has no surface to compare, so the case ends here.
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4F);
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0F, 1e-4F);
    // The point has to lie on the ray at the expected distance. The direction is normalised first
    // because one case uses a length of 2.
    EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * c.distance)), 0.0F, 1e-4F);
}

void MakeSphere(SceneObject& o) {
    o.AddComponent<platform::SphereCollider>(1.0F);
}
void MakeCapsule(SceneObject& o) {
    o.AddComponent<platform::CapsuleCollider>(0.5F, 3.0F);
}
void MakeLyingCapsule(SceneObject& o) {
    // The height of 3 includes both caps, so along x the capsule reaches from -1.5 to 1.5, with
    // its straight part between -1 and 1.
    o.AddComponent<platform::CapsuleCollider>(0.5F, 3.0F).SetDirection(platform::CapsuleAxis::X);
}
void MakeTurnedBox(SceneObject& o) {
    // A quarter turn about z lays the box's 4 m side along x, which puts its face at x = 2, a
    // distance of 3 from a ray starting at 5.
    o.GetTransform().SetEulerAngles(Vec3(0, 0, 90));
    o.AddComponent<BoxCollider>(Vec3(1, 4, 1));
}

// Rays that start inside a sphere or capsule expect no hit. The cap case gives 5 - 1.5 = 3.5, and
// the near miss passes 0.6 beside a capsule of radius 0.5.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayMeetsShapes,
    ::testing::Values(RayCase{"SphereFace", MakeSphere, {5, 0, 0}, {-1, 0, 0}, true, 4.0F, {1, 0, 0}},
                      RayCase{"SphereFromInside", MakeSphere, {0.2F, 0, 0}, {1, 0, 0}, false, 0, {}},
                      RayCase{"CapsuleSide", MakeCapsule, {5, 0.5F, 0}, {-1, 0, 0}, true, 4.5F, {1, 0, 0}},
                      RayCase{"CapsuleCap", MakeCapsule, {0, 5, 0}, {0, -1, 0}, true, 3.5F, {0, 1, 0}},
                      RayCase{"CapsuleFromInside", MakeCapsule, {0, 1, 0}, {1, 0, 0}, false, 0, {}},
                      RayCase{"CapsuleMissesBeside", MakeCapsule, {5, 0, 0.6F}, {-1, 0, 0}, false, 0, {}},
                      RayCase{"LyingCapsule", MakeLyingCapsule, {1, 5, 0}, {0, -2, 0}, true, 4.5F, {0, 1, 0}},
                      RayCase{"TurnedBox", MakeTurnedBox, {5, 0.2F, 0}, {-1, 0, 0}, true, 3.0F, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoundsCase {
    const char* name;
    // Returns the collider it added, so one test can ask any shape for its bounds.
    platform::Collider& (*make)(SceneObject&);
    Vec3 center;
    Vec3 extents;
};

void PrintTo(const BoundsCase& c, std::ostream* out) {
    *out << c.name;
}

class ColliderBounds : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

// All shapes share one pose: at (1, 2, 3), a quarter turn about y and doubled in size. The bounds
// are read without a step.
TEST_P(ColliderBounds, FollowPoseScaleAndCentre) {
    SceneObject& object = Place("shape", Vec3(1, 2, 3));
    object.GetTransform().SetEulerAngles(Vec3(0, 90, 0));
    object.GetTransform().localScale = Vec3(2, 2, 2);
    const platform::Bounds bounds = GetParam().make(object).GetBounds();
    EXPECT_NEAR(glm::length(bounds.center - GetParam().center), 0.0F, 1e-4F);
    EXPECT_NEAR(glm::length(bounds.extents - GetParam().extents), 0.0F, 1e-4F);
}

INSTANTIATE_TEST_SUITE_P(Physics, ColliderBounds,
                         ::testing::Values(
                             // Size 2 x 1 x 1 centred 1 along local +x: turned to -z, doubled.
                             BoundsCase{"TurnedBox",
                                        [](SceneObject& o) -> platform::Collider& {
                                            auto& box = o.AddComponent<BoxCollider>(Vec3(2, 1, 1));
                                            // The offset of 1 is doubled and turned towards -z, so
                                            // the centre's z goes from 3 to 1. The half sizes 1,
                                            // 0.5, 0.5 become 2, 1, 1, and the turn moves the 2 to
                                            // z.
                                            box.SetCenter(Vec3(1, 0, 0));
                                            return box;
                                        },
                                        {1, 2, 1},
                                        {1, 1, 2}},
                             BoundsCase{"ScaledSphere",
                                        [](SceneObject& o) -> platform::Collider& {
                                            return o.AddComponent<platform::SphereCollider>(0.5F);
                                        },
                                        {1, 2, 3},
                                        {1, 1, 1}},
                             // Radius 0.5 and height 3 along local x, doubled: 6 long along world z.
                             BoundsCase{"LyingCapsule",
                                        [](SceneObject& o) -> platform::Collider& {
                                            auto& capsule =
                                                o.AddComponent<platform::CapsuleCollider>(0.5F, 3.0F);
                                            // Extents are half sizes, so the doubled length of 6
                                            // appears as 3 along z.
                                            capsule.SetDirection(platform::CapsuleAxis::X);
                                            return capsule;
                                        },
                                        {1, 2, 3},
                                        {1, 1, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShapeChange {
    const char* name;
    // Edits the ball after the world has already stepped with it.
    void (*change)(SceneObject&);
    float distance;  // from x = 10 along -x once changed (the sphere starts with radius 1 at the origin)
};

void PrintTo(const ShapeChange& c, std::ostream* out) {
    *out << c.name;
}

class ShapeChanges : public PhysicsTest, public ::testing::WithParamInterface<ShapeChange> {};

TEST_P(ShapeChanges, TakeEffectAtTheNextStep) {
    SceneObject& ball = Place("ball", Vec3(0, 0, 0));
    ball.AddComponent<platform::SphereCollider>(1.0F);
    // Without this step the world would first see the ball after the change, and nothing would be
    // tested about updating an existing shape.
    Steps(1);
    GetParam().change(ball);
    RayHit hit;
    // A single step with no call to SyncTransforms has to pick the change up.
    Steps(1);
    ASSERT_TRUE(World().RayCast(Vec3(10, 0, 0), Vec3(-1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3F);
}

// The ray meets the ball's rightmost point: x = 2 with the larger radius, 3 when scaled, 3 when
// the centre is shifted by 2, and 5 when the object is moved to 4.
INSTANTIATE_TEST_SUITE_P(
    Physics, ShapeChanges,
    ::testing::Values(
        ShapeChange{"Radius",
                    [](SceneObject& o) { o.GetComponent<platform::SphereCollider>()->SetRadius(2.0F); },
                    8.0F},
        ShapeChange{"Scale", [](SceneObject& o) { o.GetTransform().localScale = Vec3(3, 3, 3); }, 7.0F},
        ShapeChange{
            "Centre",
            [](SceneObject& o) { o.GetComponent<platform::SphereCollider>()->SetCenter(Vec3(2, 0, 0)); },
            7.0F},
        ShapeChange{"Moved", [](SceneObject& o) { o.GetTransform().localPosition = Vec3(4, 0, 0); }, 5.0F}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ColliderMovedUnderABodyBecomesPartOfIt) {
    Ground();
    SceneObject& crate = Place("crate", Vec3(0, 3, 0));
    crate.AddComponent<BoxCollider>(Vec3(1, 1, 1));
    // With rotation frozen the crate stays level, so the heights below can be worked out directly.
    Body(crate).SetConstraints(platform::BodyConstraints::FreezeRotation);
    SceneObject& lid = Place("lid", Vec3(5, 3, 0));
    lid.AddComponent<BoxCollider>(Vec3(1, 0.2F, 1));
    // The lid first enters the world as a static collider at x = 5. Only after that is it moved
    // under the crate, so it has to change sides.
    Steps(1);
    lid.SetParent(&crate, false);
    // Half the crate's height of 1 plus half the lid's 0.2, so the lid lies flat on top.
    lid.GetTransform().localPosition = Vec3(0, 0.6F, 0);
    Steps(100);
    EXPECT_EQ(lid.GetComponent<BoxCollider>()->AttachedRigidBody(),
              crate.GetComponent<platform::RigidBody>());
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.05F);
    RayHit hit;
    ASSERT_TRUE(World().RayCast(Vec3(0, 5, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->Object().name, "lid");
    // The crate rests at 0.5, the lid's centre is 0.6 above that and its top another 0.1, which
    // makes 1.2.
    EXPECT_NEAR(hit.point.y, 1.2F, 0.06F);
}

// Colliders and bodies leave the world in any order (a closing scene, a destroyed enemy): each one
// removed is gone from queries and steps, and every other one stays.
TEST_F(PhysicsTest, CollidersRemovedInAnyOrderLeaveTheRestInTheWorld) {
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(
            &StaticBox("box" + std::to_string(i), Vec3(0, 0, 3.0F * static_cast<float>(i)), Vec3(1, 1, 1)));
        // Gives each box its own kinematic body, so that both bodies and colliders have to leave
        // the world.
        Body(boxes.back()->Object(), true);
    }
    Steps(1);
    // Takes one from the middle, then the first, then the last, so that removal does not follow
    // the order of creation.
    for (const int removed : {3, 0, 5}) {
        SceneObject& object = boxes[static_cast<size_t>(removed)]->Object();
        // The body goes before its collider, so for a moment the collider stands on its own.
        object.RemoveComponent(*object.GetComponent<platform::RigidBody>());
        object.RemoveComponent(*boxes[static_cast<size_t>(removed)]);
        // The null entry marks the box as removed and tells the loop below to expect no hit.
        boxes[static_cast<size_t>(removed)] = nullptr;
    }
    Steps(2);
    for (size_t i = 0; i < boxes.size(); ++i) {
        RayHit hit;
        // The boxes are 3 m apart and 1 m wide, so each ray can meet only the box with its own
        // index.
        const bool found = World().RayCast(Vec3(5, 0, 3.0F * static_cast<float>(i)), Vec3(-1, 0, 0), hit);
        ASSERT_EQ(found, boxes[i] != nullptr) << "box" << i;
        // Compares the collider itself, so a hit reported under another box's identity would fail
        // too.
        if (found) EXPECT_EQ(hit.collider, boxes[i]);
    }
}

TEST_F(PhysicsTest, QueryWithBadInputLogsAndFindsNothing) {
    StaticBox("box", Vec3(5, 0, 0), Vec3(1, 1, 1));
    // Has to exist before the queries, because it counts the errors they log.
    platform::LogCapture log;
    RayHit hit;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(World().RayCast(Vec3(nan, 0, 0), Vec3(1, 0, 0), hit));
    std::vector<RayHit> hits;
    // A negative radius is refused, although a sweep of valid radius along this path would meet
    // the box.
    EXPECT_EQ(World().SphereCastAll(Vec3(0, 0, 0), -1.0F, Vec3(1, 0, 0), hits), 0);
    // One error for each refused query. A bad query reports itself and returns an empty result.
    EXPECT_EQ(log.ErrorCount(), 2);
}

}  // namespace
}  // namespace physics_test
