/*
 * Shows a weapon's footprint for its tier and looks up the cells it covers in each rotation.
 */
#include "backpack/grid/GridWeaponComponent.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"

namespace kro::BackPack {

void GridWeaponComponent::OnSetWeaponGridObjects(int tier) {
    for (std::size_t i = 0; i < weaponGridObjects.size(); ++i) {
        // Tier 2 shows index 1; 0 and -1 match no index, so everything is hidden.
        if (weaponGridObjects[i] != nullptr) weaponGridObjects[i]->SetActive(static_cast<int>(i) == tier - 1);
    }
}

int GridWeaponComponent::ShapeCount() const {
    if (!itemStatus || !itemStatus->gridWeaponData) return 0;
    return static_cast<int>(itemStatus->gridWeaponData->gridWeaponPositions.size());
}

const std::vector<platform::Vec2i>& GridWeaponComponent::Shape(int rotation) const {
    static const std::vector<platform::Vec2i> none;
    // A count of 0 for missing item data fails this test too, so the line below never follows a
    // null pointer. The static list keeps the returned reference valid.
    if (rotation < 0 || rotation >= ShapeCount()) return none;
    return itemStatus->gridWeaponData->gridWeaponPositions[static_cast<std::size_t>(rotation)].gridPositions;
}

void GridWeaponComponent::RemapReferences(const platform::CloneMap& map) {
    for (platform::SceneObject*& object : weaponGridObjects) map.RemapInPlace(object);
    for (platform::Renderer*& renderer : weaponRenderers) map.RemapInPlace(renderer);
}

}  // namespace kro::BackPack
