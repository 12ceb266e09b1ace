// Where a pilot's finger goes to press a widget: the centre of its rectangle
// on the screen (overlay canvases place widgets in screen pixels).
#pragma once

#include "platform/core/TouchInput.h"
#include "platform/ui/UiRect.h"

namespace kro::bot {

[[nodiscard]] platform::Vec2 ScreenCentre(const platform::UiRect& rect);
// Queues a tap (down, then up in the next frame) on the widget's centre.
void TapWidget(platform::ScriptedTouchSource& touches, const platform::UiRect& rect);

}  // namespace kro::bot
