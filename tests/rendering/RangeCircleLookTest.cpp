/*
 * Renders the player's two range circles from above and counts their dots in the picture. A test
 * sets both ranges, runs one frame and draws, then samples the image along circles around the
 * origin. Dots at the set radius and none elsewhere show that a ring is drawn where its range
 * says. The camera, the circles and the sampling share one render target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/ui/DotLineCircle.h"
#include "content/battle/BattlePlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"

namespace {

using platform::Vec3;

// The battle's player on an empty floor, seen from straight above on a black background.
class RangeCircleLook : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cameraObject = engine.Current().CreateObject("camera");
        cameraObject.GetTransform().localPosition = {0, 16, 0};
        // A pitch of 90 degrees turns the camera straight down, so circles on the floor stay
        // circles in the image.
        cameraObject.GetTransform().SetEulerAngles({90, 0, 0});
        camera = &cameraObject.AddComponent<platform::Camera>();
        // Against black, a red value above 128 is enough to recognise a dot.
        camera->backgroundColor = platform::Rgba::Black();
        camera->renderTarget = &target;
        platform::SceneObject& player = engine.Current().AddRoot(kro::content::battle::MakePlayer(nullptr));
        minCircle =
            player.GetTransform().Find("MinRangeCircle")->Object().GetComponent<kro::Battle::DotLineCircle>();
        maxCircle =
            player.GetTransform().Find("MaxRangeCircle")->Object().GetComponent<kro::Battle::DotLineCircle>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_NE(minCircle, nullptr);
        ASSERT_NE(maxCircle, nullptr);
    }

    // The circles pass their range to their renderers in the frame; then the camera draws.
    void ShowRanges(float shortest, float longest) {
        minCircle->range = shortest;
        maxCircle->range = longest;
        engine.Step(platform::FrameClock::kHeadlessDeltaTime);
        camera->Render();
    }

    // Dots met going once round a circle around the player's feet.
    [[nodiscard]] int DotsAround(float radius) const {
        // Fine enough to meet every dot: at radius 7 neighbouring samples are 2 * pi * 7 / 3000,
        // about 0.015 units, apart.
        constexpr int kSamples = 3000;
        int dots = 0;
        bool previous = false;
        // The last step returns to the starting angle and closes the circle.
        for (int i = 0; i <= kSamples; ++i) {
            const float angle = 2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / kSamples;
            const Vec3 screen = camera->WorldToScreen(radius * Vec3(std::cos(angle), 0, std::sin(angle)));
            const bool lit =
                target.ColorTexture().GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y)).r >
                128;
            // Counts changes from dark to lit. The first sample has nothing before it and sets the
            // state only, so a dot lying across the start is counted once, when the circle closes.
            if (lit && !previous && i > 0) ++dots;
            previous = lit;
        }
        return dots;
    }

    platform::Engine engine;
    platform::RenderTarget target{400, 400};
    platform::Camera* camera = nullptr;
    kro::Battle::DotLineCircle* minCircle = nullptr;
    kro::Battle::DotLineCircle* maxCircle = nullptr;
};

TEST_F(RangeCircleLook, EachCircleIsADottedRingAtItsRange) {
    ShowRanges(2.5F, 5.0F);
    const int inner = DotsAround(2.5F);
    const int outer = DotsAround(5.0F);
    // An unbroken ring has no change from dark to lit and would count 0, so this also asks for
    // gaps.
    EXPECT_GT(inner, 15);
    // Twice the radius is twice the circumference, so equal spacing doubles the number of dots.
    EXPECT_NEAR(static_cast<float>(outer) / static_cast<float>(inner), 2.0F, 0.15F)
        << "the same spacing on both rings";
    EXPECT_EQ(DotsAround(3.75F), 0) << "clear between the rings";
    EXPECT_EQ(DotsAround(6.5F), 0) << "clear outside";
}

TEST_F(RangeCircleLook, AChangedRangeMovesItsRing) {
    ShowRanges(2.5F, 5.0F);
    // Without dots at 5 beforehand, finding none there later would prove nothing.
    ASSERT_GT(DotsAround(5.0F), 0);
    ShowRanges(2.5F, 7.0F);
    EXPECT_EQ(DotsAround(5.0F), 0);
    // The outer ring is 7 / 2.5 = 2.8 times as long as the inner one and so has more dots.
    EXPECT_GT(DotsAround(7.0F), DotsAround(2.5F));
}

}  // namespace
