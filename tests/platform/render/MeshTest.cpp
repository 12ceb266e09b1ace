/*
 * Checks the size, winding and normals of the built-in shapes, the report on a bad index, and how
 * a skinned mesh follows its bones. One set of checks runs over a table of shape factories. The
 * skinning tests share a small chain of bones whose bind poses are recorded at rest; each then
 * changes bones or objects, bakes the pose into a mesh of its own and compares it with positions
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

using platform::Mesh;
using platform::MeshPrimitives;
using platform::Vec3;

struct Shape {
    const char* name;
    // A function rather than a mesh, so the shape is built inside its test and not while the table
    // of parameters is set up.
    std::function<std::shared_ptr<Mesh>()> make;
    Vec3 size;
    bool closed;  // every face looks away from the centre
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class MeshPrimitivesTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshPrimitivesTest, IsValidWithOutwardFrontFacesAndTheAskedSize) {
    const auto mesh = GetParam().make();
    std::string problem;
    // Stops the test on failure, because the loop below uses the indices without checking them.
    ASSERT_TRUE(mesh->Validate(problem)) << problem;
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->tangents.size(), mesh->vertices.size());
    const Vec3 size = mesh->GetBounds().Size();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-4F);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-4F);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-4F);
    for (int t = 0; t < mesh->TriangleCount(); ++t) {
        const Vec3 a = mesh->vertices[mesh->triangles[t * 3]];
        const Vec3 b = mesh->vertices[mesh->triangles[t * 3 + 1]];
        const Vec3 c = mesh->vertices[mesh->triangles[t * 3 + 2]];
        // Points to the side from which the corners run in front-face order; its length is twice
        // the triangle's area.
        const Vec3 face = glm::cross(b - a, c - a);
        // A triangle without area has no direction to compare.
        if (glm::length(face) < 1e-9F) continue;
        const Vec3 normal = mesh->normals[mesh->triangles[t * 3]];
        EXPECT_GT(glm::dot(face, normal), 0.0F) << "triangle " << t << " faces against its normal";
        if (GetParam().closed) {
            // The shapes are centred on the origin, so the triangle's middle also points outwards.
            // For the flat shapes it lies in the plane of the face and the product would be 0,
            // which is why they skip this.
            EXPECT_GT(glm::dot(face, (a + b + c) / 3.0F), 0.0F) << "triangle " << t;
        }
    }
    for (const Vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0F, 1e-4F);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshPrimitivesTest,
    ::testing::Values(Shape{"Box",
                            [] {
                                return MeshPrimitives::Box({2, 1, 3});
                            },
                            {2, 1, 3},
                            true},
                      Shape{"Sphere", [] { return MeshPrimitives::Sphere(0.5F, 12, 8); }, {1, 1, 1}, true},
                      Shape{
                          "Cylinder", [] { return MeshPrimitives::Cylinder(0.5F, 2, 12); }, {1, 2, 1}, true},
                      Shape{"Quad",
                            [] {
                                return MeshPrimitives::Quad({2, 1});
                            },
                            {2, 1, 0},
                            false},
                      Shape{"Circle", [] { return MeshPrimitives::Circle(1, 16); }, {2, 0, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, ValidateNamesIndicesPastTheVertices) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Three vertices allow indices 0 to 2, so 3 is the first one past the end.
    mesh.triangles = {0, 1, 3};
    std::string problem;
    EXPECT_FALSE(mesh.Validate(problem));
    EXPECT_NE(problem.find("index 3"), std::string::npos);
}

// A two-bone strip: vertex 0 follows bone 0, vertex 1 bone 1, vertex 2 half of each.
class SkinningTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& root = engine.Current().CreateObject("character");
        auto& hip = root.CreateChild("hip");
        auto& knee = hip.CreateChild("knee");
        // The hip stays at the origin and the knee sits one unit above it, so turning the knee
        // swings points about (0, 1, 0).
        knee.GetTransform().localPosition = {0, 1, 0};
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{1, 0, 0}, {1, 1, 0}, {1, 0.5F, 0}};
        mesh->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
        mesh->triangles = {0, 1, 2};
        // Four bone indices, then their four weights; unused slots have weight 0, so the index in
        // them does not matter.
        mesh->boneWeights = {
            {{0, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}, {{0, 1, 0, 0}, {0.5F, 0.5F, 0, 0}}};
        // The inverse of each bone's matrix at rest takes a vertex into that bone's space. It has
        // to be taken before a test moves a bone, and while the root is at the origin, so that
        // mesh space and world space agree.
        mesh->bindPoses = {glm::inverse(hip.GetTransform().LocalToWorldMatrix()),
                           glm::inverse(knee.GetTransform().LocalToWorldMatrix())};
        mesh->ComputeBounds();
        renderer = &root.AddComponent<platform::SkinnedMeshRenderer>();
        renderer->sharedMesh = mesh;
        // The order must match both the indices in the weights and the bind poses.
        renderer->bones = {&hip.GetTransform(), &knee.GetTransform()};
        knee_ = &knee.GetTransform();
        root_ = &root.GetTransform();
    }

    platform::Engine engine;
    platform::SkinnedMeshRenderer* renderer = nullptr;
    platform::Transform* knee_ = nullptr;
    platform::Transform* root_ = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(glm::distance(a, b), 0.0F, 1e-4F) << a.x << "," << a.y << "," << a.z;
}

TEST_F(SkinningTest, BindPoseBakesToTheRestMesh) {
    Mesh pose;
    renderer->BakePose(pose);
    ASSERT_EQ(pose.vertices.size(), 3U);
    // With no bone moved, each bone's matrix cancels its bind pose and the vertices come back
    // unchanged.
    for (std::size_t i = 0; i < 3; ++i) ExpectNear(pose.vertices[i], renderer->sharedMesh->vertices[i]);
}

TEST_F(SkinningTest, VerticesFollowTheirBonesByWeight) {
    knee_->SetEulerAngles({0, 0, 90});  // (1, 0, 0) relative to the knee turns to (0, 1, 0)
    Mesh pose;
    renderer->BakePose(pose);
    ExpectNear(pose.vertices[0], {1, 0, 0});
    // At rest the vertex is (1, 0, 0) from the knee; turned it is (0, 1, 0), and adding the knee's
    // own place (0, 1, 0) gives (0, 2, 0).
    ExpectNear(pose.vertices[1], {0, 2, 0});
    // Half hip (rest: (1, 0.5, 0)), half knee (the point (1, -0.5, 0) from the knee turned: (0.5, 2, 0)).
    ExpectNear(pose.vertices[2], {0.75F, 1.25F, 0});
    // Normals turn with the bone but do not take on its position.
    ExpectNear(pose.normals[1], {0, 1, 0});
}

TEST_F(SkinningTest, BakedPoseIsInTheRenderersOwnSpace) {
    // The bones hang below the root and move with it, so nothing changes relative to the renderer.
    // A bake in world space would be shifted by 5 and turned.
    root_->localPosition = {5, 0, 0};
    root_->SetEulerAngles({0, 90, 0});
    Mesh pose;
    renderer->BakePose(pose);
    for (std::size_t i = 0; i < 3; ++i) ExpectNear(pose.vertices[i], renderer->sharedMesh->vertices[i]);
}

TEST_F(SkinningTest, MissingBoneLeavesItsShareAtRestAndSaysSoOnce) {
    platform::LogCapture log;
    renderer->bones[1] = nullptr;
    knee_->SetEulerAngles({0, 0, 90});
    Mesh pose;
    renderer->BakePose(pose);
    renderer->BakePose(pose);
    // The vertex depends wholly on the missing bone, so it stays at rest although the knee has
    // turned.
    ExpectNear(pose.vertices[1], {1, 1, 0});
    // Two bakes meet the same gap, but only the first reports it.
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(SkinningTest, CopiesMoveTheirOwnBones) {
    auto& copy = platform::Instantiate(root_->Object());
    auto* copied = copy.GetComponent<platform::SkinnedMeshRenderer>();
    ASSERT_NE(copied, nullptr);
    // The reference must lead to the knee inside the copy, not to the original's.
    EXPECT_EQ(copied->bones[1], copy.GetTransform().Find("hip/knee"));
    knee_->SetEulerAngles({0, 0, 90});
    Mesh pose;
    copied->BakePose(pose);
    // Only the original's knee was turned, so the copy still bakes to its rest position.
    ExpectNear(pose.vertices[1], {1, 1, 0});
}

}  // namespace
