// Layers decide pairs in the broadphase: what a crowd on one layer meets,
// and pairs that end when their layers stop meeting.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::BoxCollider;
using platform::CapsuleCollider;
using platform::SceneObject;
using platform::SphereCollider;

struct CrowdCase {
    const char* name;
    bool layerMeetsItself;
};

void PrintTo(const CrowdCase& c, std::ostream* out) {
    *out << c.name;
}

class Crowd : public PhysicsTest, public ::testing::WithParamInterface<CrowdCase> {};

// Upright capsules placed overlapping each other on the ground, as chasers gather.
TEST_P(Crowd, StandsOnTheGroundAndPushesApartOnlyWhereItsLayerMeetsItself) {
    constexpr int kLayer = 8;
    constexpr int kCount = 5;
    constexpr float kSpacing = 0.5F;  // under the capsules' diameter of 0.9
    World().SetLayerCollision(kLayer, kLayer, GetParam().layerMeetsItself);
    Ground();
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < kCount; ++i) {
        SceneObject& member = Place("member", Vec3(static_cast<float>(i) * kSpacing, 0.02F, 0), kLayer);
        member.AddComponent<CapsuleCollider>(0.45F, 1.8F).SetCenter(Vec3(0, 0.9F, 0));
        Body(member).SetConstraints(platform::BodyConstraints::FreezeRotation);
        crowd.push_back(&member);
    }
    Steps(60);
    const float spread =
        crowd.back()->GetTransform().Position().x - crowd.front()->GetTransform().Position().x;
    for (const SceneObject* member : crowd) EXPECT_NEAR(member->GetTransform().Position().y, 0.0F, 0.02F);
    if (GetParam().layerMeetsItself) {
        EXPECT_GT(spread, (kCount - 1) * kSpacing + 0.5F);
    } else {
        EXPECT_NEAR(spread, (kCount - 1) * kSpacing, 1e-3F);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, Crowd,
                         ::testing::Values(CrowdCase{"LayerMeetsItself", true},
                                           CrowdCase{"LayerKeptApart", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TouchEndsWhileLayersStopMeetingAndStartsAgainWhenTheyMeetAgain) {
    // A static zone and a trigger that travels with a solid body: both keep their place in the world
    // when the matrix changes, so only the broadphase can end their pair.
    BoxCollider& zone = StaticBox("zone", Vec3(0, 0, 0), Vec3(2, 2, 2), 8);
    zone.SetTrigger(true);
    ContactRecorder& zoneHears = Record(zone.Object());
    SceneObject& mover = Place("mover", Vec3(0, 0, 0), 9);
    mover.AddComponent<SphereCollider>(0.2F);
    Body(mover, false, false);
    SceneObject& reach = Scene().CreateObject("reach");
    reach.SetParent(&mover);
    reach.SetLayer(9);
    reach.AddComponent<SphereCollider>(0.5F).SetTrigger(true);

    Steps(2);
    const auto heardFromReach = [&] {
        return std::count(zoneHears.triggers.begin(), zoneHears.triggers.end(), "reach");
    };
    EXPECT_EQ(heardFromReach(), 1);
    World().SetLayerCollision(8, 9, false);
    Steps(2);
    World().SetLayerCollision(8, 9, true);
    Steps(2);
    EXPECT_EQ(heardFromReach(), 2);
}

}  // namespace
}  // namespace physics_test
