/*
 * Renders small scenes through a Camera into a RenderTarget and checks the colours of single
 * pixels. The fixture places a red box in front of the camera, and a test changes the scene, calls
 * Render and looks at the pixel where a world position lands. Nothing is drawn until Render is
 * called, so every change has to come before it. Covered are depth, what is skipped, materials and
 * property blocks, sprites, reading back, geometry beyond the view, and visibility.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using platform::Color32;
using platform::Rgba;
using platform::Vec3;

// Accepts a range of reds because the lit faces of the box come out at different brightness; the
// background, which is not lit, is compared exactly.
bool IsRed(Color32 c) {
    return c.r > 100 && c.g < 30 && c.b < 30;
}
bool IsBlue(Color32 c) {
    return c.r == 0 && c.g == 0 && c.b == 255;
}
// Blending rounds differently from a hand calculation by a step or two.
bool Near(Color32 a, Color32 b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// One red unit box 5 units in front of a camera with a blue background, drawn into a 160 x 120 target.
class WorldPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cameraObject = engine.Current().CreateObject("camera");
        camera = &cameraObject.AddComponent<platform::Camera>();
        camera->backgroundColor = Rgba::Blue();
        camera->renderTarget = &target;
        auto& box = engine.Current().CreateObject("box");
        box.GetTransform().localPosition = {0, 0, 5};
        box.GetTransform().SetEulerAngles({20, 30, 0});  // shows three faces, each lit differently
        renderer = &box.AddComponent<platform::MeshRenderer>(
            platform::MeshPrimitives::Box(), platform::Material::Create("Standard", Rgba::Red()));
    }

    // Goes through the camera's own projection, so a test names a world position and not a pixel.
    // WorldToScreen and GetPixel both count from the bottom left, so y needs no flip.
    [[nodiscard]] Color32 PixelAt(Vec3 world) const {
        const Vec3 screen = camera->WorldToScreen(world);
        return target.ColorTexture().GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    platform::Engine engine;
    platform::RenderTarget target{160, 120};
    platform::Camera* camera = nullptr;
    platform::MeshRenderer* renderer = nullptr;
};

TEST_F(WorldPassTest, BoxIsRedWhereItProjectsAndTheBackgroundBlueElsewhere) {
    camera->Render();
    EXPECT_TRUE(IsRed(PixelAt({0, 0, 5})));
    EXPECT_TRUE(IsRed(PixelAt({0.25F, 0.25F, 5})));
    EXPECT_TRUE(IsBlue(PixelAt({1.5F, 0, 5}))) << "right of the box";
    EXPECT_TRUE(IsBlue(PixelAt({0, -1.5F, 5}))) << "below the box";
    const auto& image = target.ColorTexture();
    EXPECT_TRUE(IsBlue(image.GetPixel(0, 0)));
    EXPECT_TRUE(IsBlue(image.GetPixel(159, 119)));

    int red = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) red += IsRed(image.GetPixel(x, y)) ? 1 : 0;
    }
    // The box's bounds project to a square; the box covers a good part of it and nothing outside.
    const Vec3 lo = camera->WorldToScreen({-0.87F, -0.87F, 5});
    // 0.87 is just over half the diagonal of a unit cube, sqrt(3) / 2 = 0.866, so the box fits in
    // these bounds however it is turned.
    const Vec3 hi = camera->WorldToScreen({0.87F, 0.87F, 5});
    EXPECT_GT(red, 0.4F * (hi.x - lo.x) * (hi.y - lo.y));
    EXPECT_LT(red, 1.2F * (hi.x - lo.x) * (hi.y - lo.y));
}

TEST_F(WorldPassTest, NearerGeometryCoversFartherGeometry) {
    auto& front = engine.Current().CreateObject("front");
    front.GetTransform().localPosition = {0, 0, 3};
    front.AddComponent<platform::MeshRenderer>(platform::MeshPrimitives::Box({0.3F, 0.3F, 0.3F}),
                                               platform::Material::Create("Unlit", Rgba::Green()));
    camera->Render();
    EXPECT_EQ(PixelAt({0, 0, 3}), (Color32{0, 255, 0, 255}));
    // The small box reaches only 0.15 to the side, so at 0.6 the red one behind it must still
    // show.
    EXPECT_TRUE(IsRed(PixelAt({0.6F, 0, 5})));
}

TEST_F(WorldPassTest, SkipsDisabledRenderersInactiveObjectsAndCulledLayers) {
    renderer->enabled = false;
    camera->Render();
    EXPECT_TRUE(IsBlue(PixelAt({0, 0, 5})));

    // The previous reason for hiding is undone before the next is tried, so each blue pixel has a
    // single cause.
    renderer->enabled = true;
    renderer->Object().SetLayer(7);
    // Clears bit 7 alone, which leaves the camera drawing every layer but the box's.
    camera->layerMask = ~(1U << 7);
    camera->Render();
    EXPECT_TRUE(IsBlue(PixelAt({0, 0, 5})));

    camera->layerMask = 0xFFFFFFFFU;
    renderer->Object().SetActive(false);
    camera->Render();
    EXPECT_TRUE(IsBlue(PixelAt({0, 0, 5})));
}

TEST_F(WorldPassTest, PropertyBlockColourTintsTheMaterialsSurface) {
    // Unlit keeps lighting out of the result, so the exact colour can be compared.
    auto material = std::make_shared<platform::Material>("Unlit");
    material->SetColor(platform::kBaseColorProperty, Rgba{1, 0, 0, 1});
    renderer->SetSharedMaterial(material);
    camera->Render();
    EXPECT_EQ(PixelAt({0, 0, 5}), (Color32{255, 0, 0, 255}));

    platform::PropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetColor("_Color", Rgba{0.5F, 0.5F, 0.5F, 1});
    renderer->SetPropertyBlock(block);
    camera->Render();
    // The block's colour multiplies the material's: 1 * 0.5 * 255 = 127.5 for red, and zero stays
    // zero for green and blue.
    EXPECT_TRUE(Near(PixelAt({0, 0, 5}), Color32{128, 0, 0, 255})) << "darkened, still red";
    EXPECT_EQ(material->GetColor("_Color"), Rgba::Clear()) << "the shared material is untouched";
}

TEST_F(WorldPassTest, AppendedMaterialIsDrawnOverTheBaseOne) {
    renderer->SetSharedMaterial(platform::Material::Create("Unlit", Rgba::Red()));
    // The extra material draws the same surface again at the same depth, so equal depth must not
    // hide it. White at half alpha over red keeps red at 255 and lifts green and blue to about
    // 128.
    renderer->sharedMaterials.push_back(platform::Material::Create("Unlit", Rgba{1, 1, 1, 0.5F}));
    camera->Render();
    EXPECT_TRUE(Near(PixelAt({0, 0, 5}), Color32{255, 128, 128, 255}));

    renderer->sharedMaterials.pop_back();
    camera->Render();
    EXPECT_EQ(PixelAt({0, 0, 5}), (Color32{255, 0, 0, 255}));
}

TEST_F(WorldPassTest, SpriteRendererDrawsItsTexture) {
    // The box stands where the sprite goes and would otherwise cover it.
    renderer->enabled = false;
    auto texture = std::make_shared<platform::Texture>(2, 2, Color32{255, 255, 0, 255});
    auto& object = engine.Current().CreateObject("sprite");
    object.GetTransform().localPosition = {0, 0, 5};
    object.GetTransform().SetEulerAngles({0, 180, 0});  // seen from behind: sprites have no back
    auto& sprite = object.AddComponent<platform::SpriteRenderer>();
    const auto yellow = platform::Sprite::Create("yellow", texture);
    yellow->pixelsPerWorldUnit = 2;  // one world unit wide
    // The renderer gets a plain pointer, so yellow has to stay alive until Render is done.
    sprite.sprite = yellow.get();
    camera->Render();
    EXPECT_EQ(PixelAt({0, 0, 5}), (Color32{255, 255, 0, 255}));
    // Two pixels at 2 per unit make the sprite reach 0.5 to either side, so 0.8 is past its edge.
    EXPECT_TRUE(IsBlue(PixelAt({0.8F, 0, 5})));
}

TEST_F(WorldPassTest, CapturedFrameReadsBackThroughTheActiveTarget) {
    camera->Render();
    // ReadBack takes its pixels from the active target, which is static; it is reset below because
    // the target dies with the fixture.
    platform::RenderTarget::SetActive(&target);
    platform::Texture capture(target.Width(), target.Height());
    ASSERT_TRUE(capture.ReadBack({0, 0, 160, 120}, 0, 0));
    platform::RenderTarget::SetActive(nullptr);
    const Vec3 centre = camera->WorldToScreen({0, 0, 5});
    EXPECT_TRUE(IsRed(capture.GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y))));
    EXPECT_TRUE(IsBlue(capture.GetPixel(2, 2)));
}

TEST_F(WorldPassTest, GeometryReachingPastTheViewIsPaintedWhereItCoversIt) {
    // Every corner lies off the picture, each beyond a different side, and the faces still cover it all.
    renderer->GetTransform().SetEulerAngles({0, 0, 0});
    // The front face now reaches 20 units to each side at a distance of 4.5, far beyond the view.
    renderer->GetTransform().localScale = {40, 40, 1};
    camera->Render();
    const auto& picture = target.ColorTexture();
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{159, 0}, std::pair{80, 60}, std::pair{0, 119}, std::pair{159, 119}}) {
        EXPECT_TRUE(IsRed(picture.GetPixel(x, y))) << x << ", " << y;
    }
    // Half past the right edge: the half inside is painted.
    renderer->GetTransform().localScale = {1, 1, 1};
    renderer->GetTransform().localPosition = {3.8F, 0, 5};
    camera->Render();
    EXPECT_TRUE(IsRed(picture.GetPixel(158, 60)));
    // The first render left this pixel red, so blue shows that the second one painted the
    // background anew.
    EXPECT_TRUE(IsBlue(picture.GetPixel(80, 60)));
}

TEST_F(WorldPassTest, VisibilityFollowsTheCamerasView) {
    // No Render has run yet: the answer follows from the present state of camera and renderer, and
    // each change below takes effect at once.
    EXPECT_TRUE(renderer->IsVisible());
    renderer->GetTransform().localPosition = {0, 0, -5};
    EXPECT_FALSE(renderer->IsVisible()) << "behind the camera";
    renderer->GetTransform().localPosition = {0, 0, 5};
    camera->enabled = false;
    EXPECT_FALSE(renderer->IsVisible()) << "no enabled camera";
    // The camera is switched on again so that the last check depends on the renderer's own flag
    // alone.
    camera->enabled = true;
    renderer->enabled = false;
    EXPECT_FALSE(renderer->IsVisible());
}

}  // namespace
