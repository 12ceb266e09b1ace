/*
 * Feeds hand-made SDL events to a MouseTouchSource and checks the touches that come out, frame by
 * frame. HandleEvent takes in what happened and Sample, wrapped by Frame, turns it into the
 * touches of one frame, so the order of these calls decides the phases seen. The fixture's screen
 * is twice the window's size and window y runs down while screen y runs up, so window (x, y)
 * becomes screen (2x, 1920 - 2y) until a letterbox is set. Separate tests cover the letterbox
 * arithmetic and a window that cannot open.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/render/MouseTouchSource.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowPresenter.h"
#include "support/SdlEvents.h"

namespace {

using platform::MouseTouchSource;
using platform::Touch;
using platform::TouchPhase;

using kro::testing::MouseButton;
using kro::testing::MouseMotion;

// SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 here, unlike
// the pixels of the mouse events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class MouseTouchSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Screen::SetSize(1080, 1920);
        source.SetWindowSize(540, 960);
    }
    // The screen size is static and outlives the fixture, so later tests in the same process would
    // otherwise still see 1080 x 1920.
    void TearDown() override { platform::Screen::Reset(); }

    // Counts as a whole frame: sampling moves the phases on, so a second call shows the next frame
    // and not the same one again.
    std::vector<Touch> Frame() {
        std::vector<Touch> out;
        source.Sample(out);
        return out;
    }

    MouseTouchSource source;
};

TEST_F(MouseTouchSourceTest, MousePressMoveHoldAndReleaseBecomeTouchPhases) {
    source.HandleEvent(MouseButton(true, 0, 0));
    auto frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].phase, TouchPhase::Began);
    EXPECT_EQ(frame[0].position, (platform::Vec2{0, 1920}))
        << "the window's top-left is the screen's top-left";

    source.HandleEvent(MouseMotion(100, 480));
    // Two motions before one sample become a single Moved touch at the second position: 270 * 2 =
    // 540 and 1920 - 480 * 2 = 960.
    source.HandleEvent(MouseMotion(270, 480));
    frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
    EXPECT_EQ(frame[0].position, (platform::Vec2{540, 960}))
        << "the latest position of the frame, in screen pixels";

    frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].phase, TouchPhase::Stationary);

    source.HandleEvent(MouseButton(false, 270, 960));
    frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame[0].position, (platform::Vec2{540, 0}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(MouseTouchSourceTest, PressAndReleaseInOneFrameStillTakeTwoFrames) {
    source.HandleEvent(MouseButton(true, 10, 10));
    source.HandleEvent(MouseButton(false, 10, 10));
    EXPECT_EQ(Frame().at(0).phase, TouchPhase::Began);
    // A touch has one phase per frame, so the release waits until Began has been seen. at(0)
    // throws on an empty frame, which fails the test instead of reading past the end.
    EXPECT_EQ(Frame().at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(MouseTouchSourceTest, MovementWithoutAPressIsNoTouch) {
    source.HandleEvent(MouseMotion(10, 10));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(MouseTouchSourceTest, FingersAreTouchesOfTheirOwnAndTheirMouseEchoesAreIgnored) {
    source.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5F, 0.25F));
    SDL_Event echo = MouseButton(true, 5, 5);
    // SDL also sends mouse events made from touches, marked with this id; counting them would turn
    // one finger into two touches.
    echo.button.which = SDL_TOUCH_MOUSEID;
    source.HandleEvent(echo);
    auto frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    // SDL's own id 77 is not passed on: the finger becomes 1, and 0 is the mouse, as the press
    // below shows.
    EXPECT_EQ(frame[0].fingerId, 1);
    EXPECT_EQ(frame[0].position, (platform::Vec2{540, 1440}));
    source.HandleEvent(MouseButton(true, 0, 0));
    frame = Frame();
    ASSERT_EQ(frame.size(), 2U);
    EXPECT_EQ(frame[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frame[1].fingerId, 0);
    EXPECT_EQ(frame[1].phase, TouchPhase::Began);
}

TEST_F(MouseTouchSourceTest, PressesMapThroughTheLetterboxAndBarsAreNoTouch) {
    // A 1080 x 1920 picture in a 1000 x 960 window: 540 wide, bars of 230 on either side.
    const auto box = platform::Letterbox::Fit(1080, 1920, 1000, 960);
    EXPECT_EQ(box.x, 230);
    EXPECT_EQ(box.width, 540);
    EXPECT_EQ(box.height, 960);
    source.SetLetterbox(1000, 960, box);
    source.HandleEvent(MouseButton(true, 100, 480));
    EXPECT_TRUE(Frame().empty()) << "a press on the left bar";
    // The bar is taken off before scaling: (500 - 230) * 2 = 540.
    source.HandleEvent(MouseButton(true, 500, 480));
    auto frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].position, (platform::Vec2{540, 960})) << "the window's centre is the screen's centre";
    // (900 - 230) * 2 = 1340 lies beyond the 1080 wide screen, so positions of a held touch are
    // not clamped; the bars only stop a press from starting.
    source.HandleEvent(MouseMotion(900, 0));
    EXPECT_EQ(Frame().at(0).position, (platform::Vec2{1340, 1920})) << "a held finger may leave the picture";
}

TEST(Letterbox, FitKeepsTheAspectAndCentres) {
    struct Case {
        int windowWidth, windowHeight;
        platform::Letterbox expected;
    };
    // In the landscape case the height sets the scale, 1080 / 960 = 1.125. The width 607.5 is cut
    // to 607 and the bar (1920 - 607) / 2 = 656.5 to 656. In the 1 x 1 window the width would be
    // cut to 0, so it is held at 1.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // the picture's own size
        {1920, 1080, {656, 0, 607, 1080}},  // landscape: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
        {1, 1, {0, 0, 1, 1}},               // never an empty picture
    };
    for (const Case& c : cases) {
        const auto box = platform::Letterbox::Fit(540, 960, c.windowWidth, c.windowHeight);
        EXPECT_EQ(box.x, c.expected.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(box.y, c.expected.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(box.width, c.expected.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(box.height, c.expected.height) << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST_F(MouseTouchSourceTest, ReleaseAllLiftsHeldFingersOnce) {
    source.HandleEvent(MouseButton(true, 10, 10));
    source.HandleEvent(MouseMotion(20, 10));
    // The motion arrived in the same frame as the press, so it is still pending here. ReleaseAll
    // has to let that Moved out before Ended, and its second call must add nothing.
    EXPECT_EQ(Frame().at(0).phase, TouchPhase::Began);
    source.ReleaseAll();
    source.ReleaseAll();
    auto frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
    frame = Frame();
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame[0].position, (platform::Vec2{40, 1900})) << "lifted where it was last";
    EXPECT_TRUE(Frame().empty());
}

TEST(WindowPresenter, WithoutADisplayOpeningFailsWithAReason) {
    // Has to be set before Open, as SDL picks its video driver when video starts. The dummy driver
    // shows nothing, and Open is expected to refuse it.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::WindowPresenter presenter;
    EXPECT_FALSE(presenter.Open("kro", 320, 240));
    EXPECT_FALSE(presenter.IsOpen());
    EXPECT_FALSE(presenter.PumpEvents());
    EXPECT_NE(presenter.FailureReason().find("no display"), std::string::npos) << presenter.FailureReason();
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
