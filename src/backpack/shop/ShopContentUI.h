// ShopContentUI - the price panel of one shop slot: the price, the price tag
// (its sprite shows the tier; pressing it starts dragging the slot's weapon),
// the cover shown while the weapon cannot be bought, and the lock icon shown
// while tiles must be unlocked first. While the weapon cannot be bought the
// tag's button cannot act either: it looks disabled, and a press on it is
// refused (the tag answers as its refusal behaviour makes it, a shake).
//
// A behaviour on the panel's root in the scene's overlay. The shop binds
// onButtonDown; the price tag's button press calls OnButtonDown, which hands
// the panel itself to it. All widget pointers are parts of the panel.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class AnimationController;
class Button;
class SceneObject;
class TextLabel;
class UiImage;
class UiRect;
struct Sprite;
}  // namespace platform

namespace kro::BackPack {

class ShopContentUI : public platform::ClonedComponent<ShopContentUI, platform::Behaviour> {
public:
    platform::UiRect* rootTransform = nullptr;
    platform::TextLabel* priceText = nullptr;
    platform::UiImage* priceTagImage = nullptr;
    platform::UiImage* lockImage = nullptr;
    platform::AnimationController* lockAnimator = nullptr;  // "Locked"
    platform::Button* lockButton = nullptr;
    platform::SceneObject* priceTagCover = nullptr;
    std::function<void(ShopContentUI&)> onButtonDown;

    // Bound to the price tag's press in the scene.
    void OnButtonDown();

    void Show(bool shown);
    [[nodiscard]] bool IsShown() const;
    void SetPrice(std::string_view text, const platform::Sprite* tierSprite);
    void ShowPriceTag(bool shown);
    // Whether the weapon can be bought now: the cover and the tag's button follow.
    void SetBuyable(bool buyable);
    void ShowLock(bool shown);
    // Where the price tag is on the screen (pixels).
    [[nodiscard]] platform::Vec3 PriceTagScreenPosition() const;
    // Places the panel at a screen point (pixels).
    void PlaceAtScreen(const platform::Vec3& screenPoint);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
