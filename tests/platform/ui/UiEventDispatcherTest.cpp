/*
 * Plays scripted touches against buttons, a slider and a scroll view, and checks which widget
 * reacts. A test builds its widgets, queues steps on the finger and then runs engine frames, which
 * deliver those steps, so frames must run before results are read. Results come from counters fed
 * by listeners or from the widget's own value. The scroll tests build on the same button helper
 * with a prepared list and bar.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiEventDispatcher.h"
#include "platform/ui/UiImage.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Button;
using platform::Vec2;

// Middle of the 1080 x 1920 screen. The canvas has scale 1 there, so a rectangle placed at {0, 0}
// on it is centred on this pixel.
const Vec2 kCentre{540, 960};

// Counts the clicks of a button.
struct Clicks {
    int count = 0;
    void Watch(Button& button) {
        // The listener keeps a pointer to this object, so it must stay in place for as long as the
        // button can still click.
        button.onClick.AddListener([this] { ++count; });
    }
};

class UiEventDispatcherTest : public kro::testing::UiFixture {
protected:
    // With the default size, a button at {0, 0} on the canvas covers x 440 to 640 and y 910 to
    // 1010. Among siblings the one made later lies on top, which the tests use to stack buttons.
    Button& MakeButton(platform::SceneObject& parent, const char* name, Vec2 pos = {0, 0},
                       Vec2 size = {200, 100}) {
        auto& object = MakeRect(parent, name, pos, size);
        object.AddComponent<platform::UiImage>();
        return object.AddComponent<Button>();
    }
};

TEST_F(UiEventDispatcherTest, TapReachesTheTopmostButtonUnderTheFinger) {
    Button& below = MakeButton(canvas->Object(), "below");
    Button& above = MakeButton(canvas->Object(), "above");
    Clicks belowClicks;
    Clicks aboveClicks;
    belowClicks.Watch(below);
    aboveClicks.Watch(above);
    Tap(kCentre);
    EXPECT_EQ(aboveClicks.count, 1);
    EXPECT_EQ(belowClicks.count, 0);
    // x is 840 here, past the right edge at 640, so the sum of both counters has to stay at 1.
    Tap(kCentre + Vec2(300, 0));
    EXPECT_EQ(aboveClicks.count + belowClicks.count, 1) << "a tap beside both presses nothing";
}

TEST_F(UiEventDispatcherTest, NonInteractableButtonsAndGroupsThatLetTouchesThroughAreSkipped) {
    Button& below = MakeButton(canvas->Object(), "below");
    Button& above = MakeButton(canvas->Object(), "above");
    Clicks belowClicks;
    belowClicks.Watch(below);

    // A button that cannot be used does not hold the touch back: it falls through to the one
    // below.
    above.interactable = false;
    Tap(kCentre);
    EXPECT_EQ(belowClicks.count, 1);

    above.interactable = true;
    auto& group = above.Object().AddComponent<platform::CanvasGroup>();
    // The button itself is usable again, so it is the group alone that lets this touch through.
    group.blocksTouches = false;
    Tap(kCentre);
    EXPECT_EQ(belowClicks.count, 2);

    group.blocksTouches = true;
    // The opposite setting: the group blocks touches but makes the button inside it unusable, and
    // the touch still reaches the lower button.
    group.interactable = false;
    Tap(kCentre);
    EXPECT_EQ(belowClicks.count, 3);

    group.interactable = true;
    Tap(kCentre);
    EXPECT_EQ(belowClicks.count, 3) << "the upper button takes it again";
}

TEST_F(UiEventDispatcherTest, GraphicsHandTouchesToTheButtonAboveThemOrSwallowThem) {
    Button& button = MakeButton(canvas->Object(), "button");
    Clicks clicks;
    clicks.Watch(button);
    // The icon lies over the middle of the button and has no Button of its own, so the press has
    // to travel up to its parent.
    MakeRect(button.Object(), "icon", {0, 0}, {50, 50}).AddComponent<platform::UiImage>();
    Tap(kCentre);
    EXPECT_EQ(clicks.count, 1) << "the icon inside the button forwards the press";

    // Made after the button and not a child of it, the mask is on top and has no button above it
    // in the hierarchy to pass the touch to.
    auto& mask = MakeRect(canvas->Object(), "mask", {0, 0}, {1080, 1920});
    auto& maskImage = mask.AddComponent<platform::UiImage>();
    Tap(kCentre);
    EXPECT_EQ(clicks.count, 1) << "a full-screen image on top swallows the touch";
    maskImage.catchesTouches = false;
    Tap(kCentre);
    EXPECT_EQ(clicks.count, 2);
}

TEST_F(UiEventDispatcherTest, CanvasesWithAHigherDrawOrderAreOnTop) {
    platform::Canvas& overlay = MakeCanvas("overlay", 10);
    Button& top = MakeButton(overlay.Object(), "top");
    // Made last on the canvas with draw order 0, so creation order would favour this button; the
    // overlay's draw order of 10 must win.
    Button& bottom = MakeButton(canvas->Object(), "bottom");
    Clicks topClicks;
    topClicks.Watch(top);
    (void)bottom;
    canvas->Object().SetActive(false);
    canvas->Object().SetActive(true);  // now registered after the overlay: order still decides
    Tap(kCentre);
    EXPECT_EQ(topClicks.count, 1);
}

TEST_F(UiEventDispatcherTest, ClickNeedsTheFingerToLiftInsideTheButton) {
    Button& button = MakeButton(canvas->Object(), "button");
    Clicks clicks;
    clicks.Watch(button);
    int presses = 0;
    button.onPress.AddListener([&presses] { ++presses; });
    // The finger plays one step per frame, so down, move and up need three frames. The move ends
    // at x 940, outside the button, which has been pressed but must not click.
    finger.Down(kCentre);
    finger.MoveTo(kCentre + Vec2(400, 0));
    finger.Up();
    Frames(3);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks.count, 0);

    finger.Down(kCentre);
    // The finger is still over the button when the touch is cancelled, so position alone does not
    // make a click.
    finger.Cancel();
    Frames(2);
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(UiEventDispatcherTest, ButtonDeactivatedWhilePressedLosesThePress) {
    Button& button = MakeButton(canvas->Object(), "button");
    Clicks clicks;
    clicks.Watch(button);
    finger.Down(kCentre);
    // Delivers the touch down, so that the button is already pressed when it is switched off.
    Frames(1);
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    finger.Up();
    Frames(1);
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(UiEventDispatcherTest, SliderFollowsTheFinger) {
    auto& object = MakeRect(canvas->Object(), "slider", {0, 0}, {400, 40});
    auto& fill = MakeRect(object, "fill", {0, 0}, {0, 0});
    fill.GetComponent<platform::UiRect>()->Stretch();
    auto& slider = object.AddComponent<platform::Slider>();
    slider.fillRect = fill.GetComponent<platform::UiRect>();
    float reported = -1;
    slider.onChanged.AddListener([&reported](float v) { reported = v; });
    // The slider spans x 340 to 740. Touching x 440 gives (440 - 340) / 400 = 0.25, and x 640
    // gives 0.75, where the fill is 0.75 * 400 = 300 wide.
    finger.Down(kCentre - Vec2(100, 0));
    finger.MoveTo(kCentre + Vec2(100, 0));
    Frames(1);
    EXPECT_NEAR(slider.Value(), 0.25F, 1e-4F);
    Frames(1);
    EXPECT_NEAR(slider.Value(), 0.75F, 1e-4F);
    EXPECT_NEAR(reported, 0.75F, 1e-4F);
    EXPECT_NEAR(fill.GetComponent<platform::UiRect>()->Size().x, 300, 1e-3F) << "the fill reaches the value";
    // The finger is still down in mid-drag. Following it to the centre would give 0.5, so an
    // unchanged 0.75 shows that the drag no longer counts.
    slider.interactable = false;
    finger.MoveTo(kCentre);
    Frames(1);
    EXPECT_NEAR(slider.Value(), 0.75F, 1e-4F);
}

// A 300-unit-high viewport over a 900-unit-high list of three buttons, with a scroll bar.
class ScrollViewTest : public UiEventDispatcherTest {
protected:
    void SetUp() override {
        UiEventDispatcherTest::SetUp();
        auto& viewObject = MakeRect(canvas->Object(), "view", {0, 0}, {400, 300});
        auto& content = MakeRect(viewObject, "content", {0, 0}, {400, 900});
        auto& bar = MakeRect(canvas->Object(), "bar", {300, 0}, {20, 300});
        auto& handle = MakeRect(bar, "handle", {0, 0}, {0, 0});
        scrollbar = &bar.AddComponent<platform::Scrollbar>();
        scrollbar->handleRect = handle.GetComponent<platform::UiRect>();
        view = &viewObject.AddComponent<platform::ScrollView>();
        view->content = content.GetComponent<platform::UiRect>();
        view->scrollBar = scrollbar;
        // The link to the scroll bar is made on activation.
        viewObject.SetActive(false);
        viewObject.SetActive(true);
        // Rows sit at y 300, 0 and -300 from the middle of the content, 280 high with gaps of 20.
        // With the list at its top the content's centre is 300 below the viewport's, which puts
        // row 0 at kCentre; at the bottom row 2 lands there.
        for (int i = 0; i < 3; ++i)
            rows[i] = &MakeButton(content, "row", {0, 300.0F - 300.0F * i}, {400, 280});
    }

    platform::ScrollView* view = nullptr;
    platform::Scrollbar* scrollbar = nullptr;
    Button* rows[3] = {};
};

TEST_F(ScrollViewTest, ScrollBarValueOneShowsTheTopOfTheList) {
    scrollbar->SetValue(1);
    EXPECT_NEAR(view->ScrollPosition(), 1.0F, 1e-4F);
    EXPECT_TRUE(rows[0]->ContainsScreenPoint(kCentre)) << "the top row is in view";
    scrollbar->SetValue(0);
    EXPECT_NEAR(view->ScrollPosition(), 0.0F, 1e-4F);
    EXPECT_TRUE(rows[2]->ContainsScreenPoint(kCentre)) << "the bottom row is in view";
    // The link works both ways: above the bar moved the list, here the list moves the bar. The
    // bar's size is the visible share, 300 / 900.
    view->SetScrollPosition(0.5F);
    EXPECT_NEAR(scrollbar->Value(), 0.5F, 1e-4F) << "the bar follows the list";
    EXPECT_NEAR(scrollbar->Size(), 1.0F / 3.0F, 1e-4F);
}

TEST_F(ScrollViewTest, DraggingFromAButtonScrollsInsteadOfClicking) {
    scrollbar->SetValue(1);
    Clicks clicks;
    clicks.Watch(*rows[0]);
    finger.Down(kCentre);
    finger.MoveTo(kCentre + Vec2(0, 50));
    // From position 1, a travel of 300 over 900 - 300 = 600 hidden units leaves 1 - 0.5 = 0.5. Row
    // 0 moves up with the finger, so the lift is still within its rectangle, and it is the drag
    // that has to prevent the click.
    finger.MoveTo(kCentre + Vec2(0, 300));
    finger.Up();
    Frames(4);
    EXPECT_EQ(clicks.count, 0);
    EXPECT_NEAR(view->ScrollPosition(), 0.5F, 1e-3F) << "300 units up of 600 hidden";
    EXPECT_NEAR(scrollbar->Value(), 0.5F, 1e-3F);
}

}  // namespace
