// GameStat - the backpack scene's shared state, configured in the scene and
// read and written by every system of the scene.
//
// GameMain owns it; content fills the scene's fields (marked "scene"), the
// systems fill the rest at start-up. Scene objects, components and master
// records are non-owning pointers into the scene or the resources. It also
// answers the grid questions (which tiles a shape covers, whether it fits,
// which rotation would fit), prints every number text of the scene and
// applies the backpack's permanent upgrade. Cells are GridLayout cells; one
// cell is one world unit. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backpack/shop/WeaponLottery.h"
#include "data/upgrades/APermanentUpgradeAttribute.h"
#include "framework/backpack/fwd.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace platform {
class Camera;
class SceneObject;
struct Sprite;
}  // namespace platform

namespace kro::BackPack {

class BackPackComponent;
class GamePlayUI;
class GridLayout;
class GridTileComponent;
class GridWeaponComponent;
class Level;
class TutorialUI;
class WeaponShopComponent;
class WeaponTipUI;
struct WeaponShowCase;

struct CellHash {
    [[nodiscard]] std::size_t operator()(const platform::Vec3i& cell) const noexcept {
        const auto h = [](int v) { return static_cast<std::size_t>(static_cast<unsigned>(v)); };
        return h(cell.x) * 73856093U ^ h(cell.y) * 19349663U ^ h(cell.z) * 83492791U;
    }
};

using Shape = std::vector<platform::Vec2i>;
using GridTiles = std::vector<GridTileComponent*>;

class GameStat : public kro::Common::PermanentUpgrades::IPermanentUpgradeBackPackTarget {
public:
    Level* level = nullptr;            // scene
    float maxCastDistance = 100;       // length of every pick ray
    std::uint32_t moveLayerMask = 0;   // scene: what the ray after a held weapon hits
    std::uint32_t gridLayerMask = 0;   // scene: tiles, when tapping one to unlock it
    std::uint32_t beginLayerMask = 0;  // scene: weapons and the temporary slot, at a touch begin
    std::uint32_t endedLayerMask = 0;  // scene: temporary slot and sell area, at a touch end
    platform::SceneObject* maxCameraTransform = nullptr;  // scene: camera pose for the largest backpack
    platform::Vec3 touchOffset{0, 0, 0};  // reference pixels (1080 x 1920) added to the touch while holding
    bool playable = true;                 // false while a blocking animation runs
    bool finishedUnlock = false;          // the tile-unlock phase of this visit is over
    int currentMoney = 0;                 // mirrors SaveData.mainGame.money
    int freeRerollNumbers = 0;            // scene: rerolls that cost nothing, used before money
    std::vector<ItemStatusPerWeight> weaponLottery;
    std::array<platform::Vec2i, 4> searchDirection{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    platform::Camera* mainCamera = nullptr;                   // scene
    platform::SceneObject* mainCameraTransform = nullptr;     // scene
    platform::SceneObject* initialCameraTransform = nullptr;  // scene: camera pose for the smallest backpack
    float yOffsetValue = 14;                    // camera height that maps to the base hold depth
    platform::Vec3 horizontalOffset{-1, 0, 2};  // world offset of a held weapon from the touch point
    float holdMovingSpeed = 5;
    GridLayout* grid = nullptr;                   // scene
    platform::SceneObject* gridParent = nullptr;  // scene: parent of tiles, placed weapons and connectors
    std::unordered_map<platform::Vec3i, GridTileComponent*, CellHash> gridTilesDic;
    int maxHoriLevel = 4;
    float defaultXScale = 200;
    float defaultZScale = 100;
    float xExpandInterval = 20;
    float zExpandInterval = 10;
    float expandPeriod = 1;  // seconds of the backpack growth animation
    BackPackComponent* currentBackPack = nullptr;
    float tipXOffset = 100;  // reference pixels
    float tipYOffset = 100;
    float tipDelay = 1;                // seconds held before a weapon's tip shows
    float weaponPutPeriod = 0.2F;      // seconds of the move into the temporary slot
    float weaponReversePeriod = 0.2F;  // seconds of the move back to the old place or the shop
    bool isTouchingWeapon = false;
    GridWeaponComponent* touchingGridWeapon = nullptr;
    WeaponShopComponent* weaponShopComponent = nullptr;
    std::vector<GridWeaponComponent*> stockWeapons;       // on the grid, in placement order
    const EntityComponent* unlockEffectPrefab = nullptr;  // scene: entity holder templates
    const EntityComponent* moneyEffectPrefab = nullptr;
    const platform::SceneObject* auraEffectPrefab = nullptr;  // scene: the aura visual's template
    GamePlayUI* gamePlayUI = nullptr;                         // scene
    WeaponTipUI* weaponTipUI = nullptr;                       // scene
    TutorialUI* tutorialUI = nullptr;                         // scene
    std::vector<std::string> numberUnits;                     // scene: suffixes of short number texts
    std::vector<platform::Vec3i>
        tutorialGridPositions;                      // scene: cells the unlock tutorial asks for, in order
    platform::Vec3i tutorialHoldPosition{0, 0, 0};  // scene
    platform::Vec3i tutorialShopPosition{0, 0, 0};  // scene
    std::vector<std::string> tutorialShopWeaponID;  // scene: name fragments of the tutorial's offers
    GridTiles tutorialGridTiles;                    // tiles still to unlock in the unlock tutorial
    platform::Camera* gridCaptureCamera = nullptr;  // scene: renders the backpack picture
    int additionalSellingPrice = 0;                 // extra money per sale (permanent upgrade)

    // A short text for a number: divided by 1000 per unit of numberUnits (never
    // by the last), "12.3k" style with one decimal once divided, plain otherwise.
    [[nodiscard]] std::string ConvertNumberTextUnitForInt(int number);

    void AddStockWeapon(GridWeaponComponent& weapon);
    bool RemoveStockWeapon(GridWeaponComponent& weapon);
    // Appends {item ID, rotation, anchor cell} to the save's stockWeaponDatas.
    void AddStockWeaponData(const GridWeaponComponent& weapon) const;
    [[nodiscard]] WeaponShowCase* GetWeaponShowCase(const GridWeaponComponent& weapon) const;
    [[nodiscard]] const platform::Sprite* GetBuffIconToName(std::string_view name) const;
    void BrightenGridWeapon(GridWeaponComponent& weapon);
    void DarkenGridWeapon(GridWeaponComponent& weapon);

    // The tile of a cell, nullptr outside the backpack.
    [[nodiscard]] GridTileComponent* TileAt(const platform::Vec3i& cell) const;
    [[nodiscard]] platform::Vec3i CellOf(const GridTileComponent& tile) const;
    // The tiles a shape covers at an anchor, in shape order; cells outside the backpack are skipped.
    [[nodiscard]] GridTiles GetGridTileAtPosition(const platform::Vec3i& anchor, const Shape& shape) const;
    void GetGridTileAtPosition(const platform::Vec3i& anchor, const Shape& shape, GridTiles& out) const;
    // Every covered cell exists and its tile is neither locked nor in use.
    [[nodiscard]] bool CanPlaceObjectAt(const platform::Vec3i& anchor, const Shape& shape) const;
    // The first later rotation that fits at the anchor, -1 when none does or the player turned the weapon.
    [[nodiscard]] int PredictRotateWeaponIndex(const GridWeaponComponent& weapon,
                                               const platform::Vec3i& anchor) const;

    void SetAdditionalSellingPrice(int amount) override { additionalSellingPrice = amount; }

private:
    void TintGridWeapon(GridWeaponComponent& weapon, const platform::Rgba& color);

    std::string textBuilder;
    platform::PropertyBlock propertyBlock;
};

}  // namespace kro::BackPack
