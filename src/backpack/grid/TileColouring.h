// TileColouring - the looks of backpack tiles, shared by the systems that
// occupy, free, preview and unlock tiles.
//   UpdateUsesTile: a weapon's covered tiles become used or free; with
//     changeGraphic a used tile shows Put and the tier graphic of the
//     weapon's tier, a freed one Normal (its tier graphic is left as it was).
//   DarkenGridTile: the rest look - Put when used, else Lock when locked,
//     else Normal.
//   BrightenGridTileGraphic: the preview look while a weapon is held - a tile
//     of the previewed footprint that is not locked shows Valid or InValid;
//     every other tile gets the rest look.
#pragma once

#include <span>

namespace kro::BackPack {

class GridTileComponent;
class GridWeaponComponent;

void UpdateUsesTile(GridWeaponComponent& weapon, bool isUsed, bool changeGraphic);
void DarkenGridTile(GridTileComponent& tile);
void BrightenGridTileGraphic(GridTileComponent& tile, std::span<GridTileComponent* const> gridTiles,
                             bool canPlace);

}  // namespace kro::BackPack
