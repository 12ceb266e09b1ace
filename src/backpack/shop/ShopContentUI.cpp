/*
 * Applies the shop system's decisions to one slot's price panel and passes presses of the price
 * tag back through onButtonDown. The setters check their widget pointers first, so a panel built
 * without a lock, cover or tag still works with the parts it has. The shown state is the active
 * flag of the panel's own object, kept nowhere else.
 */
#include "backpack/shop/ShopContentUI.h"

#include "platform/animation/AnimationController.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::BackPack {

void ShopContentUI::OnButtonDown() {
    if (onButtonDown) onButtonDown(*this);
}

void ShopContentUI::Show(bool shown) {
    Object().SetActive(shown);
}

bool ShopContentUI::IsShown() const {
    return Object().ActiveSelf();
}

// A null tierSprite leaves the previous tier's sprite on the tag, while the text changes
// regardless.
void ShopContentUI::SetPrice(std::string_view text, const platform::Sprite* tierSprite) {
    if (priceText != nullptr) priceText->text.assign(text);
    if (priceTagImage != nullptr && tierSprite != nullptr) {
        priceTagImage->sprite = tierSprite;
    }
}

void ShopContentUI::ShowPriceTag(bool shown) {
    if (priceTagImage != nullptr) priceTagImage->Object().SetActive(shown);
}

// The cover is active exactly when the weapon is not buyable; a tag without a Button component
// simply gets no interactable change.
void ShopContentUI::SetBuyable(bool buyable) {
    if (priceTagCover != nullptr) priceTagCover->SetActive(!buyable);
    if (priceTagImage == nullptr) return;
    if (auto* tag = priceTagImage->Object().GetComponent<platform::Button>()) tag->interactable = buyable;
}

void ShopContentUI::ShowLock(bool shown) {
    if (lockImage != nullptr) lockImage->Object().SetActive(shown);
}

platform::Vec3 ShopContentUI::PriceTagScreenPosition() const {
    // Inside a screen-space canvas, world positions are screen pixels.
    return priceTagImage != nullptr ? priceTagImage->GetTransform().Position() : GetTransform().Position();
}

// Moves rootTransform when it is set, otherwise the panel's own transform, and flattens z to 0
// because a projected point carries a depth.
void ShopContentUI::PlaceAtScreen(const platform::Vec3& screenPoint) {
    platform::Transform& root = rootTransform != nullptr ? rootTransform->GetTransform() : GetTransform();
    root.SetPosition({screenPoint.x, screenPoint.y, 0});
}

void ShopContentUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(rootTransform);
    map.RemapInPlace(priceText);
    map.RemapInPlace(priceTagImage);
    map.RemapInPlace(lockImage);
    map.RemapInPlace(lockAnimator);
    map.RemapInPlace(lockButton);
    map.RemapInPlace(priceTagCover);
}

}  // namespace kro::BackPack
