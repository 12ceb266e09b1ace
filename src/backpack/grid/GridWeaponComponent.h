// GridWeaponComponent - a weapon (gun or attachment) as the backpack handles
// it: in a shop slot, parked in the temporary slot, or placed on the grid.
//
// One per weapon entity; weapons come from their item's gridWeaponPrefab
// through the scene's pool and are set up again on every spawn. The shape of
// rotation r is itemStatus->gridWeaponData->gridWeaponPositions[r]; a weapon
// has at least one shape. Footprint visuals and renderers are parts of the
// weapon's own tree (remapped on copies); useTiles and currentTemporary point
// into the scene and are empty on a fresh copy.
#pragma once

#include <memory>
#include <vector>

#include "backpack/grid/TileType.h"
#include "data/master/ItemStatus.h"
#include "framework/IComponent.h"
#include "platform/core/Math.h"

namespace platform {
class Renderer;
class SceneObject;
}  // namespace platform

namespace kro::BackPack {

class GridTileComponent;
class TemporaryComponent;

class GridWeaponComponent
    : public Tessel::Component<GridWeaponComponent, Tessel::ComponentTypeId::GridWeaponComponent> {
public:
    std::vector<platform::SceneObject*> weaponGridObjects;  // footprint visual of tier i + 1
    std::vector<platform::Renderer*> weaponRenderers;       // the model, brightened or darkened
    std::shared_ptr<kro::Common::AItemStatus> itemStatus;
    WeaponState putState = WeaponState::Shop;
    bool isEffect = false;   // an animation moves it; a touch cannot pick it up
    bool isRotated = false;  // turned by the player during this hold: no automatic turn
    int rotateIndex = 0;
    platform::Vec3i gridPosition{0, 0, 0};   // anchor cell when placed
    platform::Vec3 originPosition{0, 0, 0};  // world position when picked up
    TemporaryComponent* currentTemporary = nullptr;
    std::vector<GridTileComponent*> useTiles;  // covered tiles while placed

    // Shows the footprint visual of this tier only; -1 hides them all.
    void OnSetWeaponGridObjects(int tier);

    [[nodiscard]] int ShapeCount() const;
    // The cell offsets of rotation r (an empty list when the item has no grid data).
    [[nodiscard]] const std::vector<platform::Vec2i>& Shape(int rotation) const;
    [[nodiscard]] const std::vector<platform::Vec2i>& CurrentShape() const { return Shape(rotateIndex); }

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
