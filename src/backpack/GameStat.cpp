/*
 * Works on the scene's shared grid, weapon and shop state. Cell lookups go through gridTilesDic:
 * the shape queries turn each offset into a cell and ask TileAt, and the rotation search builds on
 * the same fit test. The stock list in memory and the stock records in the save are separate, so a
 * change to one does not update the other. Number texts and tints reuse member buffers between
 * calls.
 */
#include "backpack/GameStat.h"

#include <algorithm>

#include "backpack/SceneAccess.h"
#include "backpack/grid/GridLayout.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "backpack/text/FloatText.h"
#include "data/master/ResourcesData.h"
#include "framework/Entity.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace kro::BackPack {

// Each division moves one unit on, and the suffix is the one at divisions - 1. With three units,
// 2500000 becomes 2500, then 2.5, and takes numberUnits[1]; with two units it stops at 2500 with
// numberUnits[0]. Negative numbers never enter the loop and print plain.
std::string GameStat::ConvertNumberTextUnitForInt(int number) {
    textBuilder.clear();
    // Signed on purpose: with no units, unitCount - 1 is -1 and the loop is skipped, where an
    // unsigned size would wrap round.
    const int unitCount = static_cast<int>(numberUnits.size());
    auto value = static_cast<float>(number);
    int divisions = 0;
    while (divisions < unitCount - 1 && value / 1000.0F >= 1.0F) {
        value /= 1000.0F;
        ++divisions;
    }
    if (divisions >= 1) {
        AppendFixedOneDecimal(textBuilder, value);
        textBuilder += numberUnits[static_cast<std::size_t>(divisions - 1)];
    } else {
        AppendPlainFloat(textBuilder, value);
    }
    return textBuilder;
}

// Adding a weapon twice keeps its first place in the list.
void GameStat::AddStockWeapon(GridWeaponComponent& weapon) {
    if (std::find(stockWeapons.begin(), stockWeapons.end(), &weapon) == stockWeapons.end()) {
        stockWeapons.push_back(&weapon);
    }
}

bool GameStat::RemoveStockWeapon(GridWeaponComponent& weapon) {
    const auto found = std::find(stockWeapons.begin(), stockWeapons.end(), &weapon);
    if (found == stockWeapons.end()) return false;
    stockWeapons.erase(found);
    return true;
}

// Appends without looking for an existing record and changes only the save in memory; WriteSave
// stores it. A weapon without an item is recorded with ID 0.
void GameStat::AddStockWeaponData(const GridWeaponComponent& weapon) const {
    kro::Common::StockWeaponData data;
    data.weaponID = weapon.itemStatus ? weapon.itemStatus->ID : 0;
    data.rotateIndex = weapon.rotateIndex;
    data.position = weapon.gridPosition;
    Save().mainGame.stockWeaponDatas.push_back(data);
}

WeaponShowCase* GameStat::GetWeaponShowCase(const GridWeaponComponent& weapon) const {
    if (weaponShopComponent == nullptr) return nullptr;
    for (WeaponShowCase& showCase : weaponShopComponent->weaponShopCases) {
        if (showCase.gridWeaponComponent == &weapon) return &showCase;
    }
    return nullptr;
}

const platform::Sprite* GameStat::GetBuffIconToName(std::string_view name) const {
    for (const auto& entry : Resources().buffImagePerNames) {
        if (entry.name == name) return entry.sprite;
    }
    return nullptr;
}

void GameStat::BrightenGridWeapon(GridWeaponComponent& weapon) {
    TintGridWeapon(weapon, {1, 1, 1, 1});
}

void GameStat::DarkenGridWeapon(GridWeaponComponent& weapon) {
    TintGridWeapon(weapon, {0.5F, 0.5F, 0.5F, 1});
}

void GameStat::TintGridWeapon(GridWeaponComponent& weapon, const platform::Rgba& color) {
    for (platform::Renderer* renderer : weapon.weaponRenderers) {
        if (renderer == nullptr) continue;
        // Fetch the renderer's current block first, so that its other properties survive when the
        // block is set again.
        renderer->GetPropertyBlock(propertyBlock);
        propertyBlock.SetColor(platform::kColorProperty, color);
        renderer->SetPropertyBlock(propertyBlock);
    }
}

GridTileComponent* GameStat::TileAt(const platform::Vec3i& cell) const {
    const auto found = gridTilesDic.find(cell);
    return found == gridTilesDic.end() ? nullptr : found->second;
}

platform::Vec3i GameStat::CellOf(const GridTileComponent& tile) const {
    return grid->WorldToCell(tile.owner()->transform->Position());
}

GridTiles GameStat::GetGridTileAtPosition(const platform::Vec3i& anchor, const Shape& shape) const {
    GridTiles tiles;
    GetGridTileAtPosition(anchor, shape, tiles);
    return tiles;
}

// The y of a shape offset runs along the grid's z axis: anchor (2, 0, 3) with offset (1, -1) gives
// cell (3, 0, 2). Skipped cells can leave out shorter than the shape.
void GameStat::GetGridTileAtPosition(const platform::Vec3i& anchor, const Shape& shape,
                                     GridTiles& out) const {
    out.clear();
    for (const platform::Vec2i& offset : shape) {
        if (GridTileComponent* tile = TileAt({anchor.x + offset.x, anchor.y, anchor.z + offset.y}))
            out.push_back(tile);
    }
}

// An empty shape always fits. Tiles marked as in use block the weapon standing on them too.
bool GameStat::CanPlaceObjectAt(const platform::Vec3i& anchor, const Shape& shape) const {
    for (const platform::Vec2i& offset : shape) {
        const GridTileComponent* tile = TileAt({anchor.x + offset.x, anchor.y, anchor.z + offset.y});
        if (tile == nullptr || tile->isLock || tile->isUsing) return false;
    }
    return true;
}

int GameStat::PredictRotateWeaponIndex(const GridWeaponComponent& weapon,
                                       const platform::Vec3i& anchor) const {
    if (weapon.isRotated) return -1;
    const int shapes = weapon.ShapeCount();
    // Starts at 1, so the current rotation is not tested, and wraps round: from index 3 of 4 the
    // order is 0, 1, 2.
    for (int step = 1; step < shapes; ++step) {
        const int rotation = (weapon.rotateIndex + step) % shapes;
        if (CanPlaceObjectAt(anchor, weapon.Shape(rotation))) return rotation;
    }
    return -1;
}

}  // namespace kro::BackPack
