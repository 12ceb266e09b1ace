/*
 * The tests feed key and mouse presses to the keyboard stick and read back the touches it reports,
 * one Sample per simulated frame. Held keys appear as a finger that begins at the centre, moves to
 * full reach and then rests until release ends it. The stick wraps the mouse's touch source and
 * passes on its finger too, so the tests also cover the handover between the two. Phases depend on
 * the number of samples taken, so the order of Frame calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/frontend/KeyboardStick.h"
#include "platform/render/MouseTouchSource.h"
#include "platform/render/Screen.h"
#include "support/SdlEvents.h"

namespace kro::app {
namespace {

using platform::Key;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;

using kro::testing::MouseButton;

class KeyboardStickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen and window have the same size, so no scaling comes between mouse and touch
        // positions. The screen size is global, which is why TearDown resets it.
        platform::Screen::SetSize(540, 960);
        mouse.SetWindowSize(540, 960);
        stick.SetEnabled(true);
        stick.SetCentre(kCentre);
    }
    void TearDown() override { platform::Screen::Reset(); }
    std::vector<Touch> Frame() {
        std::vector<Touch> out;
        stick.Sample(out);
        return out;
    }

    static constexpr Vec2 kCentre{270, 300};
    // The stick is constructed from the mouse, so the mouse has to be declared first.
    platform::MouseTouchSource mouse;
    KeyboardStick stick{mouse};
};

TEST_F(KeyboardStickTest, KeysPushAFingerFromTheCentreAtFullReachDiagonalsNormalised) {
    struct Case {
        std::vector<Key> keys;
        Vec2 direction;
    };
    // About 0.707 on each axis gives a diagonal of length 1, the same reach as a single key.
    const float d = 1.0F / std::sqrt(2.0F);
    const Case cases[] = {
        {{Key::D}, {1, 0}},
        {{Key::Up}, {0, 1}},
        {{Key::W, Key::A}, {-d, d}},
        {{Key::S, Key::Right}, {d, -d}},
        {{Key::A, Key::D, Key::W}, {0, 1}},  // opposite keys cancel out
    };
    for (const Case& c : cases) {
        for (Key key : c.keys) stick.HandleKey(key, true);
        auto frame = Frame();
        ASSERT_EQ(frame.size(), 1U);
        EXPECT_EQ(frame[0].phase, TouchPhase::Began);
        EXPECT_EQ(frame[0].position, kCentre);
        frame = Frame();
        ASSERT_EQ(frame.size(), 1U);
        EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
        const Vec2 expected = kCentre + c.direction * KeyboardStick::kReach;
        EXPECT_NEAR(frame[0].position.x, expected.x, 1e-3F);
        EXPECT_NEAR(frame[0].position.y, expected.y, 1e-3F);
        EXPECT_EQ(Frame().at(0).phase, TouchPhase::Stationary) << "held keys hold the finger still";
        // Releasing yields one Ended touch and then none, so the next case starts with no finger
        // down.
        stick.ReleaseKeys();
        EXPECT_EQ(Frame().at(0).phase, TouchPhase::Ended);
        EXPECT_TRUE(Frame().empty());
    }
}

TEST_F(KeyboardStickTest, TheLastUsedOfMouseAndKeysWinsAndOnlyOneFingerIsDown) {
    stick.HandleKey(Key::D, true);
    // Two samples bring the key finger past Began and out to its reach before the mouse takes
    // over.
    Frame();
    Frame();
    mouse.HandleEvent(MouseButton(true, 100, 100));
    // The stick is told of the press separately from the mouse source. In the next sample the key
    // finger ends and the mouse finger begins, in that order.
    stick.MousePressed();
    auto frame = Frame();
    ASSERT_EQ(frame.size(), 2U);
    EXPECT_EQ(frame[0].fingerId, KeyboardStick::kFingerId);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame[1].fingerId, 0);
    EXPECT_EQ(frame[1].phase, TouchPhase::Began);
    frame = Frame();
    ASSERT_EQ(frame.size(), 1U) << "the key still held does not come back while the mouse steers";
    EXPECT_EQ(frame[0].fingerId, 0);

    stick.HandleKey(Key::W, true);  // a key pressed later takes over the held mouse
    // In this direction the handover takes two samples: the mouse finger ends in the first, and
    // the key finger begins in the second.
    frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].fingerId, 0);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].fingerId, KeyboardStick::kFingerId);
    EXPECT_EQ(frame[0].phase, TouchPhase::Began);
}

TEST_F(KeyboardStickTest, DisabledKeysAreNoTouch) {
    stick.SetEnabled(false);
    // The return value tells whether the key is one that steers, whether or not the stick is
    // enabled. M is not such a key, so it returns false.
    EXPECT_TRUE(stick.HandleKey(Key::D, true)) << "the key is still one that steers";
    EXPECT_TRUE(Frame().empty());
    EXPECT_FALSE(stick.HandleKey(Key::M, true));
}

}  // namespace
}  // namespace kro::app
