/*
 * Composes canvases into the screen's render target and checks the resulting pixels. The fixture
 * puts a grey camera view behind everything, so grey at a point means that nothing was drawn
 * there. Tests add images or labels, call Compose and read colours through At, which turns canvas
 * units into pixels at a fifth of their size. The font path is shared between tests and is reset
 * after each of them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScreenComposer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRawImage.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Color32;
using platform::Rgba;
using platform::Vec2;

// Blending rounds by a step or two.
bool Near(Color32 a, Color32 b) {
    // Compares red, green and blue with a tolerance of 2 each; alpha is left out.
    auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// A 216 x 384 screen (a fifth of the reference size) behind a grey camera view.
class ScreenComposerTest : public kro::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::Screen::SetSize(216, 384);
        auto& cameraObject = engine.Current().CreateObject("camera");
        cameraObject.AddComponent<platform::Camera>().backgroundColor = Rgba{0.5F, 0.5F, 0.5F, 1};
    }
    void TearDown() override {
        // One test points the library at a file that does not exist. Without this reset, the tests
        // after it would have no font.
        platform::FontLibrary::SetFontPath({});
        UiFixture::TearDown();
    }

    platform::UiImage& MakeImage(Vec2 pos, Vec2 size, Rgba color) {
        auto& image = MakeRect(canvas->Object(), "image", pos, size).AddComponent<platform::UiImage>();
        image.color = color;
        return image;
    }

    // Pixel at a point given in canvas units from the screen centre.
    [[nodiscard]] Color32 At(Vec2 canvasPoint) {
        // One canvas unit is 0.2 pixels and {108, 192} is the screen's centre: {240, 240} becomes
        // 108 + 48 = 156 and 192 + 48 = 240.
        const Vec2 screen = Vec2(108, 192) + canvasPoint * 0.2F;
        return platform::RenderTarget::Screen().ColorTexture().GetPixel(static_cast<int>(screen.x),
                                                                        static_cast<int>(screen.y));
    }

    void Compose() { platform::ScreenComposer::Shared().Compose(platform::RenderTarget::Screen()); }

    // The camera's 0.5 in 8 bits: 127.5, rounded up.
    const Color32 grey{128, 128, 128, 255};
};

TEST_F(ScreenComposerTest, CanvasesAreDrawnOverTheCameraPicture) {
    MakeImage({0, 0}, {500, 500}, Rgba::Red());
    Compose();
    EXPECT_TRUE(Near(At({0, 0}), Color32{255, 0, 0, 255}));
    // The square reaches 250 units from the centre, so 240 is just inside and 260 just outside.
    EXPECT_TRUE(Near(At({240, 240}), Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Near(At({260, 0}), grey));
}

TEST_F(ScreenComposerTest, CanvasGroupAlphaFadesEverythingBelowIt) {
    platform::UiImage& image = MakeImage({0, 0}, {500, 500}, Rgba::Black());
    // Black at half alpha over grey 128 leaves 64. The group sits on the image's own object, so it
    // fades that object as well as its children.
    image.Object().AddComponent<platform::CanvasGroup>().alpha = 0.5F;
    Compose();
    EXPECT_TRUE(Near(At({0, 0}), Color32{64, 64, 64, 255}));
}

TEST_F(ScreenComposerTest, HorizontalFillShowsItsAmountFromTheLeft) {
    platform::UiImage& bar = MakeImage({0, 0}, {1000, 100}, Rgba::Green());
    bar.fillMode = platform::ImageFill::Horizontal;
    // The bar spans -500 to 500, so a quarter of it ends at -250: -400 is filled and -200 is not.
    bar.fillAmount = 0.25F;
    Compose();
    EXPECT_TRUE(Near(At({-400, 0}), Color32{0, 255, 0, 255}));
    EXPECT_TRUE(Near(At({-200, 0}), grey));
    bar.fillMode = platform::ImageFill::Radial360;
    bar.fillAmount = 0.5F;
    // The point at -300 was green in the first picture and is expected to be grey now, so this
    // also shows that each Compose starts from a new camera view.
    Compose();
    EXPECT_TRUE(Near(At({300, 0}), Color32{0, 255, 0, 255})) << "clockwise from the top: the right half";
    EXPECT_TRUE(Near(At({-300, 0}), grey));
}

TEST_F(ScreenComposerTest, HigherDrawOrderDrawsOnTop) {
    // Created before the red image, so its draw order of 5, and not the order of creation, has to
    // bring it to the top.
    platform::Canvas& overlay = MakeCanvas("overlay", 5);
    MakeRect(overlay.Object(), "cover", {0, 0}, {200, 200}).AddComponent<platform::UiImage>().color =
        Rgba::Blue();
    MakeImage({0, 0}, {400, 400}, Rgba::Red());
    Compose();
    EXPECT_TRUE(Near(At({0, 0}), Color32{0, 0, 255, 255}));
    // 150 lies beyond the blue square, which ends at 100, and within the red one, which ends at
    // 200.
    EXPECT_TRUE(Near(At({150, 0}), Color32{255, 0, 0, 255}));
}

TEST_F(ScreenComposerTest, TextsAndTheirSpriteTagsAreDrawnInsideTheLabel) {
    auto& label =
        MakeRect(canvas->Object(), "label", {0, 0}, {1000, 200}).AddComponent<platform::TextLabel>();
    label.text = "<sprite=0>WWW";
    label.fontSize = 150;
    label.color = Rgba::White();
    label.alignment = platform::TextAlignment::Left;
    label.spriteAsset = std::make_shared<platform::SpriteSet>();
    // The first sprite in the set is the one that <sprite=0> names. Its plain blue lets the loop
    // below tell icon pixels from the white letters.
    label.spriteAsset->sprites.push_back(
        platform::Sprite::Create("gem", std::make_shared<platform::Texture>(4, 4, Color32{0, 0, 255, 255})));
    Compose();
    int white = 0;
    int blue = 0;
    const auto& image = platform::RenderTarget::Screen().ColorTexture();
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color32 c = image.GetPixel(x, y);
            // Only nearly pure colours are counted. The grey background, at 128, matches neither
            // test, and blended edges mostly drop out.
            white += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
            blue += c.r < 30 && c.g < 30 && c.b > 200 ? 1 : 0;
            if (c.r > 200 || c.b > 200) {
                EXPECT_GE(x, 0);
                // The label is 200 units high, which is 40 pixels, or 20 on each side of row 192.
                // Four more pixels are allowed as a margin.
                EXPECT_GE(y, 192 - 20 - 4) << "drawn inside the label's box";
                EXPECT_LE(y, 192 + 20 + 4);
            }
        }
    }
    EXPECT_GT(white, 50) << "the letters";
    EXPECT_GT(blue, 50) << "the icon, one line high";
}

TEST_F(ScreenComposerTest, AnOutlinedLabelRimsItsLettersAndTheRimFadesWithThem) {
    auto& label =
        MakeRect(canvas->Object(), "label", {0, 0}, {1000, 200}).AddComponent<platform::TextLabel>();
    label.text = "WWW";
    label.fontSize = 150;
    label.color = Rgba::White();
    // Composes anew on each call, so it sees changes made to the label since the last one, and
    // returns how many pixels satisfy the given test.
    auto count = [this](auto&& wanted) {
        Compose();
        int found = 0;
        const auto& image = platform::RenderTarget::Screen().ColorTexture();
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) found += wanted(image.GetPixel(x, y)) ? 1 : 0;
        return found;
    };
    auto black = [](Color32 c) { return c.r < 20 && c.g < 20 && c.b < 20; };
    auto white = [](Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; };
    // The grey background is not dark enough to count as black, so any black pixels found later
    // belong to the outline.
    ASSERT_EQ(count(black), 0) << "no rim without an outline";
    const int letters = count(white);
    ASSERT_GT(letters, 50);

    label.outlineColor = Rgba::Black();
    label.outlineWidth = 10;  // two pixels at a fifth of the reference size
    EXPECT_GT(count(black), letters / 3) << "a rim around every letter";
    EXPECT_GT(count(white), letters / 2) << "the letters stay on top of their rim";

    // The rim has to take on the label's alpha. Black at 0.05 over grey 128 gives about 122, far
    // above the limit of 20, while a rim at full strength would still be counted.
    label.color = Rgba{1, 1, 1, 0.05F};
    EXPECT_EQ(count(black), 0) << "a faded label leaves its rim behind";
}

TEST_F(ScreenComposerTest, MissingFontSkipsTextsWithOneLogLineAndDrawsTheRest) {
    platform::LogCapture log;
    platform::FontLibrary::SetFontPath("/nonexistent/font.ttf");
    auto& label =
        MakeRect(canvas->Object(), "label", {0, 0}, {1000, 200}).AddComponent<platform::TextLabel>();
    label.text = "HELLO";
    // Placed 400 units from the centre, clear of the label, whose box reaches only 100 up and
    // down. The two points checked below therefore belong to one object each.
    MakeImage({0, 400}, {200, 200}, Rgba::Red());
    // Composed twice so that a message repeated for every picture would be counted as two.
    Compose();
    Compose();
    EXPECT_EQ(log.Count("FontLibrary"), 1);
    EXPECT_TRUE(Near(At({0, 400}), Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Near(At({0, 0}), grey));
}

TEST_F(ScreenComposerTest, RawImageShowsACamerasRenderTarget) {
    platform::RenderTarget panel(32, 32);
    auto& mapCamera = engine.Current().CreateObject("mapCamera").AddComponent<platform::Camera>();
    mapCamera.backgroundColor = Rgba::Green();
    // This camera draws into the panel instead of the screen. The single Compose below has to
    // render it before the canvas, or the raw image would not be green yet.
    mapCamera.renderTarget = &panel;
    auto& raw = MakeRect(canvas->Object(), "map", {0, 0}, {300, 300}).AddComponent<platform::UiRawImage>();
    raw.renderTarget = &panel;
    Compose();
    EXPECT_TRUE(Near(At({0, 0}), Color32{0, 255, 0, 255}));
}

TEST_F(ScreenComposerTest, WithoutACameraThePictureIsBlackAndSaysSo) {
    platform::LogCapture log;
    // A composer of its own rather than the shared one, so that pictures composed by earlier tests
    // cannot affect the log count.
    platform::ScreenComposer composer;
    engine.Current().Find("camera")->SetActive(false);
    MakeImage({0, 0}, {200, 200}, Rgba::Red());
    composer.Compose(platform::RenderTarget::Screen());
    composer.Compose(platform::RenderTarget::Screen());
    // Outside the red image, which ends at 100, where the grey camera view would otherwise be.
    EXPECT_TRUE(Near(At({300, 300}), Color32{0, 0, 0, 255}));
    EXPECT_TRUE(Near(At({0, 0}), Color32{255, 0, 0, 255}));
    EXPECT_EQ(log.Count("no enabled camera"), 1);
}

TEST_F(ScreenComposerTest, DrawServiceComposesEveryFrame) {
    MakeImage({0, 0}, {200, 200}, Rgba::Red());
    platform::ScreenDrawService::Install(engine);
    // There is no Compose call in this test: the installed service has to draw the picture as part
    // of the frame.
    Frames(1);
    EXPECT_TRUE(Near(At({0, 0}), Color32{255, 0, 0, 255}));
}

}  // namespace
