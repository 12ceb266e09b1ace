/*
 * Tests the checker that looks for layout mistakes in the loaded canvases, such as overlapping
 * texts, texts too big for their rectangle and buttons that are covered or off the screen. Each
 * case holds a function that builds a small layout on the fixture's canvas, and the one test body
 * runs it, calls the checker and compares the reported problems. The order of calls inside a
 * builder matters, because an object made later is drawn over those made before it. Problems name
 * objects by their path, so the names passed to the helpers reappear in the expected texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "support/CanvasCheck.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Vec2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The helpers are public because the case functions are lambdas outside the class and reach them
// through a reference. Each returns what it made, so that a case can adjust it in the same
// statement.
class CanvasCheckTest : public kro::testing::UiFixture {
public:
    platform::TextLabel& Label(const char* name, Vec2 pos, Vec2 size, const char* text) {
        auto& label = MakeRect(canvas->Object(), name, pos, size).AddComponent<platform::TextLabel>();
        label.text = text;
        label.fontSize = 40;
        return label;
    }
    platform::SceneObject& ButtonAt(const char* name, Vec2 pos) {
        platform::SceneObject& object = MakeRect(canvas->Object(), name, pos, {300, 120});
        object.AddComponent<platform::UiImage>();
        object.AddComponent<platform::Button>();
        // The caption is a child with the same rectangle as its button. It therefore lies over the
        // whole button, yet must not be reported as covering it.
        auto& caption = MakeRect(object, "Caption", {0, 0}, {300, 120}).AddComponent<platform::TextLabel>();
        caption.text = "NEXT";
        return object;
    }
    platform::UiImage& Cover(Vec2 pos, Vec2 size) {
        return MakeRect(canvas->Object(), "Cover", pos, size).AddComponent<platform::UiImage>();
    }
};

struct Case {
    const char* name;
    std::function<void(CanvasCheckTest&)> build;
    const char* problem;  // empty: none expected
};

// Adds the parameter to the plain fixture here, since Case itself refers to CanvasCheckTest and
// has to be declared after it.
class CanvasCheckCases : public CanvasCheckTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CanvasCheckCases, ReportsWhatThePlayerWouldTripOver) {
    GetParam().build(*this);
    const std::vector<std::string> problems = kro::testing::CheckLoadedCanvases();
    if (std::string(GetParam().problem).empty()) {
        EXPECT_THAT(problems, IsEmpty());
    } else {
        // ElementsAre with one matcher demands exactly one problem, so a second, unexpected report
        // fails the case too. The substring leaves room for further detail in the message.
        EXPECT_THAT(problems, ElementsAre(HasSubstr(GetParam().problem)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CanvasCheckCases,
    ::testing::Values(
        Case{"LabelAndValueSideBySide",
             [](CanvasCheckTest& t) {
                 // The rectangles span -300 to 0 and 0 to 300: they touch at 0 but do not overlap.
                 t.Label("Label", {-150, 0}, {300, 60}, "Reload");
                 t.Label("Value", {150, 0}, {300, 60}, "1.5");
             },
             ""},
        Case{"ValuePrintedOverItsLabel",
             [](CanvasCheckTest& t) {
                 t.Label("Label", {0, 0}, {300, 60}, "Reload").alignment = platform::TextAlignment::Left;
                 t.Label("Value", {0, 0}, {300, 60}, "1.5").alignment = platform::TextAlignment::Left;
             },
             "texts overlap: canvas/Label and canvas/Value"},
        Case{"TextUnderAnOpaquePanelWithTextOfItsOwn",
             [](CanvasCheckTest& t) {
                 t.Label("Price", {0, 0}, {300, 60}, "100");
                 // The opaque panel is drawn between the two texts and hides the first, so their
                 // shared place is no overlap anyone can see.
                 t.Cover({0, 0}, {400, 200}).catchesTouches = false;
                 t.Label("Name", {0, 0}, {300, 60}, "Handgun");
             },
             ""},
        Case{"TextUnderASeeThroughPanel",
             [](CanvasCheckTest& t) {
                 t.Label("Price", {0, 0}, {300, 60}, "100");
                 // At half alpha the price still shows through, so it clashes with the name drawn
                 // on top.
                 t.Cover({0, 0}, {400, 200}).color.a = 0.5F;
                 t.Label("Name", {0, 0}, {300, 60}, "Handgun");
             },
             "texts overlap: canvas/Price and canvas/Name"},
        Case{"BoxesOverlapButTheLettersDoNot",
             [](CanvasCheckTest& t) {
                 // Both texts have the same 600-unit rectangle but sit at opposite ends of it. The
                 // letters are compared, not the boxes.
                 t.Label("Label", {0, 0}, {600, 60}, "Ammo").alignment = platform::TextAlignment::Left;
                 t.Label("Value", {0, 0}, {600, 60}, "12").alignment = platform::TextAlignment::Right;
             },
             ""},
        Case{"LongTextThatMayNotShrink",
             [](CanvasCheckTest& t) {
                 // With fitting switched off the text keeps its size of 40 and is too long for 300
                 // units. The next case leaves fitting on and passes.
                 t.Label("Tip", {0, 0}, {300, 60}, "Drag the weapon onto the grid").fitToRect = false;
             },
             "text does not fit: canvas/Tip"},
        Case{"LongTextShrinksToItsRectangle",
             [](CanvasCheckTest& t) {
                 t.Label("Tip", {0, 0}, {300, 60}, "Drag the weapon onto the grid");
             },
             ""},
        Case{"TextTooLongEvenAtTheSmallestSize",
             [](CanvasCheckTest& t) {
                 // Fitting is on here, but a width of 60 is too small even after shrinking.
                 t.Label("Tip", {0, 0}, {60, 60}, "Drag the weapon onto the grid");
             },
             "text does not fit"},
        Case{"ButtonWithItsOwnCaption",
             [](CanvasCheckTest& t) {
                 t.ButtonAt("Next", {0, 0});
             },
             ""},
        Case{"PanelDrawnOverAButton",
             [](CanvasCheckTest& t) {
                 t.ButtonAt("Next", {0, 0});
                 // The button spans -60 to 60 vertically and the panel 0 to 200, so covering one
                 // half of a button is enough for a report.
                 t.Cover({0, 100}, {800, 200});
             },
             "button covered: canvas/Next under canvas/Cover"},
        Case{"PanelDrawnUnderAButton",
             [](CanvasCheckTest& t) {
                 // Same rectangles as the case above in the opposite order: the button is now on
                 // top.
                 t.Cover({0, 100}, {800, 200});
                 t.ButtonAt("Next", {0, 0});
             },
             ""},
        Case{"PointerThatLetsTouchesThroughOverAButton",
             [](CanvasCheckTest& t) {
                 t.ButtonAt("Next", {0, 0});
                 t.Cover({0, 0}, {100, 100}).catchesTouches = false;
             },
             ""},
        Case{"LockOverAButtonThatCannotAct",
             [](CanvasCheckTest& t) {
                 // A button that cannot act loses nothing by being covered.
                 t.ButtonAt("Tag", {0, 0}).GetComponent<platform::Button>()->interactable = false;
                 t.Cover({0, 0}, {90, 90});
             },
             ""},
        Case{"InvisibleMaskOverAButton",
             [](CanvasCheckTest& t) {
                 t.ButtonAt("Next", {0, 0});
                 // The mask spans the whole 1080 x 1920 canvas, but at alpha 0 it is not counted
                 // as a cover.
                 t.Cover({0, 0}, {1080, 1920}).Object().AddComponent<platform::CanvasGroup>().alpha = 0;
             },
             ""},
        Case{"ButtonHalfOffTheRightEdge",
             [](CanvasCheckTest& t) {
                 // The button spans 350 to 650 while the screen ends at 540, so 110 of its 300
                 // units are outside.
                 t.ButtonAt("Next", {500, 0});
             },
             "button off the screen: canvas/Next"},
        Case{"HiddenButtonOffTheScreen",
             [](CanvasCheckTest& t) {
                 // Far outside the screen, but inactive objects are not checked.
                 t.ButtonAt("Next", {2000, 0}).SetActive(false);
             },
             ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
