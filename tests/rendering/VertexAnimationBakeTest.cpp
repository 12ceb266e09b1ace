/*
 * Checks the sizing, naming and filling of the textures that hold baked vertex animation, without
 * running an engine. Test data is a flat list of records, sample after sample, which WriteTextures
 * passes through the vertex info program; position, normal and tangent end up in separate
 * textures, with the vertex as column and the sample as row. The remaining tests cover refusals: a
 * program with unset bindings and a buffer given records that do not fit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "rendering/VertexAnimationBake.h"
#include "rendering/VertexInfoKernel.h"

namespace {

using platform::Vec3;
using platform::Vec4;
using Tessel::BakedClipTextures;
using Tessel::VertInfo;
namespace Bake = Tessel::VertexAnimationBake;

TEST(VertexAnimationBake, SizesTexturesByPowersOfTwo) {
    const struct {
        int vertices;
        int width;
    } widths[] = {{1500, 2048}, {1024, 1024}, {1025, 2048}, {18, 32}, {1, 1}};
    for (const auto& c : widths) EXPECT_EQ(Bake::NextPowerOfTwo(c.vertices), c.width) << c.vertices;

    // The heights agree with counting steps of 0.05 s and rounding up to a power of two: 0.85 s is
    // 17 steps, so 32. Lengths such as 0.8 s (16) and 0.4 s (8) sit exactly on a power and must
    // not tip over to the next one.
    const struct {
        float seconds;
        int frames;
    } heights[] = {{1.0F, 32}, {0.8F, 16}, {0.85F, 32}, {0.4F, 8},  {0.04F, 1}, {3.2F, 64},
                   {0.25F, 8}, {0.35F, 8}, {0.45F, 16}, {0.15F, 4}, {0.0F, 1}};
    for (const auto& c : heights) EXPECT_EQ(Bake::FramesFor(c.seconds), c.frames) << c.seconds;
}

TEST(VertexAnimationBake, NamesTexturesAfterObjectAndClip) {
    const BakedClipTextures textures = Bake::CreateTextures("Zombie", "Run", 1500, Bake::FramesFor(1.0F));
    EXPECT_EQ(textures.position->name, "Zombie.Run.posTex");
    EXPECT_EQ(textures.normal->name, "Zombie.Run.normTex");
    EXPECT_EQ(textures.tangent->name, "Zombie.Run.tangentTex");
    for (const auto* texture : {textures.position.get(), textures.normal.get(), textures.tangent.get()}) {
        EXPECT_EQ(texture->Width(), 2048);
        EXPECT_EQ(texture->Height(), 32);
        EXPECT_EQ(texture->depthBits, 0);
        EXPECT_TRUE(texture->randomWrite);
        // The far corner must exist and start as zero, since the kernel tests below tell unwritten
        // texels from written ones by that.
        EXPECT_EQ(texture->GetTexel(2047, 31), Vec4(0, 0, 0, 0));
    }
}

// Records whose values encode their own sample and vertex, so a misplaced write shows which one it was.
std::vector<VertInfo> NumberedRecords(int samples, int vertices) {
    std::vector<VertInfo> records;
    for (int k = 0; k < samples; ++k) {
        for (int v = 0; v < vertices; ++v) {
            // Distinct for up to 100 vertices: sample 1, vertex 2 gives 102. The value goes to a
            // different axis in each field, so swapped outputs show too.
            const auto value = static_cast<float>(k * 100 + v);
            records.push_back({Vec3(value, 0, 0), Vec3(0, value, 0), Vec3(0, 0, value)});
        }
    }
    return records;
}

TEST(VertexAnimationBake, KernelWritesRecordOfSampleAndVertexToThatTexel) {
    constexpr int kVertices = 5;
    BakedClipTextures textures = Bake::CreateTextures("Strip", "Bend", kVertices, 4);
    // One sample more than the rows, as the controller baker gathers: the extra one must go nowhere.
    const std::vector<VertInfo> records = NumberedRecords(5, kVertices);
    auto program = Tessel::MakeVertexInfoProgram();
    ASSERT_TRUE(Bake::WriteTextures(*program, records, kVertices, textures));

    for (int k = 0; k < 4; ++k) {
        for (int v = 0; v < kVertices; ++v) {
            const auto value = static_cast<float>(k * 100 + v);
            EXPECT_EQ(textures.position->GetTexel(v, k), Vec4(value, 0, 0, 1)) << v << "," << k;
            EXPECT_EQ(textures.normal->GetTexel(v, k), Vec4(0, value, 0, 1)) << v << "," << k;
            EXPECT_EQ(textures.tangent->GetTexel(v, k), Vec4(0, 0, value, 1)) << v << "," << k;
        }
        // The columns past the vertex count stay cleared even though threads ran there.
        for (int v = kVertices; v < textures.position->Width(); ++v) {
            EXPECT_EQ(textures.position->GetTexel(v, k), Vec4(0)) << v << "," << k;
        }
    }
}

TEST(VertexAnimationBake, KernelIgnoresThreadsPastTheLastRecord) {
    BakedClipTextures textures = Bake::CreateTextures("Strip", "Short", 3, 4);
    const std::vector<VertInfo> records = NumberedRecords(2, 3);  // only two samples gathered
    auto program = Tessel::MakeVertexInfoProgram();
    ASSERT_TRUE(Bake::WriteTextures(*program, records, 3, textures));
    EXPECT_EQ(textures.position->GetTexel(2, 1), Vec4(102, 0, 0, 1));
    // Sample 2, vertex 0 would be record 6, the first one past the six supplied.
    EXPECT_EQ(textures.position->GetTexel(0, 2), Vec4(0));
    EXPECT_EQ(textures.position->GetTexel(0, 3), Vec4(0));
}

TEST(KernelProgram, RunsNothingUntilEveryBindingIsSet) {
    platform::LogCapture log;
    auto program = Tessel::MakeVertexInfoProgram();
    const int kernel = program->FindKernel(Tessel::kVertexInfoKernel);
    ASSERT_EQ(kernel, 0);
    EXPECT_EQ(program->ThreadGroupSize(kernel), platform::Vec3i(8, 8, 1));
    Tessel::HalfTexture texture("t", 8, 8);
    program->SetInt(Tessel::kVertCountBinding, 1);
    program->SetTexture(kernel, Tessel::kOutPosition, &texture);
    // The count and one output are set but the buffer is not; Dispatch reports that through its
    // result and the log.
    EXPECT_FALSE(program->Dispatch(kernel, 1, 1, 1));
    EXPECT_TRUE(log.Contains("needs the buffer \"Info\""));
    EXPECT_EQ(program->FindKernel("Main"), -1);
    EXPECT_TRUE(log.Contains("no kernel named \"Main\""));
}

TEST(RecordBuffer, RefusesRecordsOfAnotherSize) {
    platform::LogCapture log;
    Tessel::RecordBuffer buffer(2, sizeof(VertInfo));
    // Right count, wrong record size. The second attempt has the right type but one record too
    // many for the buffer of two.
    const std::vector<Vec4> wrong(2);
    EXPECT_FALSE(buffer.SetData<Vec4>(wrong));
    const std::vector<VertInfo> tooMany(3);
    EXPECT_FALSE(buffer.SetData<VertInfo>(tooMany));
    EXPECT_EQ(log.ErrorCount(), 2);
}

}  // namespace
