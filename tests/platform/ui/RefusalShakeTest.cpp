/*
 * Tests the feedback a button gives when it is tapped but cannot act: it moves sideways, turns
 * reddish and then returns to its place and colour. The fixture counts clicks and refusals through
 * listeners and records the resting position. Tests tap, let frames pass and compare the current
 * position with that rest.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/RefusalShake.h"
#include "platform/ui/UiImage.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Vec2;

// A 300 x 120 button at the screen's centre with a blue image, a refusal shake and counting listeners.
class RefusalShakeTest : public kro::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::SceneObject& object = MakeRect(canvas->Object(), "Reroll", {0, 0}, {300, 120});
        image = &object.AddComponent<platform::UiImage>();
        image->color = platform::Rgba::Blue();
        button = &object.AddComponent<platform::Button>();
        shake = &object.AddComponent<platform::RefusalShake>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onRefused.AddListener([this] { ++refusals; });
        // One frame runs before the rest is recorded, so that it is the position the button has
        // once the canvas has been updated.
        Frames(1);
        rest = object.GetTransform().localPosition;
    }
    [[nodiscard]] float Offset() const { return button->GetTransform().localPosition.x - rest.x; }

    // The middle of the 1080 x 1920 screen, which is where a rectangle placed at {0, 0} lies.
    const Vec2 centre{540, 960};
    platform::UiImage* image = nullptr;
    platform::Button* button = nullptr;
    platform::RefusalShake* shake = nullptr;
    platform::Vec3 rest{0, 0, 0};
    int clicks = 0;
    int refusals = 0;
};

TEST_F(RefusalShakeTest, ATapOnAButtonThatCannotActShakesItRedAndSettlesWhereItWas) {
    button->interactable = false;
    Tap(centre);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(shake->Playing());
    float widest = 0;
    // Takes the largest offset over ten frames, because in a single frame the button could be
    // close to its rest.
    for (int frame = 0; frame < 10; ++frame) {
        widest = std::max(widest, std::abs(Offset()));
        Frames(1);
    }
    EXPECT_GT(widest, 3.0F) << "it visibly moves";
    EXPECT_GT(image->color.r, 0.3F) << "and flashes red while it shakes";
    // Together with the ten frames above this outlasts the shake.
    Frames(30);
    EXPECT_FALSE(shake->Playing());
    EXPECT_FLOAT_EQ(Offset(), 0.0F);
    EXPECT_EQ(image->color, platform::Rgba::Blue());
}

TEST_F(RefusalShakeTest, AButtonThatCanActClicksAndIsNotRefused) {
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 0);
    EXPECT_FALSE(shake->Playing());
}

TEST_F(RefusalShakeTest, ARefusalDuringAShakeStartsItAgainFromTheSameRest) {
    button->interactable = false;
    Tap(centre);
    // Long enough to move the button off its rest, but short enough that the first shake is still
    // running at the second tap.
    Frames(3);
    Tap(centre);
    Frames(40);
    EXPECT_EQ(refusals, 2);
    EXPECT_FLOAT_EQ(Offset(), 0.0F) << "the second shake does not take a shaken place for the rest";
}

}  // namespace
