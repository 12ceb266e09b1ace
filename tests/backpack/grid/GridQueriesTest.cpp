/*
 * Checks the questions GameStat answers about the grid: which tiles a shape covers, whether it can
 * be placed, which rotation would fit, and which weapons are in stock. It also checks how a tile
 * looks during a placement preview. Tiles and weapons are bare components without an engine or
 * systems, so tests set flags such as isLock and isUsing directly and ask again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backpack/GameStat.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/grid/TileColouring.h"
#include "platform/core/SceneObject.h"

namespace kro::BackPack {
namespace {

using platform::Vec2i;
using platform::Vec3i;

// A 3 x 3 backpack (cells -1 ... 1) with tiles kept by the fixture.
class GridQueries : public ::testing::Test {
protected:
    void SetUp() override {
        for (int z = -1; z <= 1; ++z) {
            for (int x = -1; x <= 1; ++x) {
                // The fixture owns the tiles and the dictionary holds plain pointers to them.
                // Separate allocations keep those pointers valid while the vector grows.
                tiles.push_back(std::make_unique<GridTileComponent>());
                stat.gridTilesDic[{x, 0, z}] = tiles.back().get();
            }
        }
    }

    GridTileComponent& Tile(int x, int z) { return *stat.gridTilesDic.at({x, 0, z}); }

    // A weapon with the given shapes, one per rotation.
    GridWeaponComponent Weapon(std::vector<Shape> shapes, int rotation = 0) {
        auto item = std::make_shared<kro::Common::GunStatus>();
        item->gridWeaponData = std::make_shared<kro::Common::GridWeaponData>();
        for (Shape& shape : shapes) item->gridWeaponData->gridWeaponPositions.push_back({std::move(shape)});
        GridWeaponComponent weapon;
        weapon.itemStatus = item;
        weapon.rotateIndex = rotation;
        return weapon;
    }

    GameStat stat;
    std::vector<std::unique_ptr<GridTileComponent>> tiles;
    const Shape bar{{0, 0}, {1, 0}};
    // This one extends towards lower z, so that at (1, 0, 1) it covers (1, 1) and (1, 0) and stays
    // inside the grid.
    const Shape upright{{0, 0}, {0, -1}};
};

TEST_F(GridQueries, CoveredTilesSkipCellsOutsideTheBackpackInShapeOrder) {
    // The cells are given in reverse on purpose, to show that the result follows the shape's order
    // and not the grid's.
    const GridTiles inside = stat.GetGridTileAtPosition({0, 0, 0}, {{1, 0}, {0, 0}});
    EXPECT_EQ(inside, (GridTiles{&Tile(1, 0), &Tile(0, 0)}));
    // The bar's second cell would be (2, 1), which has no tile. The lookup drops it silently, so a
    // caller must use CanPlaceObjectAt to learn that the shape does not fit.
    EXPECT_EQ(stat.GetGridTileAtPosition({1, 0, 1}, bar), (GridTiles{&Tile(1, 1)}));
    EXPECT_FALSE(stat.CanPlaceObjectAt({1, 0, 1}, bar));
}

TEST_F(GridQueries, PlacementNeedsEveryCellUnlockedAndFree) {
    EXPECT_TRUE(stat.CanPlaceObjectAt({0, 0, 0}, bar));
    Tile(1, 0).isLock = true;
    EXPECT_FALSE(stat.CanPlaceObjectAt({0, 0, 0}, bar));
    Tile(1, 0).isLock = false;
    Tile(0, 0).isUsing = true;
    EXPECT_FALSE(stat.CanPlaceObjectAt({0, 0, 0}, bar));
    // A shape without cells has nothing that could be blocked, so it can be placed even at an
    // anchor outside the grid.
    EXPECT_TRUE(stat.CanPlaceObjectAt({5, 0, 5}, {}));
}

TEST_F(GridQueries, PredictionTriesTheFollowingRotationsInOrderButNeverTheCurrentOne) {
    // At (1, 0, 1) the bar reaches outside; the upright shape fits.
    GridWeaponComponent weapon = Weapon({bar, upright, bar, upright}, 3);
    // The search wraps round from rotation 3 to 0, where the bar needs the missing cell (2, 1),
    // and goes on to 1, which fits.
    EXPECT_EQ(stat.PredictRotateWeaponIndex(weapon, {1, 0, 1}), 1);  // tests 0, then 1
    weapon.rotateIndex = 0;
    EXPECT_EQ(stat.PredictRotateWeaponIndex(weapon, {1, 0, 1}), 1);
    weapon.rotateIndex = 1;
    // Rotation 2 is the bar again and fails, so 3 is the answer although the current shape would
    // fit as well.
    EXPECT_EQ(stat.PredictRotateWeaponIndex(weapon, {1, 0, 1}), 3) << "the current rotation is not tested";
    weapon.isRotated = true;
    EXPECT_EQ(stat.PredictRotateWeaponIndex(weapon, {1, 0, 1}), -1)
        << "turned by the player: no automatic turn";
    EXPECT_EQ(stat.PredictRotateWeaponIndex(Weapon({bar}), {1, 0, 1}), -1) << "one shape: nothing to turn to";
}

TEST_F(GridQueries, PreviewKeepsLockedTilesLookingLockedAndRestsTheOthers) {
    // Gives the type of the first active graphic, or Empty when none is shown. It reads the
    // graphics' visibility, not the tile's flags, so it sees what a player would.
    auto look = [](GridTileComponent& tile) {
        for (const auto& entry : tile.tileObjects) {
            if (entry.tileGraphic->ActiveSelf()) return entry.tileType;
        }
        return TileType::Empty;
    };
    std::vector<std::unique_ptr<platform::SceneObject>> graphics;
    for (auto& tile : tiles) {
        for (TileType type :
             {TileType::Normal, TileType::Valid, TileType::InValid, TileType::Put, TileType::Lock}) {
            // The tiles keep plain pointers, so the graphics vector has to own these objects until
            // the checks are done.
            graphics.push_back(platform::SceneObject::CreateDetached("Look"));
            tile->tileObjects.push_back({type, graphics.back().get()});
        }
    }
    Tile(1, 0).isLock = true;
    Tile(-1, -1).isUsing = true;
    const GridTiles footprint = stat.GetGridTileAtPosition({0, 0, 0}, bar);
    // The footprint is (0, 0) and (1, 0), and false marks the spot as one where the weapon cannot
    // go.
    for (auto& tile : tiles) BrightenGridTileGraphic(*tile, footprint, false);
    EXPECT_EQ(look(Tile(0, 0)), TileType::InValid);
    // The lock wins over the preview, although this tile is part of the footprint.
    EXPECT_EQ(look(Tile(1, 0)), TileType::Lock);
    EXPECT_EQ(look(Tile(-1, -1)), TileType::Put);
    EXPECT_EQ(look(Tile(-1, 1)), TileType::Normal);
}

TEST_F(GridQueries, StockWeaponsAreKeptOnceInPlacementOrder) {
    GridWeaponComponent first = Weapon({bar});
    GridWeaponComponent second = Weapon({bar});
    stat.AddStockWeapon(first);
    stat.AddStockWeapon(second);
    // Adding a weapon again neither duplicates it nor moves it behind the second one.
    stat.AddStockWeapon(first);
    EXPECT_EQ(stat.stockWeapons, (std::vector<GridWeaponComponent*>{&first, &second}));
    EXPECT_TRUE(stat.RemoveStockWeapon(first));
    // The result tells whether anything was removed, so a repeated removal is harmless and returns
    // false.
    EXPECT_FALSE(stat.RemoveStockWeapon(first));
    EXPECT_EQ(stat.stockWeapons, (std::vector<GridWeaponComponent*>{&second}));
}

}  // namespace
}  // namespace kro::BackPack
