/*
 * Turns a widget's rectangle into the screen point that a scripted tap is sent to.
 */
#include "content/bot/WidgetTaps.h"

namespace kro::bot {

platform::Vec2 ScreenCentre(const platform::UiRect& rect) {
    platform::Vec2 sum{0, 0};
    for (const platform::Vec3& corner : rect.WorldCorners()) sum += platform::Vec2(corner);
    // The mean of the four corners.
    return sum * 0.25F;
}

void TapWidget(platform::ScriptedTouchSource& touches, const platform::UiRect& rect) {
    touches.Tap(ScreenCentre(rect));
}

}  // namespace kro::bot
