/*
 * Lays out, hit-tests and paints the pause button and the pause panel. The layout is computed
 * afresh from the screen size on each call, and Click() and Draw() take their rectangles from the
 * same functions, so a press is matched against what is drawn as long as both get the same size
 * and state. The state's paused flag picks between the two faces: the lone button or the dimmed
 * screen with its panel. Y grows upwards throughout.
 */
#include "app/frontend/PauseMenu.h"

#include <algorithm>
#include <array>

#include "platform/render/Painter.h"

namespace kro::app {
namespace {

using platform::Rect;
using platform::Rgba;
using platform::Vec2;

constexpr Rgba kDim{0.0F, 0.0F, 0.0F, 0.6F};
constexpr Rgba kPanel{0.12F, 0.13F, 0.17F, 0.96F};
constexpr Rgba kButton{0.26F, 0.45F, 0.75F, 1.0F};
constexpr Rgba kQuitButton{0.62F, 0.24F, 0.22F, 1.0F};
constexpr Rgba kPauseButton{0.0F, 0.0F, 0.0F, 0.45F};
constexpr Rgba kText = Rgba::White();
constexpr Rgba kHint{0.75F, 0.78F, 0.85F, 1.0F};
constexpr const char* kHintLine = "Esc/P resume   F speed   M sound";

// One unit is a pixel on a 540 x 960 screen and two pixels at 1080 x 1920. Every length in the
// menu is a multiple of it.
float Unit(int screenWidth, int screenHeight) {
    // Sizes follow the narrow side, so a portrait screen of any resolution looks the same.
    return static_cast<float>(std::min(screenWidth, screenHeight)) / 540.0F;
}

// Two untextured triangles sharing the diagonal from the lower left to the upper right corner. The
// colour's alpha goes along in each vertex, which the dimming and the see-through pause button
// rely on.
void FillBlended(platform::Painter& painter, const Rect& area, Rgba color) {
    const platform::Color32 c = color.ToColor32();
    const std::array<platform::PaintVertex, 6> corners = {{
        {{area.x, area.y}, {0, 0}, c},
        {{area.XMax(), area.y}, {0, 0}, c},
        {{area.XMax(), area.YMax()}, {0, 0}, c},
        {{area.x, area.y}, {0, 0}, c},
        {{area.XMax(), area.YMax()}, {0, 0}, c},
        {{area.x, area.YMax()}, {0, 0}, c},
    }};
    painter.DrawTriangles(corners, nullptr);
}

// The text is measured at the size it is drawn in, then moved back by half its extent, because
// DrawText takes a corner and not the centre.
void DrawCentredText(platform::Painter& painter, const std::string& text, int pixelSize, Vec2 centre,
                     Rgba color) {
    const Vec2 size = painter.MeasureText(text, pixelSize);
    painter.DrawText(text, pixelSize, {centre.x - size.x * 0.5F, centre.y - size.y * 0.5F}, color);
}

// The height grows with the number of buttons: 76 units for each, plus 150 for the heading and the
// hint line. Five buttons make 340 x 530 units, which on a 540 x 960 screen puts the corner at
// (100, 215).
Rect PanelArea(int screenWidth, int screenHeight, std::size_t buttons) {
    const float unit = Unit(screenWidth, screenHeight);
    const float width = 340.0F * unit;
    const float height = (150.0F + 76.0F * static_cast<float>(buttons)) * unit;
    return {(static_cast<float>(screenWidth) - width) * 0.5F,
            (static_cast<float>(screenHeight) - height) * 0.5F, width, height};
}

}  // namespace

// At 540 x 960 this is a 44 pixel square, 10 pixels from both edges. The frame meter places itself
// by this rectangle too, so moving it moves the meter.
Rect PauseMenu::PauseButton(int screenWidth, int screenHeight) {
    const float unit = Unit(screenWidth, screenHeight);
    const float side = 44.0F * unit;
    const float margin = 10.0F * unit;
    // The bottom-left corner is the one the scenes leave free (their counters sit at the top, their
    // next and start buttons at the bottom's centre and right).
    return {margin, margin, side, side};
}

std::vector<PauseMenu::Item> PauseMenu::PanelItems(int screenWidth, int screenHeight,
                                                   const MenuState& state) {
    // The areas start empty because the panel's height depends on how many items there are; they
    // are filled in below. A speed other than 2 is labelled 1x.
    std::vector<Item> items = {
        {MenuAction::Resume, {}, "RESUME"},
        {MenuAction::RestartRun, {}, "RESTART RUN"},
        {MenuAction::ToggleSpeed, {}, state.speed == 2 ? "SPEED 2x" : "SPEED 1x"},
        {MenuAction::ToggleMute, {}, state.muted ? "SOUND OFF" : "SOUND ON"},
        {MenuAction::Quit, {}, "QUIT"},
    };
    const float unit = Unit(screenWidth, screenHeight);
    const Rect panel = PanelArea(screenWidth, screenHeight, items.size());
    const float buttonWidth = panel.width - 60.0F * unit;
    const float buttonHeight = 60.0F * unit;
    // At 540 x 960 the panel's top edge is 745, so the first button spans 585 to 645 and the fifth
    // 281 to 341. That leaves 66 pixels above the panel's bottom edge at 215 for the hint line.
    float top = panel.YMax() - 100.0F * unit;  // below the heading
    for (Item& item : items) {
        item.area = {panel.x + 30.0F * unit, top - buttonHeight, buttonWidth, buttonHeight};
        // 60 units of button and a gap of 16. This step must match the height per button in
        // PanelArea(), or the last button drifts into the hint line or away from it.
        top -= 76.0F * unit;
    }
    return items;
}

MenuAction PauseMenu::Click(Vec2 point, int screenWidth, int screenHeight, const MenuState& state) {
    // While the game runs only the pause button answers; while paused only the panel's buttons do.
    if (!state.paused) {
        return PauseButton(screenWidth, screenHeight).Contains(point) ? MenuAction::Pause : MenuAction::None;
    }
    for (const Item& item : PanelItems(screenWidth, screenHeight, state)) {
        if (item.area.Contains(point)) return item.action;
    }
    return MenuAction::None;
}

void PauseMenu::Draw(platform::Painter& painter, int screenWidth, int screenHeight, const MenuState& state) {
    const float unit = Unit(screenWidth, screenHeight);
    painter.Begin();
    if (!state.paused) {
        const Rect button = PauseButton(screenWidth, screenHeight);
        FillBlended(painter, button, kPauseButton);
        // Two bars, the sign every player reads as pause.
        const float bar = button.width * 0.16F;
        const float barHeight = button.height * 0.5F;
        const float y = button.y + (button.height - barHeight) * 0.5F;
        // The bars start 30% in from either side and are 16% wide, which leaves a gap of 8%
        // between them.
        FillBlended(painter, {button.x + button.width * 0.3F, y, bar, barHeight}, kText);
        FillBlended(painter, {button.XMax() - button.width * 0.3F - bar, y, bar, barHeight}, kText);
        if (state.speed == 2) {
            // Double speed stays in sight while it lasts, over the button that leads to turning it off.
            DrawCentredText(painter, "2x", static_cast<int>(22.0F * unit),
                            {button.Center().x, button.YMax() + 16.0F * unit}, kText);
        }
        // This branch returns early, so it has to close the Begin() above itself.
        painter.End();
        return;
    }
    // Painted from back to front: the dimming, the panel, then buttons and text. Another order
    // would cover the labels.
    FillBlended(painter, {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}, kDim);
    const std::vector<Item> items = PanelItems(screenWidth, screenHeight, state);
    const Rect panel = PanelArea(screenWidth, screenHeight, items.size());
    FillBlended(painter, panel, kPanel);
    // Text sizes are whole pixels, rounded down from the scaled size.
    const int headingSize = static_cast<int>(40.0F * unit);
    DrawCentredText(painter, "PAUSED", headingSize, {panel.Center().x, panel.YMax() - 50.0F * unit}, kText);
    const int labelSize = static_cast<int>(26.0F * unit);
    for (const Item& item : items) {
        FillBlended(painter, item.area, item.action == MenuAction::Quit ? kQuitButton : kButton);
        DrawCentredText(painter, item.label, labelSize, item.area.Center(), kText);
    }
    DrawCentredText(painter, kHintLine, static_cast<int>(18.0F * unit),
                    {panel.Center().x, panel.y + 26.0F * unit}, kHint);
    painter.End();
}

}  // namespace kro::app
