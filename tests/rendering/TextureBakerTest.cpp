/*
 * Bakes the animation clips of a small skinned strip into textures and compares the texels with
 * poses worked out by hand. Place puts a copy of the strip with a baker into the engine,
 * RunUntilFinished steps frames until the baker reports that it is done, and only then are its
 * clips read. In each texture a column is a vertex and a row is a sample in time. The controller
 * baker is checked against the computed poses, and the clip player baker against the controller
 * baker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/rendering/SkinnedStripDemo.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "rendering/AnimationTextureBaker.h"
#include "rendering/AnimatorTextureBaker.h"
#include "rendering/VertexInfoKernel.h"

namespace {

using platform::Vec3;
using platform::Vec4;
namespace strip = kro::content::rendering;

constexpr float kHalfTolerance = 2e-3F;  // a half float keeps about three digits

// The demo strip in a running engine, with a baker of the given kind on it.
class TextureBakerTest : public ::testing::Test {
protected:
    template <class Baker>
    Baker& Place(bool legacyPlayer) {
        template_ = strip::BuildSkinnedStrip("Strip", legacyPlayer);
        platform::SceneObject& copy = platform::Instantiate(*template_);
        auto& baker = copy.AddComponent<Baker>();
        // Set after the component is added but before a frame is stepped; the last test swaps it
        // for null in the same gap.
        baker.infoTexGen = Tessel::MakeVertexInfoProgram();
        return baker;
    }
    void RunUntilFinished(const Tessel::ATextureBaker& baker) {
        // The cap of 500 frames turns a baker that does not finish into a failure instead of a
        // hang. ASSERT_TRUE leaves only this helper, not the calling test.
        for (int frame = 0; frame < 500 && !baker.IsFinished(); ++frame) {
            engine.Step(platform::FrameClock::kHeadlessDeltaTime);
        }
        ASSERT_TRUE(baker.IsFinished());
    }
    [[nodiscard]] const platform::Mesh& RestMesh() const {
        return *template_->GetComponentInChildren<platform::SkinnedMeshRenderer>()->sharedMesh;
    }

    platform::Engine engine;
    std::unique_ptr<platform::SceneObject> template_;
};

// Where the Bend clip puts a rest vertex when Tip has turned by angle degrees about z.
Vec3 BentPosition(const Vec3& rest, float degrees) {
    // The joint is at (0, 1, 0). For 90 degrees, (1, 2, 0) is (1, 1) from the joint, turns to (-1,
    // 1) and lands on (-1, 2, 0). The seam vertex (1, 1, 0) would go to (0, 2, 0), and the equal
    // blend leaves it at (0.5, 1.5, 0).
    const float a = glm::radians(degrees);
    const auto onTip = [&](const Vec3& p) {
        const Vec3 local = p - Vec3(0, 1, 0);
        return Vec3(0, 1, 0) + Vec3(local.x * std::cos(a) - local.y * std::sin(a),
                                    local.x * std::sin(a) + local.y * std::cos(a), 0);
    };
    if (rest.y < 1) return rest;
    if (rest.y > 1) return onTip(rest);
    return (rest + onTip(rest)) * 0.5F;
}

void ExpectNear(const Vec4& texel, const Vec3& expected, const std::string& where) {
    EXPECT_NEAR(texel.x, expected.x, kHalfTolerance) << where;
    EXPECT_NEAR(texel.y, expected.y, kHalfTolerance) << where;
    EXPECT_NEAR(texel.z, expected.z, kHalfTolerance) << where;
    // A written texel has w = 1 while an untouched one stays 0, so this also catches a vertex that
    // was skipped.
    EXPECT_EQ(texel.w, 1.0F) << where;
}

TEST_F(TextureBakerTest, ControllerBakerStoresThePoseOfEverySample) {
    auto& baker = Place<Tessel::AnimatorTextureBaker>(false);
    RunUntilFinished(baker);
    const auto& clips = baker.BakedClips();
    ASSERT_EQ(clips.size(), 2U);
    EXPECT_EQ(clips[0].clipName, "Bend");
    EXPECT_EQ(clips[0].position->name, "Strip.Bend.posTex");
    EXPECT_EQ(clips[0].position->Width(), 32);   // 18 vertices
    EXPECT_EQ(clips[0].position->Height(), 32);  // 1.0 s
    EXPECT_EQ(clips[1].clipName, "Wave");
    EXPECT_EQ(clips[1].tangent->name, "Strip.Wave.tangentTex");
    EXPECT_EQ(clips[1].normal->Height(), 16);  // 0.8 s

    const platform::Mesh& rest = RestMesh();
    // Row k holds the pose at k / 32 of the clip: row 16 is at 45 degrees and the last row, 31, at
    // 87.1875, so the full 90 is not stored.
    for (const int k : {0, 1, 16, 31}) {
        const float angle = 90.0F * static_cast<float>(k) / 32.0F;
        for (int v = 0; v < rest.VertexCount(); ++v) {
            const std::string where = "sample " + std::to_string(k) + " vertex " + std::to_string(v);
            ExpectNear(clips[0].position->GetTexel(v, k),
                       BentPosition(rest.vertices[static_cast<std::size_t>(v)], angle), where);
            ExpectNear(clips[0].normal->GetTexel(v, k), Vec3(0, 0, -1), where);
        }
        // The top row follows Tip alone, so its tangent turns with it.
        const float a = glm::radians(angle);
        ExpectNear(clips[0].tangent->GetTexel(rest.VertexCount() - 1, k), Vec3(std::cos(a), std::sin(a), 0),
                   "tangent at sample " + std::to_string(k));
    }

    // Wave turns Root only; Tip starts from where it stood before Bend, not where Bend left it.
    const platform::Quat sway = platform::EulerDegrees(0, 0, -30);
    for (int v = 0; v < rest.VertexCount(); ++v) {
        ExpectNear(clips[1].position->GetTexel(v, 0), sway * rest.vertices[static_cast<std::size_t>(v)],
                   "Wave sample 0 vertex " + std::to_string(v));
    }
}

TEST_F(TextureBakerTest, ClipPlayerBakerMatchesTheControllerBakerRowForRow) {
    auto& controllerBaker = Place<Tessel::AnimatorTextureBaker>(false);
    RunUntilFinished(controllerBaker);
    const auto byController = controllerBaker.BakedClips();
    auto& playerBaker = Place<Tessel::AnimationTextureBaker>(true);
    RunUntilFinished(playerBaker);
    const auto& byPlayer = playerBaker.BakedClips();

    ASSERT_EQ(byPlayer.size(), byController.size());
    for (std::size_t c = 0; c < byPlayer.size(); ++c) {
        const auto& mine = *byPlayer[c].position;
        const auto& theirs = *byController[c].position;
        ASSERT_EQ(mine.Height(), theirs.Height());
        for (int k = 0; k < mine.Height(); ++k) {
            for (int v = 0; v < mine.Width(); ++v) {
                // No tolerance here: both bakers must arrive at the same stored values. The loop
                // also covers the unused columns past the vertex count.
                EXPECT_EQ(mine.GetTexel(v, k), theirs.GetTexel(v, k))
                    << byPlayer[c].clipName << " sample " << k << " vertex " << v;
            }
        }
    }
}

TEST_F(TextureBakerTest, FinishesWithoutTexturesWhenThereIsNothingToBake) {
    platform::LogCapture log;
    auto& baker = Place<Tessel::AnimatorTextureBaker>(true);  // a clip player, not a controller
    RunUntilFinished(baker);
    EXPECT_TRUE(baker.BakedClips().empty());
    EXPECT_TRUE(log.Contains("no animation controller"));

    // The player now suits the baker, so the absent program is what makes it finish empty.
    auto& unprogrammed = Place<Tessel::AnimationTextureBaker>(true);
    unprogrammed.infoTexGen = nullptr;
    RunUntilFinished(unprogrammed);
    EXPECT_TRUE(unprogrammed.BakedClips().empty());
    EXPECT_TRUE(log.Contains("no infoTexGen program"));
}

}  // namespace
