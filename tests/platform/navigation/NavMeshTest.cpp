/*
 * Builds the mesh from the fixture's colliders and asks NavMesh::NearestPoint where the ground is,
 * from above, from inside the wall and from far outside. Changes to a surface's settings show only
 * after the next Build(), so the tests build again before they query again. The last test adds up
 * the debug triangles to see that the mesh covers about the area it should.
 */
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "platform/core/Log.h"

namespace navigation_test {
namespace {

using platform::NavHit;
using platform::NavMesh;

TEST_F(NavTest, NearestPointFromAboveFindsTheGroundBelow) {
    ASSERT_TRUE(surface.Build());
    EXPECT_TRUE(surface.HasMesh());
    const NavHit hit = NavMesh::NearestPoint(Vec3(3, 5, 3), 10.0F);
    ASSERT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, 3.0F, 1e-3F);
    EXPECT_NEAR(hit.position.z, 3.0F, 1e-3F);
    EXPECT_NEAR(hit.position.y, 0.0F, 0.2F);
    EXPECT_NEAR(hit.distance, 5.0F, 0.2F);
    EXPECT_NEAR(hit.normal.y, 1.0F, 1e-3F);
    EXPECT_EQ(hit.area, platform::kWalkableArea);
}

TEST_F(NavTest, NearestPointFromInsideAWallFindsTheGroundBesideIt) {
    ASSERT_TRUE(surface.Build());
    const NavHit hit = NavMesh::NearestPoint(Vec3(0.1F, 0.5F, 2), 9999.0F);
    ASSERT_TRUE(hit.hit);
    // The ground keeps an agent radius (0.5) from the wall face at x = 0.5.
    EXPECT_GE(hit.position.x, 0.9F);
    EXPECT_LE(hit.position.x, 1.4F);
    EXPECT_NEAR(hit.position.z, 2.0F, 0.1F);
    EXPECT_NEAR(hit.position.y, 0.0F, 0.2F);
    // The distance runs from the query point to the point found, height included, not just across
    // the ground.
    EXPECT_NEAR(hit.distance, glm::length(hit.position - Vec3(0.1F, 0.5F, 2)), 1e-3F);
}

TEST_F(NavTest, NearestPointHonoursDistanceAndAreaMask) {
    ASSERT_TRUE(surface.Build());
    // The ground is 5 below the query point, beyond the reach of 2; a miss leaves position and
    // distance at zero.
    const NavHit tooFar = NavMesh::NearestPoint(Vec3(3, 5, 3), 2.0F);
    EXPECT_FALSE(tooFar.hit);
    EXPECT_EQ(tooFar.position, Vec3(0, 0, 0));
    EXPECT_EQ(tooFar.distance, 0.0F);
    // The point lies on the floor, so only the mask, which has just bit 3 set, can make this miss.
    EXPECT_FALSE(NavMesh::NearestPoint(Vec3(3, 0, 3), 10.0F, 1 << 3).hit);
    // Far outside the floor: the nearest corner region of the mesh.
    const NavHit outside = NavMesh::NearestPoint(Vec3(100, 0, 100), 9999.0F);
    ASSERT_TRUE(outside.hit);
    EXPECT_GT(outside.position.x, 8.5F);
    EXPECT_GT(outside.position.z, 8.5F);
}

TEST_F(NavTest, ClearTakesTheMeshAwayAndBuildMakesItAgain) {
    ASSERT_TRUE(surface.Build());
    surface.Clear();
    EXPECT_FALSE(surface.HasMesh());
    EXPECT_FALSE(NavMesh::NearestPoint(Vec3(3, 0, 3), 10.0F).hit);
    ASSERT_TRUE(surface.Build());
    EXPECT_TRUE(NavMesh::NearestPoint(Vec3(3, 0, 3), 10.0F).hit);
}

TEST_F(NavTest, BuildOverNoGeometryFailsWithALogLineAndKeepsThePreviousMesh) {
    ASSERT_TRUE(surface.Build());
    platform::SceneObject& empty = engine.Current().CreateObject("empty floor");
    // A surface gathers colliders from under its own object, so the fixture's ground does not
    // count for this one.
    auto& emptySurface = empty.AddComponent<platform::NavSurface>();
    platform::LogCapture log;
    EXPECT_FALSE(emptySurface.Build());
    EXPECT_TRUE(log.Contains("NavSurface on 'empty floor': there is no enabled solid collider under it"));
    EXPECT_TRUE(surface.HasMesh());
    EXPECT_TRUE(NavMesh::NearestPoint(Vec3(3, 0, 3), 10.0F).hit);
}

TEST_F(NavTest, CollidersOffTheWalkableLayersOnlyBlock) {
    platform::SceneObject& platformTop = environment.CreateChild("platform");
    platformTop.SetLayer(27);
    platformTop.GetTransform().localPosition = Vec3(5, 2.5F, 5);
    platformTop.AddComponent<platform::BoxCollider>(Vec3(4, 1, 4));
    surface.walkableLayers = ~platform::LayerBit(27);
    ASSERT_TRUE(surface.Build());
    // The block's top is at y = 2.5 + 0.5 = 3, only 0.5 below the query point. Landing on the
    // floor instead shows that the top was left out, not merely that it was farther away.
    const NavHit hit = NavMesh::NearestPoint(Vec3(5, 3.5F, 5), 20.0F);
    ASSERT_TRUE(hit.hit);
    EXPECT_LT(hit.position.y, 0.5F);

    surface.walkableLayers = platform::kAllLayers;
    ASSERT_TRUE(surface.Build());
    EXPECT_NEAR(NavMesh::NearestPoint(Vec3(5, 3.5F, 5), 20.0F).position.y, 3.0F, 0.2F);
}

TEST_F(NavTest, VolumeLimitsTheBuildAndReportsItsSize) {
    ASSERT_TRUE(surface.Build());
    EXPECT_NEAR(surface.VolumeSize().x, 20.0F, 1e-3F);
    surface.size = Vec3(10, 10, 10);
    ASSERT_TRUE(surface.Build());
    EXPECT_EQ(surface.VolumeSize(), Vec3(10, 10, 10));
    // A box 10 wide around the origin ends at x = 5, so a query from x = 9 has to come back at
    // least that far.
    const NavHit hit = NavMesh::NearestPoint(Vec3(9, 0, -3), 20.0F);
    ASSERT_TRUE(hit.hit);
    EXPECT_LE(hit.position.x, 5.0F);
}

TEST_F(NavTest, DebugShapesCoverTheMesh) {
    ASSERT_TRUE(surface.Build());
    std::vector<platform::DebugTriangle> triangles;
    std::vector<platform::DebugLine> outlines;
    Navigation().CollectDebugShapes(triangles, outlines);
    ASSERT_FALSE(triangles.empty());
    float area = 0;
    // Half the length of the cross product is a triangle's area: legs of 2 and 3 at a right angle
    // give 6 / 2 = 3.
    for (const auto& t : triangles) area += 0.5F * glm::length(glm::cross(t.b - t.a, t.c - t.a));
    // The floor less borders and the wall's strip; edges keep an agent radius (rounded up
    // to whole cells, smoothed) from every border.
    const float keep = 0.9F;
    // In numbers: 18.2 * 18.2 - 2.8 * 11.8 = 331.2 - 33.0, so at least about 298 of the floor's
    // 400 square units.
    EXPECT_GT(area, (20.0F - 2 * keep) * (20.0F - 2 * keep) - (1.0F + 2 * keep) * (10.0F + 2 * keep));
    EXPECT_LT(area, 20.0F * 20.0F);
    EXPECT_FALSE(outlines.empty());
}

}  // namespace
}  // namespace navigation_test
