// The drop areas beside the grid: InteractiveAreaComponent (one per area, with
// the collider the placement rays hit and the picture that lights up) and its
// asset InteractiveAreaData, plus the marker components of the sell area and
// the rotate area. A temporary area carries the TemporaryComponent instead.
#pragma once

#include <memory>
#include <string>

#include "framework/IComponent.h"

namespace platform {
class Collider;
class SpriteRenderer;
class TextLabel;
struct Sprite;
}  // namespace platform

namespace kro::BackPack {

enum class InteractiveAreaType : int { Sell = 0, Temporary = 1, Rotate = 2 };

struct InteractiveAreaData {
    InteractiveAreaType type = InteractiveAreaType::Sell;
    std::shared_ptr<platform::Sprite> activeSprite;  // the area accepts the held weapon
    std::shared_ptr<platform::Sprite> inactiveSprite;
};

class InteractiveAreaComponent
    : public Tessel::Component<InteractiveAreaComponent, Tessel::ComponentTypeId::InteractiveAreaComponent> {
public:
    platform::Collider* collider = nullptr;
    platform::SpriteRenderer* spriteRenderer = nullptr;  // its object is shown or hidden as a whole
    std::shared_ptr<const InteractiveAreaData> data;
    platform::TextLabel* caption = nullptr;  // screen-space words over the area, shown with it (may be empty)
    std::string captionText;                 // what the caption says at rest

    void RemapReferences(const platform::CloneMap& map) override;
};

class WeaponSellComponent
    : public Tessel::Component<WeaponSellComponent, Tessel::ComponentTypeId::WeaponSellComponent> {};

class RotateAreaComponent
    : public Tessel::Component<RotateAreaComponent, Tessel::ComponentTypeId::RotateAreaComponent> {};

}  // namespace kro::BackPack
