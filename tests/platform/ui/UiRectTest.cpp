/*
 * Checks where rectangles end up on the screen: conversion between canvas units and pixels,
 * scaling to other screen sizes, anchors, stretching and a change of parent. Tests that change the
 * screen size do so through the global Screen, which the fixture resets before each test. A new
 * size or parent is followed by a canvas refresh, and a canvas that joins the scene by an engine
 * frame, before positions are measured. Two suites run the same checks over tables of screens and
 * anchor points.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Vec2;
using platform::Vec3;

class UiRectTest : public kro::testing::UiFixture {};

TEST_F(UiRectTest, CanvasAtTheReferenceResolutionMapsCanvasUnitsToPixels) {
    auto& panel = MakeRect(canvas->Object(), "panel", {100, -200}, {300, 100});
    // Corner 0 is the lower left and corner 2 the upper right. The expected values are screen
    // centre plus position, less or plus half the size: x 490 to 790 and y 710 to 810.
    const auto corners = panel.GetComponent<platform::UiRect>()->WorldCorners();
    EXPECT_NEAR(corners[0].x, 540 + 100 - 150, 1e-3F);
    EXPECT_NEAR(corners[0].y, 960 - 200 - 50, 1e-3F);
    EXPECT_NEAR(corners[2].x, 540 + 100 + 150, 1e-3F);
    EXPECT_NEAR(corners[2].y, 960 - 200 + 50, 1e-3F);
}

// One screen size with a scaling rule, and the canvas scale it should give in pixels per canvas
// unit.
struct ScreenCase {
    int width;
    int height;
    platform::ScreenMatch mode;
    float match;  // heightMatch, for WidthAndHeight
    float scale;
};

// GoogleTest finds this through the namespace of ScreenCase and uses it to describe the parameter
// in its output, so it must stay in the same namespace as the type.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.width << " x " << c.height
         << (c.mode == platform::ScreenMatch::Expand ? ", expand" : ", match ") << c.match;
}

constexpr platform::ScreenMatch kBlend = platform::ScreenMatch::WidthAndHeight;
constexpr platform::ScreenMatch kExpand = platform::ScreenMatch::Expand;

// The fixture already derives from Test, so the parameter comes in through WithParamInterface
// instead of TestWithParam, which would bring in a second Test base.
class ReferenceScalerTest : public kro::testing::UiFixture,
                            public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ReferenceScalerTest, ScreenPointsConvertToCanvasUnitsOfTheReferenceLayout) {
    const ScreenCase& c = GetParam();
    platform::Screen::SetSize(c.width, c.height);
    canvas->match = c.mode;
    canvas->heightMatch = c.match;
    // The canvas was made in SetUp with the earlier size and rule; the refresh applies the new
    // ones before anything is read.
    canvas->Refresh();
    EXPECT_NEAR(canvas->Scale(), c.scale, 1e-4F);
    const platform::UiRect& root = canvas->Rect();
    const Vec2 centre = platform::ScreenToCanvasPoint(root, {c.width / 2.0F, c.height / 2.0F});
    EXPECT_NEAR(glm::length(centre), 0.0F, 1e-3F) << "the canvas origin is the screen centre";
    const Vec2 corner =
        platform::ScreenToCanvasPoint(root, {static_cast<float>(c.width), static_cast<float>(c.height)});
    // Canvas units are pixels divided by the scale. For 540 x 960 at scale 0.5 the corner is at
    // 270 / 0.5 = 540 and 480 / 0.5 = 960.
    EXPECT_NEAR(corner.x, c.width / 2.0F / c.scale, 1e-2F);
    EXPECT_NEAR(corner.y, c.height / 2.0F / c.scale, 1e-2F);
    EXPECT_NEAR(root.Size().x, c.width / c.scale, 1e-2F) << "the canvas spans the screen in canvas units";

    auto& child = MakeRect(canvas->Object(), "child", {0, 0}, {10, 10});
    // The child is centred on the canvas, so 10 of its units to the right are 10 * scale pixels
    // from the screen centre, such as 12.5 pixels at scale 1.25.
    const Vec2 local = platform::ScreenToCanvasPoint(*child.GetComponent<platform::UiRect>(),
                                                     {c.width / 2.0F + 10 * c.scale, c.height / 2.0F});
    EXPECT_NEAR(local.x, 10.0F, 1e-3F);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReferenceScalerTest,
                         ::testing::Values(ScreenCase{1080, 1920, kBlend, 0.5F, 1.0F},
                                           ScreenCase{540, 960, kBlend, 0.5F, 0.5F},
                                           ScreenCase{1080, 2400, kBlend, 0.0F, 1.0F},
                                           ScreenCase{1080, 2400, kBlend, 1.0F, 1.25F},
                                           ScreenCase{1080, 2400, kBlend, 0.5F, 1.118034F},
                                           // Taller phones keep the width, wider screens the height.
                                           ScreenCase{720, 1600, kExpand, 0.5F, 720.0F / 1080.0F},
                                           ScreenCase{1080, 2520, kExpand, 0.5F, 1.0F},
                                           ScreenCase{1200, 1600, kExpand, 0.5F, 1600.0F / 1920.0F}));

TEST_F(UiRectTest, AnchoredPositionIsTheObjectsPositionRelativeToItsAnchors) {
    auto& parent = MakeRect(canvas->Object(), "parent", {0, 0}, {400, 200});
    auto& child = MakeRect(parent, "child", {0, 0}, {50, 50});
    auto& rect = *child.GetComponent<platform::UiRect>();
    // Both anchors go to the parent's top-right corner. The anchored position stays at 0, so it is
    // the object that moves, by half the parent's size, to (740, 1060).
    rect.SetAnchors({1, 1}, {1, 1});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 0)) << "changing anchors keeps the anchored position";
    EXPECT_NEAR(child.GetTransform().Position().x, 540 + 200, 1e-3F)
        << "pinned to the parent's top-right corner";
    EXPECT_NEAR(child.GetTransform().Position().y, 960 + 100, 1e-3F);

    // The reverse direction: the object is placed at (690, 1020), and measured from the anchor
    // corner at (740, 1060) that is (-50, -40).
    child.GetTransform().SetPosition({540 + 150, 960 + 60, 0});
    EXPECT_NEAR(rect.AnchoredPosition().x, -50, 1e-3F) << "moving the object moves the anchored position";
    EXPECT_NEAR(rect.AnchoredPosition().y, -40, 1e-3F);
}

TEST_F(UiRectTest, StretchedRectanglesFollowTheirParentsSize) {
    auto& parent = MakeRect(canvas->Object(), "parent", {0, 0}, {400, 200});
    auto& fill = MakeRect(parent, "fill", {0, 0}, {0, 0});
    auto& rect = *fill.GetComponent<platform::UiRect>();
    // Puts the anchors at the parent's opposite corners, so a sizeOffset of zero now means the
    // full size of the parent.
    rect.Stretch();
    EXPECT_EQ(rect.Size(), Vec2(400, 200));
    rect.sizeOffset = {-20, -20};
    EXPECT_EQ(rect.Size(), Vec2(380, 180)) << "sizeOffset is a margin when the anchors are apart";
    // Takes the wanted size itself. The same numbers written to sizeOffset would be added to the
    // parent's 400 x 200 and give 500 x 250.
    rect.SetSize({100, 50});
    EXPECT_EQ(rect.Size(), Vec2(100, 50));
    // The rectangle is still centred after the resize and reaches 50 to either side, so 49 is
    // inside and 51 outside.
    EXPECT_TRUE(rect.ContainsScreenPoint({540 + 49, 960}));
    EXPECT_FALSE(rect.ContainsScreenPoint({540 + 51, 960}));
}

struct AnchorCase {
    // Becomes the last part of the test name, so it must be unique in the table and hold nothing
    // but letters, digits or underscores.
    const char* name;
    Vec2 anchor;  // also the pivot: the corner or edge point pinned to the same point of the screen
};

void PrintTo(const AnchorCase& c, std::ostream* out) {
    *out << c.name;
}

class AnchoredRectTest : public kro::testing::UiFixture, public ::testing::WithParamInterface<AnchorCase> {
protected:
    // Makes a 200 x 100 rectangle whose pivot and two anchors share one relative point. With the
    // anchors together sizeOffset is the whole size, and an anchored position of zero puts the
    // pivot exactly on the parent's point.
    platform::UiRect& Pinned(platform::SceneObject& parent) {
        auto& rect = parent.CreateChild("pinned").AddComponent<platform::UiRect>();
        rect.SetAnchors(GetParam().anchor, GetParam().anchor);
        rect.pivot = GetParam().anchor;
        rect.sizeOffset = {200, 100};
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }
    // Where the pinned point of the rectangle is, in screen pixels.
    static Vec2 PinnedPoint(const platform::UiRect& rect) {
        const auto corners = rect.WorldCorners();
        // Goes from the lower-left towards the upper-right corner by the anchor's fraction; {0.5,
        // 1} gives the middle of the top edge.
        return Vec2(corners[0]) + (Vec2(corners[2]) - Vec2(corners[0])) * GetParam().anchor;
    }
    static Vec2 ScreenPoint() {
        // The same fraction of the whole screen: {0.5, 1} on 720 x 1600 is (360, 1600).
        return Vec2(platform::Screen::Width(), platform::Screen::Height()) * GetParam().anchor;
    }
};

TEST_P(AnchoredRectTest, StaysPinnedWhenTheScreenChangesSize) {
    platform::UiRect& rect = Pinned(canvas->Object());
    // The size changes after the rectangle was placed, so the refresh has to move it without
    // altering its anchored position.
    platform::Screen::SetSize(720, 1600);
    canvas->Refresh();
    EXPECT_NEAR(glm::distance(PinnedPoint(rect), ScreenPoint()), 0.0F, 1e-2F);
    EXPECT_NEAR(glm::length(rect.AnchoredPosition()), 0.0F, 1e-3F);
}

TEST_P(AnchoredRectTest, BuiltOnACanvasOutsideTheSceneLandsPinnedWhenTheCanvasJoins) {
    // A canvas built away from any scene has not been laid over the screen yet.
    auto detached = platform::SceneObject::CreateDetached("built");
    detached->AddComponent<platform::UiRect>();
    detached->AddComponent<platform::Canvas>();
    // Placed while the canvas has no screen layout, so its position can come right only once the
    // canvas is laid out.
    platform::UiRect& rect = Pinned(*detached);
    // The object passes into the scene and lives on there, so rect stays usable although detached
    // has been moved from.
    engine.Current().AddRoot(std::move(detached));
    Frames(1);
    EXPECT_NEAR(glm::distance(PinnedPoint(rect), ScreenPoint()), 0.0F, 1e-2F);
}

// The lambda names each test after its case, so a failure ends in "/top" or "/bottomLeft" instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Anchors, AnchoredRectTest,
                         ::testing::Values(AnchorCase{"top", {0.5F, 1.0F}}, AnchorCase{"bottomLeft", {0, 0}},
                                           AnchorCase{"right", {1.0F, 0.5F}},
                                           AnchorCase{"centre", {0.5F, 0.5F}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiRectTest, AReparentedRectangleKeepsItsPlaceUntilPlacedAgain) {
    auto& left = MakeRect(canvas->Object(), "left", {-200, 0}, {200, 200});
    auto& right = MakeRect(canvas->Object(), "right", {200, 0}, {400, 400});
    auto& moved = MakeRect(left, "moved", {0, 0}, {50, 50});
    auto& rect = *moved.GetComponent<platform::UiRect>();
    rect.SetAnchors({1, 1}, {1, 1});
    // Pinned to the top-right corner of left, the object is at (440, 1060).
    const Vec3 before = moved.GetTransform().Position();
    moved.GetTransform().SetParent(&right.GetTransform(), true);
    // Gives the layout its chance to move the object. The matching corner of right is at (940,
    // 1160), where it would land if its old anchored position were applied to the new parent.
    canvas->Refresh();
    EXPECT_NEAR(glm::distance(moved.GetTransform().Position(), before), 0.0F, 1e-3F)
        << "a new parent's anchors do not drag the object away from where it was put";
}

}  // namespace
