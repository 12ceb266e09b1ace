/*
 * Sets up the small backpack world that the aura and connector tests run in. SetUp fills the
 * process-wide singleton and the grid, Build then creates the master system and the tiles, and
 * after that SpawnWeapon, Put and Pick imitate what a player does. These helpers change the data
 * first and raise the event last, because the systems under test react to events and read the data
 * at that moment. A derived fixture must call Build before it spawns anything or uses Events.
 */
#include "DecorationScene.h"

#include "backpack/Groups.h"
#include "backpack/aura/WeaponAuraComponent.h"
#include "backpack/connect/GridConnectComponent.h"
#include "backpack/grid/GridLayout.h"
#include "backpack/grid/GridTileComponent.h"
#include "content/backpack/BackPackKit.h"
#include "content/backpack/connect/ConnectContent.h"
#include "data/save/Singleton.h"
#include "framework/ECSDefinition.h"
#include "framework/EntityManager.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/GameFunction.h"
#include "framework/backpack/PoolSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace kro::BackPack::testing {

void DecorationScene::SetUp() {
    // The singleton outlives a test, so leftovers are dropped before it is pointed at this
    // fixture's resources.
    Common::Singleton::ResetForTesting();
    Common::Singleton::Create().resourceData = &resources;
    content::backpack::InstallConnectResources(resources);
    platform::SceneObject& gridObject = engine.Current().CreateObject("Grid");
    stat.grid = &gridObject.AddComponent<GridLayout>();
    stat.gridParent = &gridObject;
    stat.auraEffectPrefab = &content::backpack::AuraEffectTemplate();
}

void DecorationScene::TearDown() {
    // The master goes first, while the resources, stat and engine it works with still exist. The
    // reset then removes the singleton's pointer to resources, which would otherwise dangle once
    // the fixture is destroyed.
    master.reset();
    Common::Singleton::ResetForTesting();
}

void DecorationScene::Build(std::vector<std::unique_ptr<AGameSystem>> systems) {
    Tessel::ECSDefinition::Init();
    RegisterGroups();
    // SpawnWeapon asks the pool for its entities, so the pool is added here and derived fixtures
    // pass just their own systems.
    systems.insert(systems.begin(), std::make_unique<PoolSystem>());
    master = std::make_unique<MasterSystem>(stat, std::move(systems));
    for (int z = -1; z <= 1; ++z) {
        for (int x = -1; x <= 1; ++x) {
            platform::SceneObject& object = engine.Current().CreateObject("Tile", stat.gridParent);
            // World position equals cell coordinates, so tests can work out positions by hand:
            // between cells (0, 0) and (0, 1) the midpoint is z = 0.5.
            object.GetTransform().SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
            auto& holder = object.AddComponent<EntityComponent>();
            auto& tile = holder.Emplace<GridTileComponent>();
            Events().onSpawnedEntity.Raise(holder.ToEntity());
            stat.gridTilesDic[{x, 0, z}] = &tile;
        }
    }
}

GridWeaponComponent& DecorationScene::SpawnWeapon(int tier, std::vector<Shape> shapes, WeaponState state) {
    auto item = std::make_shared<Common::GunStatus>();
    item->tier = tier;
    item->gridWeaponData = std::make_shared<Common::GridWeaponData>();
    for (Shape& shape : shapes) item->gridWeaponData->gridWeaponPositions.push_back({std::move(shape)});
    // One template serves each weapon of a test, whatever its tier or shapes. That is what lets a
    // removed tier-3 weapon come back as a tier-4 one on the same entity.
    if (templates.empty()) {
        auto weaponTemplate = platform::SceneObject::CreateDetached("Weapon");
        auto& holder = weaponTemplate->AddComponent<EntityComponent>();
        holder.Emplace<GridWeaponComponent>();
        holder.Emplace<WeaponAuraComponent>().targetRenderers.push_back(&content::backpack::AddBox(
            *weaponTemplate, "Block", {0, 0.2F, 0}, {0.9F, 0.4F, 0.9F}, {1, 1, 1, 1}));
        templates.push_back(std::move(weaponTemplate));
    }
    const auto* holder = templates.front()->GetComponent<EntityComponent>();
    Tessel::Entity& entity = master->GetGameFunction().onSpawnEntityFromPool(*holder);
    auto& weapon = *entity.GetComponent<GridWeaponComponent>();
    // A pooled entity still holds the values of its last use, so these fields are all set again
    // before the spawn event announces it.
    weapon.itemStatus = item;
    weapon.putState = state;
    weapon.rotateIndex = 0;
    weapon.useTiles.clear();
    Events().onSpawnedEntity.Raise(entity);
    return weapon;
}

void DecorationScene::Put(GridWeaponComponent& weapon, const platform::Vec3i& anchor) {
    // No placement check is made: cells outside the grid are skipped and used tiles are taken
    // over, so the caller must choose a fitting anchor.
    weapon.useTiles = stat.GetGridTileAtPosition(anchor, weapon.CurrentShape());
    for (GridTileComponent* tile : weapon.useTiles) tile->isUsing = true;
    weapon.gridPosition = anchor;
    weapon.putState = WeaponState::BackPack;
    Events().onWeaponPutGridTile.Raise(weapon);
}

void DecorationScene::Pick(GridWeaponComponent& weapon) {
    // The weapon keeps its useTiles list and its state after this; the next Put replaces both.
    for (GridTileComponent* tile : weapon.useTiles) tile->isUsing = false;
    Events().onWeaponTouchBegin.Raise(weapon);
}

int DecorationScene::ConnectorCount() const {
    return master->GetEntityManager().GetEntityNumbers<GridConnectGroup>();
}

}  // namespace kro::BackPack::testing
