/*
 * Sets tile flags and looks from what covers or previews them. A preview stores nothing on the
 * tile, so DarkenGridTile can restore the rest look from the two flags alone.
 */
#include "backpack/grid/TileColouring.h"

#include <algorithm>

#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"

namespace kro::BackPack {

void UpdateUsesTile(GridWeaponComponent& weapon, bool isUsed, bool changeGraphic) {
    const int tier = weapon.itemStatus ? weapon.itemStatus->tier : 0;
    for (GridTileComponent* tile : weapon.useTiles) {
        tile->isUsing = isUsed;
        // The flag above changes even when the look is left alone; a weapon flying back to the
        // grid takes its tiles this way and shows Put on landing.
        if (!changeGraphic) continue;
        if (isUsed) {
            tile->OnSetGraphicPerType(TileType::Put);
            tile->OnSetGraphicPerTier(tier);
        } else {
            tile->OnSetGraphicPerType(TileType::Normal);
        }
    }
}

void DarkenGridTile(GridTileComponent& tile) {
    if (tile.isUsing) {
        tile.OnSetGraphicPerType(TileType::Put);
    } else if (tile.isLock) {
        tile.OnSetGraphicPerType(TileType::Lock);
    } else {
        tile.OnSetGraphicPerType(TileType::Normal);
    }
}

void BrightenGridTileGraphic(GridTileComponent& tile, std::span<GridTileComponent* const> gridTiles,
                             bool canPlace) {
    const bool previewed = std::find(gridTiles.begin(), gridTiles.end(), &tile) != gridTiles.end();
    // A locked tile inside the footprint keeps its rest look, even when the rest of the footprint
    // shows InValid.
    if (previewed && !tile.isLock) {
        tile.OnSetGraphicPerType(canPlace ? TileType::Valid : TileType::InValid);
    } else {
        DarkenGridTile(tile);
    }
}

}  // namespace kro::BackPack
