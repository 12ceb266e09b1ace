/*
 * Switches a tile's graphics by look and by tier from two separate lists, so a call for one leaves
 * the other list untouched.
 */
#include "backpack/grid/GridTileComponent.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"

namespace kro::BackPack {

void GridTileComponent::OnSetGraphicPerType(TileType type) {
    for (const TileGraphicPerType& entry : tileObjects) {
        if (entry.tileGraphic != nullptr) entry.tileGraphic->SetActive(entry.tileType == type);
    }
}

void GridTileComponent::OnSetGraphicPerTier(int tier) {
    for (const TileGraphicPerTier& entry : tierTileObjects) {
        // A tier without an entry hides every graphic in this list.
        if (entry.tileGraphic != nullptr) entry.tileGraphic->SetActive(entry.tier == tier);
    }
}

void GridTileComponent::RemapReferences(const platform::CloneMap& map) {
    for (TileGraphicPerType& entry : tileObjects) map.RemapInPlace(entry.tileGraphic);
    // Without remapping, a copied tile would go on switching the graphics of its template.
    for (TileGraphicPerTier& entry : tierTileObjects) map.RemapInPlace(entry.tileGraphic);
    map.RemapInPlace(reticleObject);
    map.RemapInPlace(normalTileAnimator);
}

}  // namespace kro::BackPack
