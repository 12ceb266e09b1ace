// MoneyEffectComponent - the floating "+$ n" text shown where a weapon was
// sold: its screen-space placement and its label. The entity also carries a
// life time (LifeTimeComponent2) that removes it.
#pragma once

#include "framework/IComponent.h"

namespace platform {
class TextLabel;
class UiRect;
}  // namespace platform

namespace kro::BackPack {

class MoneyEffectComponent
    : public Tessel::Component<MoneyEffectComponent, Tessel::ComponentTypeId::MoneyEffectComponent> {
public:
    platform::UiRect* rectTransform = nullptr;
    platform::TextLabel* text = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
