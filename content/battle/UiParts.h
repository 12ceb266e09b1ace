// Small builders for the battle's user-interface objects: rectangles,
// images, labels and value sliders. Sizes and positions in canvas units.
#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Rgba.h"

namespace platform {
class SceneObject;
class Slider;
class TextLabel;
class UiImage;
class UiRect;
}  // namespace platform

namespace kro::content::battle {

// A child rectangle anchored at `anchor` of its parent (0 ... 1 on both axes), pivot at its centre.
platform::UiRect& AddRect(platform::SceneObject& parent, std::string_view name, platform::Vec2 anchor,
                          platform::Vec2 size, platform::Vec2 position = {0, 0});
// A child rectangle filling its parent.
platform::UiRect& AddStretchedRect(platform::SceneObject& parent, std::string_view name);
platform::UiImage& AddImage(platform::UiRect& rect, platform::Rgba color);
platform::TextLabel& AddLabel(platform::UiRect& rect, std::string_view text, float fontSize,
                              platform::Rgba color);
// A light label drawn over the arena itself (no panel behind it): a dark rim round its letters keeps it
// readable over the light ground, a white-flashing enemy or a pale pickup.
platform::TextLabel& AddArenaLabel(platform::UiRect& rect, std::string_view text, float fontSize,
                                   platform::Rgba color);
// A slider filling `rect`, its fill drawn in `color`; not pressable (a display).
platform::Slider& AddBarSlider(platform::UiRect& rect, std::string_view name, platform::Rgba color);

}  // namespace kro::content::battle
