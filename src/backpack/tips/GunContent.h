// GunContent - the tip content of a gun: header plus its power, range,
// ammunition and reload time, one label per value kind. Shot lines are laid
// out by the panel and left as they are.
#pragma once

#include <vector>

#include "backpack/tips/WeaponContent.h"
#include "platform/core/ObjectComponent.h"

namespace kro::BackPack {

enum class GunEffectType : int { Power = 0, Shot = 1, Range = 2, Ammo = 3, Reload = 4 };

struct GunEffectUIPerType {
    GunEffectType type = GunEffectType::Power;
    platform::TextLabel* effectText = nullptr;
};

class GunContent : public platform::ClonedComponent<GunContent, WeaponContent> {
public:
    std::vector<GunEffectUIPerType> gunEffectUIs;

    // A non-gun item fills the header only.
    void OnOpen(const kro::Common::AItemStatus& itemStatus, const kro::Common::ResourcesData& resourceData,
                GameStat& gameStat) override;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
