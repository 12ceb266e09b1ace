/*
 * Checks how a spline path is evaluated by distance, how a mesh is built along it, and how a mesh
 * is written as OBJ text. Make builds a detached scene object with child transforms for nodes and
 * control points and returns the spline component living in it. The path tests query that
 * component directly, while the mesh tests pass it through the generator: a cross-section profile
 * first, then rings along the path, then vertices and triangles. The component points at the
 * children's transforms, so it is usable only while the fixture's root is alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "rendering/MeshObjFile.h"
#include "rendering/SplineMeshComponent.h"
#include "rendering/SplineMeshGenerator.h"

namespace {

using platform::Vec3;
using Tessel::SplineMeshComponent;
using Tessel::SplineMeshGenerator;

constexpr float kTolerance = 1e-5F;

void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& where = {},
                float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << where;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << where;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << where;
}

// A spline object with nodes at the given positions, control points and segment lengths.
class SplineFixture : public ::testing::Test {
protected:
    // distance is the length of the segment that starts at this node. On a looped path the last
    // node's segment leads back to node 0 and counts towards the total (2 + 1 + 3 = 6); on an open
    // path it does not (3 + 2 = 5, with the last node's own 5 left out).
    struct NodeSetup {
        Vec3 position;
        Vec3 control;
        float distance;
        float yawDegrees = 0;
    };
    SplineMeshComponent& Make(std::initializer_list<NodeSetup> setups, bool loop, float total) {
        // Replacing root destroys the object of an earlier call, so a reference returned by that
        // call is dead after this line.
        root = platform::SceneObject::CreateDetached("Spline");
        auto& spline = root->AddComponent<SplineMeshComponent>();
        for (const NodeSetup& setup : setups) {
            auto& node = root->CreateChild("Node");
            node.GetTransform().localPosition = setup.position;
            node.GetTransform().localRotation = platform::EulerDegrees(0, setup.yawDegrees, 0);
            auto& control = root->CreateChild("Control");
            control.GetTransform().localPosition = setup.control;
            spline.nodes.push_back({&node.GetTransform(), &control.GetTransform(), setup.distance});
        }
        spline.isLoop = loop;
        spline.totalDistance = total;
        return spline;
    }
    std::unique_ptr<platform::SceneObject> root;
};

TEST_F(SplineFixture, PointFollowsTheQuadraticBezierOfItsSegment) {
    // One curved segment (0,0,0) -> control (0,0,2) -> (2,0,2), then a straight one to (2,0,4).
    const auto& spline = Make(
        {{{0, 0, 0}, {0, 0, 2}, 3.0F, 0}, {{2, 0, 2}, {2, 0, 3}, 2.0F, 90}, {{2, 0, 4}, {2, 0, 4}, 5.0F, 0}},
        false, 5.0F);
    const struct {
        float distance;
        Vec3 position;
    } cases[] = {
        {0.0F, {0, 0, 0}}, {1.5F, {0.5F, 0, 1.5F}},  // t = 0.5 on segment 0: 0.25 P0 + 0.5 C + 0.25 P1
        {3.0F, {2, 0, 2}},                           // the end of segment 0 is node 1
        {4.0F, {2, 0, 3}},                           // halfway along the straight segment
        {5.0F, {2, 0, 4}},                           // the end: last node, whatever lies beyond
    };
    for (const auto& c : cases)
        ExpectNear(spline.GetPoint(c.distance, Vec3(0)).position, c.position, std::to_string(c.distance));
    // At this distance the path is yawed by 45 degrees, yet the offset is added along the
    // unrotated axes: (0.5, 0, 1.5) + (1, 2, 3) = (1.5, 2, 4.5).
    ExpectNear(spline.GetPoint(1.5F, Vec3(1, 2, 3)).position, Vec3(1.5F, 2, 4.5F), "offset");

    // Tangent: the curve leaves node 0 along +z, arrives at node 1 along +x, and runs along +z after.
    ExpectNear(spline.GetTangent(0.0F), Vec3(0, 0, 1));
    // Distance 3 is both the end of one segment and the start of the next, whose directions differ
    // here. It counts as the end of the first.
    ExpectNear(spline.GetTangent(3.0F), Vec3(1, 0, 0));
    ExpectNear(spline.GetTangent(1.5F), glm::normalize(Vec3(1, 0, 1)));
    ExpectNear(spline.GetTangent(4.0F), Vec3(0, 0, 1));

    // Rotation blends the nodes' rotations: halfway between yaw 0 and yaw 90 is yaw 45.
    const platform::Quat half = spline.GetPoint(1.5F, Vec3(0)).rotation;
    ExpectNear(half * platform::kForward, glm::normalize(Vec3(1, 0, 1)));
}

TEST_F(SplineFixture, LoopedPathWrapsAroundItsLength) {
    const auto& spline =
        Make({{{0, 0, 0}, {1, 0, 0}, 2.0F}, {{2, 0, 0}, {2, 0, 1}, 1.0F}, {{2, 0, 2}, {1, 0, 1}, 3.0F}}, true,
             6.0F);
    for (const float d : {0.5F, 2.5F, 4.25F}) {
        ExpectNear(spline.GetPoint(6.0F + d, Vec3(0)).position, spline.GetPoint(d, Vec3(0)).position,
                   std::to_string(d));
    }
    // The last segment closes the loop back to node 0.
    ExpectNear(spline.GetPoint(5.9999F, Vec3(0)).position, Vec3(0, 0, 0), "closing", 1e-3F);
    // (4.5 - 3) / 3 gives t = 0.5: 0.25 (2, 0, 2) + 0.5 (1, 0, 1) + 0.25 (0, 0, 0) = (1, 0, 1).
    ExpectNear(spline.GetPoint(4.5F, Vec3(0)).position, Vec3(1, 0, 1), "mid closing segment");
}

TEST_F(SplineFixture, FlatRibbonHasTwoVerticesPerRingAndTwoTrianglesPerStep) {
    // With the control point midway the curve reduces to z = t, so rings at equal distances lie at
    // equal steps of z.
    auto& spline = Make({{{0, 0, 0}, {0, 0, 0.5F}, 1.0F}, {{0, 0, 1}, {0, 0, 1}, 1.0F}}, false, 1.0F);
    spline.splineWidth = 2;
    const auto profile = SplineMeshGenerator::CalculateLoopSet(spline);
    ASSERT_EQ(profile.positions.size(), 2U);
    ExpectNear(profile.positions[0], Vec3(-1, 0, 0));
    ExpectNear(profile.positions[1], Vec3(1, 0, 0));

    const auto rings = SplineMeshGenerator::CalculateAllLoopSet(spline, profile);
    ASSERT_EQ(rings.size(), 6U);  // 0, 0.2, 0.4, 0.6, 0.8 and the end at 1.0
    for (std::size_t r = 0; r < rings.size(); ++r) {
        ExpectNear(rings[r].positions[0], Vec3(-1, 0, 0.2F * static_cast<float>(r)),
                   "ring " + std::to_string(r));
    }

    platform::Mesh mesh;
    SplineMeshGenerator::GenerateMeshData(spline, mesh);
    EXPECT_EQ(mesh.VertexCount(), 12);
    EXPECT_EQ(mesh.TriangleCount(), 10);
    // Ring 0 owns vertices 0 and 1, ring 1 owns 2 and 3. The order 0, 2, 1 gives (0, 0, 0.2) x (2,
    // 0, 0) = (0, 0.4, 0), which is why the normals below point up; the reverse winding would turn
    // them down.
    EXPECT_EQ(std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 6),
              (std::vector<int>{0, 2, 1, 2, 3, 1}));
    ExpectNear(mesh.GetBounds().Size(), Vec3(2, 0, 1), "bounds");
    // Normals come from the triangles: the ribbon faces up.
    for (const Vec3& normal : mesh.normals) ExpectNear(normal, Vec3(0, 1, 0), "normal");
    EXPECT_EQ(mesh.uv[1], platform::Vec2(0.5F, 0.5F));
}

TEST_F(SplineFixture, RingsTurnWithThePath) {
    auto& spline = Make({{{0, 0, 0}, {0, 0, 0.5F}, 1.0F, 90}, {{0, 0, 1}, {0, 0, 1}, 1.0F, 90}}, false, 1.0F);
    // The nodes are yawed by 90 degrees, but only the rotation passed here shows in the expected
    // ring, so the profile has to be free of the nodes' rotation. The roll takes (-0.5, 0, 0) to
    // (0, -0.5, 0) before the position is added.
    const auto ring = SplineMeshGenerator::CalculateLoopSetPosition(
        SplineMeshGenerator::CalculateLoopSet(spline), Vec3(0, 0, 5), platform::EulerDegrees(0, 0, 90));
    ExpectNear(ring.positions[0], Vec3(0, -0.5F, 5));  // the profile's left end turned down
    ExpectNear(ring.normals[0], Vec3(-1, 0, 0));
}

TEST_F(SplineFixture, LeavesTheMeshAloneWhenRingsCannotBePlaced) {
    platform::LogCapture log;
    platform::Mesh mesh;
    // A marker vertex: finding it afterwards shows that the mesh was not cleared before the
    // density was rejected.
    mesh.vertices = {Vec3(7)};
    auto& spline = Make({{{0, 0, 0}, {0, 0, 0.5F}, 1.0F}, {{0, 0, 1}, {0, 0, 1}, 1.0F}}, false, 1.0F);
    spline.splineDensity = 0;
    SplineMeshGenerator::GenerateMeshData(spline, mesh);
    EXPECT_EQ(mesh.VertexCount(), 1);
    EXPECT_TRUE(log.Contains("splineDensity must be above 0"));
    SplineMeshGenerator::ExportLoopsetsToMesh({}, mesh);
    EXPECT_EQ(mesh.vertices[0], Vec3(7));
}

TEST(MeshObjFile, WritesVerticesAndOneBasedFaces) {
    platform::Mesh mesh;
    mesh.name = "Tri";
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    mesh.uv = {{0, 0}, {1, 0}, {0, 1}};
    mesh.triangles = {0, 2, 1};
    std::ostringstream out;
    Tessel::MeshObjFile::Write(mesh, out);
    // OBJ indices count from 1, so triangle 0, 2, 1 becomes 1, 3, 2. Each corner repeats its index
    // three times because position, uv and normal of a vertex share one index.
    EXPECT_EQ(out.str(),
              "o Tri\n"
              "v 0.000000 0.000000 0.000000\nv 1.000000 0.000000 0.000000\nv 0.000000 0.000000 1.000000\n"
              "vt 0.000000 0.000000\nvt 1.000000 0.000000\nvt 0.000000 1.000000\n"
              "vn 0.000000 1.000000 0.000000\nvn 0.000000 1.000000 0.000000\nvn 0.000000 1.000000 0.000000\n"
              "f 1/1/1 3/3/3 2/2/2\n");
}

}  // namespace
