// WeaponTipUI - the weapon tip panel: a screen-space root that follows the
// held weapon, with a gun content and a buff item content of which one is
// open at a time. A behaviour on the panel's root (GameStat::weaponTipUI);
// the root object starts hidden and WeaponTipSystem shows it. Parts are
// remapped on copies.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class UiRect;
}  // namespace platform

namespace kro::Common {
class AItemStatus;
class ResourcesData;
}  // namespace kro::Common

namespace kro::BackPack {

class BuffItemContent;
class GameStat;
class GunContent;
class WeaponContent;

class WeaponTipUI : public platform::ClonedComponent<WeaponTipUI, platform::Behaviour> {
public:
    platform::UiRect* rootTransform = nullptr;  // screen pixels from the bottom-left
    GunContent* gunContent = nullptr;
    BuffItemContent* buffContent = nullptr;

    // Opens the buff content for a buff item, the gun content otherwise, and closes the other one.
    // Returns the open content (nullptr when the panel lacks it).
    WeaponContent* OnOpen(const kro::Common::AItemStatus& itemStatus,
                          const kro::Common::ResourcesData& resourceData, GameStat& gameStat);
    void OnClose();

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
