// WeaponShopComponent - the shop entity: its slots in slot order and the
// object the reroll button lines up with. A slot (WeaponShowCase) has the
// place its weapon stands, its price panel and the weapon it offers now
// (nullptr while the slot is empty; it stays empty from a purchase until the
// next reroll). All pointers are parts of the shop's tree or the scene's UI.
#pragma once

#include <vector>

#include "framework/IComponent.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::BackPack {

class GridWeaponComponent;
class ShopContentUI;

struct WeaponShowCase {
    platform::SceneObject* weaponRootTransform = nullptr;
    ShopContentUI* shopContentUI = nullptr;
    GridWeaponComponent* gridWeaponComponent = nullptr;
};

class WeaponShopComponent
    : public Tessel::Component<WeaponShopComponent, Tessel::ComponentTypeId::WeaponShopComponent> {
public:
    platform::SceneObject* rerollRootTrasform = nullptr;
    std::vector<WeaponShowCase> weaponShopCases;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
