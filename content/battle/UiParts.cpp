/*
 * Builds interface objects in two steps: a rect function makes a named child object with a UiRect,
 * then an image or label function adds its component to that same object. Each returns the new
 * component by reference, so the caller can tune it further or build on it. The bar slider
 * combines both steps.
 */
#include "content/battle/UiParts.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::content::battle {

platform::UiRect& AddRect(platform::SceneObject& parent, std::string_view name, platform::Vec2 anchor,
                          platform::Vec2 size, platform::Vec2 position) {
    platform::SceneObject& object = parent.CreateChild(std::string(name));
    auto& rect = object.AddComponent<platform::UiRect>();
    // Both anchors are the same point, so the rect does not stretch with its parent and its size
    // comes from sizeOffset alone.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeOffset = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

platform::UiRect& AddStretchedRect(platform::SceneObject& parent, std::string_view name) {
    platform::SceneObject& object = parent.CreateChild(std::string(name));
    auto& rect = object.AddComponent<platform::UiRect>();
    rect.Stretch();
    return rect;
}

platform::UiImage& AddImage(platform::UiRect& rect, platform::Rgba color) {
    auto& image = rect.Object().AddComponent<platform::UiImage>();
    image.color = color;
    // Pictures are display only here, so a touch on one is left to whatever else can take it.
    image.catchesTouches = false;
    return image;
}

platform::TextLabel& AddLabel(platform::UiRect& rect, std::string_view text, float fontSize,
                              platform::Rgba color) {
    auto& label = rect.Object().AddComponent<platform::TextLabel>();
    label.text = std::string(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

platform::TextLabel& AddArenaLabel(platform::UiRect& rect, std::string_view text, float fontSize,
                                   platform::Rgba color) {
    platform::TextLabel& label = AddLabel(rect, text, fontSize, color);
    label.outlineColor = {0.08F, 0.08F, 0.1F, 0.9F};
    label.outlineWidth = 3.0F;
    return label;
}

// Makes two nested rects, one for the slider and one for its fill, under the rect's own object.
// One rect can therefore hold several sliders, told apart by name, as the hit-point bar does.
platform::Slider& AddBarSlider(platform::UiRect& rect, std::string_view name, platform::Rgba color) {
    platform::UiRect& area = AddStretchedRect(rect.Object(), name);
    auto& slider = area.Object().AddComponent<platform::Slider>();
    slider.interactable = false;
    platform::UiRect& fill = AddStretchedRect(area.Object(), "Fill");
    AddImage(fill, color);
    slider.fillRect = &fill;
    // Starts full, and is set without notifying so that building the bar does not count as a
    // change of value.
    slider.SetValueWithoutNotify(1.0F);
    return slider;
}

}  // namespace kro::content::battle
