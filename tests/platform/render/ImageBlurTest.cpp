/*
 * Blurs known pictures and counts or compares the pixels that change, first on a bare texture and
 * then through a material in a rendered scene. The direct tests hand ImageBlur an image, the
 * triangles to blur under and a clip, and it changes the image in place. The scene tests set the
 * strength in the sheet's property block, render, and read the target with the same row counter.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageBlur.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"

namespace {

using platform::Color32;
using platform::Rgba;
using platform::Vec2;
using platform::Vec3;

// Two triangles over the whole of a w x h image.
std::array<Vec2, 6> Whole(float w, float h) {
    // The two share the diagonal from (0, 0) to (w, h) and do not overlap.
    return {Vec2(0, 0), Vec2(0, h), Vec2(w, h), Vec2(0, 0), Vec2(w, h), Vec2(w, 0)};
}

// Black on the left half, white on the right.
platform::Texture Edge(int w, int h) {
    // All black first, then the columns from w / 2 on are painted white: 32 to 63 for a width of
    // 64.
    platform::Texture image(w, h, {0, 0, 0, 255});
    for (int y = 0; y < h; ++y) {
        for (int x = w / 2; x < w; ++x) image.SetPixel(x, y, {255, 255, 255, 255});
    }
    return image;
}

// Pixels of a row neither black nor white.
int Blurred(const platform::Texture& image, int y) {
    int count = 0;
    for (int x = 0; x < image.Width(); ++x) {
        const int v = image.GetPixel(x, y).r;
        // Values within 5 of either end count as pure, so rounding is not taken for blur.
        count += v > 5 && v < 250 ? 1 : 0;
    }
    return count;
}

TEST(ImageBlur, SoftensAnEdgeMoreTheLargerTheRadius) {
    // One object serves all three radii, so whatever it keeps from one call must not show in the
    // next.
    platform::ImageBlur blur;
    std::vector<int> spread;
    for (const float radius : {0.4F, 2.0F, 5.0F}) {
        platform::Texture image = Edge(64, 16);
        blur.BlurUnder(image, Whole(64, 16), {0, 0, 64, 16}, radius);
        spread.push_back(Blurred(image, 8));
        int previous = 0;
        for (int x = 0; x < 64; ++x) {
            const Color32 c = image.GetPixel(x, 8);
            EXPECT_GE(c.r, previous) << "x " << x << ", radius " << radius << ": the edge stays a ramp";
            EXPECT_EQ(c.a, 255) << "an opaque picture stays opaque";
            previous = c.r;
        }
        EXPECT_EQ(image.GetPixel(0, 8).r, 0) << "far from the edge nothing changes";
        EXPECT_EQ(image.GetPixel(63, 8).r, 255);
        // Columns 31 and 32 are the two sides of the edge. An even blur lightens one as much as it
        // darkens the other, so their sum stays at 255 but for rounding.
        EXPECT_NEAR(image.GetPixel(31, 8).r + image.GetPixel(32, 8).r, 255, 3) << "brightness is kept";
    }
    EXPECT_EQ(spread[0], 0) << "below half a pixel there is nothing to blur";
    EXPECT_GT(spread[1], 2);
    EXPECT_GT(spread[2], spread[1]);
}

TEST(ImageBlur, ChangesOnlyPixelsUnderTheTrianglesAndInsideTheClip) {
    platform::Texture image(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Neighbours always differ in colour, so even a small blur changes a pixel clearly.
            image.SetPixel(x, y, (x + y) % 2 == 0 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
        }
    }
    // A copy taken before the blur, to compare each pixel with.
    const platform::Texture original = image;
    // The lower-left half below the diagonal, clipped to the left 24 columns.
    const std::array<Vec2, 3> triangle = {Vec2(0, 0), Vec2(0, 32), Vec2(32, 0)};
    platform::ImageBlur blur;
    blur.BlurUnder(image, triangle, {0, 0, 24, 32}, 3);
    int changed = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // A pixel is under the triangle when its middle is, which comes to x + y < 31. Pixels
            // with their middle exactly on the diagonal count as outside and must stay as they
            // were.
            const bool under = static_cast<float>(x) + 0.5F + static_cast<float>(y) + 0.5F < 32.0F && x < 24;
            if (!under) {
                EXPECT_EQ(image.GetPixel(x, y), original.GetPixel(x, y)) << x << ", " << y;
            } else if (image.GetPixel(x, y) != original.GetPixel(x, y)) {
                ++changed;
            }
        }
    }
    // With the clip 468 pixels qualify (31 - x in each column x from 0 to 23), so most of them
    // have to change.
    EXPECT_GT(changed, 300) << "the checkerboard under the triangle turns purple";
    // Well away from the borders and the diagonal; red and blue each fill half the surroundings,
    // so both settle near 128.
    const Color32 middle = image.GetPixel(6, 6);
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);
}

// A white box in front of a black background, seen through a sheet near the camera whose material blurs
// its backdrop by "_Blur" pixels (the reference height is the target's).
class BackdropBlurTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cameraObject = engine.Current().CreateObject("camera");
        camera = &cameraObject.AddComponent<platform::Camera>();
        camera->backgroundColor = Rgba::Black();
        camera->renderTarget = &target;
        auto& box = engine.Current().CreateObject("box");
        box.GetTransform().localPosition = {0, 0, 5};
        box.AddComponent<platform::MeshRenderer>(platform::MeshPrimitives::Box({3, 3, 0.1F}),
                                                 platform::Material::Create("Unlit", Rgba::White()));
        // With alpha 0 the sheet adds no colour of its own, and only the blurred picture shows.
        material = platform::Material::Create("Unlit", Rgba{1, 0, 0, 0});
        material->shading = platform::ShadingKind::BackdropBlur;
        material->backdropBlur = {platform::NameHash("_Blur"), 120};
        // As a child of the camera the sheet stays in front of it.
        auto& sheet = cameraObject.CreateChild("sheet");
        // Just past the near plane, so it is not clipped, yet close enough for a 3 x 3 quad to
        // fill the picture to its corners.
        sheet.GetTransform().localPosition = {0, 0, camera->nearClip + 0.2F};
        backdrop =
            &sheet.AddComponent<platform::MeshRenderer>(platform::MeshPrimitives::Quad({3, 3}), material);
    }

    // Blurred pixels across the box's middle row after drawing with the given strength.
    int SpreadAt(float strength) {
        platform::PropertyBlock block;
        backdrop->GetPropertyBlock(block);
        block.SetFloat("_Blur", strength);
        backdrop->SetPropertyBlock(block);
        camera->Render();
        // Row 60 of 120 runs through the middle of the box and crosses both its upright edges.
        return Blurred(target.ColorTexture(), 60);
    }

    platform::Engine engine;
    platform::RenderTarget target{160, 120};
    platform::Camera* camera = nullptr;
    std::shared_ptr<platform::Material> material;
    platform::MeshRenderer* backdrop = nullptr;
};

TEST_F(BackdropBlurTest, BlursThePictureBehindItAsStronglyAsItsBlurValue) {
    // The count at strength 0 is the baseline, so pixels that are grey without any blur do not
    // pass for blur later.
    const int sharp = SpreadAt(0);
    const int light = SpreadAt(3);
    const int strong = SpreadAt(12);
    EXPECT_LE(sharp, 2) << "no blur: only the box's edge pixels are in between";
    EXPECT_GT(light, sharp + 4);
    EXPECT_GT(strong, light + 8);
    const Vec3 centre = camera->WorldToScreen({0, 0, 5});
    EXPECT_GE(target.ColorTexture().GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)).r, 230)
        << "the middle of a wide box stays about white";
}

TEST_F(BackdropBlurTest, ItsColourIsBlendedOverTheBlurredPicture) {
    // Set on the material, which works because SpreadAt puts only the strength in the block and so
    // does not override the colour.
    material->SetColor(platform::kColorProperty, Rgba{1, 0, 0, 0.5F});
    (void)SpreadAt(6);
    const Vec3 centre = camera->WorldToScreen({0, 0, 5});
    const Color32 tinted =
        target.ColorTexture().GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    // Half red over white keeps red at 255 and halves green to about 128; over black, half red
    // alone gives about 128.
    EXPECT_NEAR(tinted.r, 255, 2);
    EXPECT_NEAR(tinted.g, 128, 3);
    EXPECT_NEAR(target.ColorTexture().GetPixel(2, 2).r, 128, 3) << "the black corner turns dark red";
}

}  // namespace
