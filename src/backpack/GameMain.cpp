/*
 * Runs the backpack scene from start-up to the change into battle. StartUp is a sequence that
 * waits for the singleton, builds the systems, connects the events, registers the level's
 * entities, applies the save and then lets the updater run. From there on the work is event
 * driven: the handlers write tiles, weapons and the parked weapon to the save, and the end of the
 * finale loads the battle scene. Level state is shared through gameStat, lasting state through the
 * save data.
 */
#include "backpack/GameMain.h"

#include "analytics/AttriboManager.h"
#include "backpack/Groups.h"
#include "backpack/Level.h"
#include "backpack/SceneAccess.h"
#include "backpack/areas/InteractiveAreaSystem.h"
#include "backpack/aura/WeaponAuraSystem.h"
#include "backpack/connect/GridConnectSystem.h"
#include "backpack/grid/GridLayout.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/placement/GridWeaponPlacementSystem.h"
#include "backpack/rules/GameRuleSystem.h"
#include "backpack/shop/WeaponShopSystem.h"
#include "backpack/tips/WeaponTipSystem.h"
#include "backpack/tutorial/TutorialControlSystem.h"
#include "backpack/unlock/GridTileUnlockSystem.h"
#include "data/master/DownloadedMasterData.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/EntityManager.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/HapticsSystem.h"
#include "framework/backpack/LifeTimeSystem.h"
#include "framework/backpack/PoolSystem.h"
#include "framework/backpack/TouchSystem.h"
#include "framework/backpack/TweenSystem.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace kro::BackPack {

using kro::Common::TutorialState;

// Copies the scene settings but not the master system or the updater, which the copy gets from its
// own OnCreate and StartUp. fadeLayer still names the source's layer until RemapReferences runs.
GameMain::GameMain(const GameMain& other)
    : ClonedComponent(other),
      fadeLayer(other.fadeLayer),
      fadePeriod(other.fadePeriod),
      battleSceneName(other.battleSceneName),
      gameStat(other.gameStat) {}

GameMain::~GameMain() = default;

// Callers must handle nullptr even after start-up, because the result depends on the downloaded
// tables as well.
MasterSystem* GameMain::GetMasterSystem() const noexcept {
    // The debug tools install their downloaded tables while they exist.
    return kro::Common::DownloadedMasterData::Current() != nullptr ? masterSystem.get() : nullptr;
}

void GameMain::OnCreate() {
    updater = &Object().AddComponent<GameMainUpdater>();
    // Held back until StartUp has finished; before that there is no master system to hand to it.
    updater->SetEnabled(false);
    if (fadeLayer != nullptr) fadeLayer->ForceOverlay();
}

void GameMain::OnStart() {
    StartSequence(StartUp());
}

// The order matters: the save and resources need the singleton, the handlers need the master
// system, and the level's spawn events need the handlers in place. The lottery reads the floor
// from the save, so it follows RestoreSave.
platform::Sequence GameMain::StartUp() {
    co_yield kro::Common::Singleton::Init();
    Tessel::Ads::AttriboManager::instance().AttriboConnect();
    SetupMasterSystem();
    SetupEvents();
    SetupLevel();
    SetupGameStat();
    RestoreSave();
    co_yield BuildWeaponLottery();
    masterSystem->OnLoaded();
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeIn(fadePeriod);
    // The pointer is set before the updater is enabled, so it does not start without its system.
    updater->masterSystem = masterSystem.get();
    updater->SetEnabled(true);
}

void GameMain::SetupMasterSystem() {
    RegisterGroups();
    // The list order is also the order in which the systems subscribe to events, so moving an
    // entry changes which handler runs first.
    std::vector<std::unique_ptr<AGameSystem>> systems;
    systems.push_back(std::make_unique<TouchSystem>());
    systems.push_back(std::make_unique<PoolSystem>());
    systems.push_back(std::make_unique<HapticsSystem>());
    systems.push_back(std::make_unique<LifeTimeSystem>());
    systems.push_back(std::make_unique<TweenSystem>());
    systems.push_back(std::make_unique<GameRuleSystem>());
    systems.push_back(std::make_unique<GridTileUnlockSystem>());
    systems.push_back(std::make_unique<GridWeaponPlacementSystem>());
    systems.push_back(std::make_unique<WeaponShopSystem>());
    systems.push_back(std::make_unique<WeaponTipSystem>());
    systems.push_back(std::make_unique<InteractiveAreaSystem>());
    systems.push_back(std::make_unique<GridConnectSystem>());
    systems.push_back(std::make_unique<WeaponAuraSystem>());
    systems.push_back(std::make_unique<TutorialControlSystem>());
    masterSystem = std::make_unique<MasterSystem>(gameStat, std::move(systems));
}

// Called after the master system is built, so these handlers run behind the systems' own.
// SaveArrangement therefore sees the grid as the systems left it when the hold ended.
void GameMain::SetupEvents() {
    GameEvent& events = masterSystem->GetGameEvent();
    events.onFinishFinaleMovement.Append([this] { LoadBattleScene(); });
    events.onUnlockGridTile.Append([this](platform::Vec3i cell) { SaveUnlockedTile(cell); });
    events.onWeaponTouchEnded.Append([this](GridWeaponComponent&) { SaveArrangement(); });
    events.onForceSellTemporaryWeapon.Append([this] { ClearTemporaryWeapon(); });
}

void GameMain::SetupLevel() {
    GameEvent& events = masterSystem->GetGameEvent();
    // The level's entities already exist in the scene, so they are announced here as if just
    // spawned; the entity manager, the first listener, takes them in.
    for (EntityComponent* holder : gameStat.level->levelEntities)
        events.onSpawnedEntity.Raise(holder->ToEntity());
    // A second pass, so all level entities are announced before the cell lookup is filled. If two
    // tiles shared a cell, the later one would replace the earlier.
    for (EntityComponent* holder : gameStat.level->levelEntities) {
        Tessel::Entity& entity = holder->ToEntity();
        if (auto* tile = entity.GetComponent<GridTileComponent>())
            gameStat.gridTilesDic[gameStat.CellOf(*tile)] = tile;
    }
    // GetFirst can find these because the first loop has already announced them. If either is
    // absent from the level, its gameStat pointer is left as it was.
    EntityManager& entities = masterSystem->GetEntityManager();
    if (Tessel::Entity* backPack = entities.GetFirst<BackPackGroup>()) {
        gameStat.currentBackPack = backPack->GetComponent<BackPackComponent>();
    }
    if (Tessel::Entity* shop = entities.GetFirst<WeaponShopGroup>()) {
        gameStat.weaponShopComponent = shop->GetComponent<WeaponShopComponent>();
    }
}

void GameMain::SetupGameStat() {
    kro::Common::SaveData& save = Save();
    if (save.tutorialState == TutorialState::Unlock) {
        for (const platform::Vec3i& cell : gameStat.tutorialGridPositions) {
            GridTileComponent* tile = gameStat.TileAt(cell);
            if (tile == nullptr) continue;
            // A saved value of true means locked. A cell with no entry or with true is asked for
            // if its tile is locked; a cell saved as false is not.
            const auto saved = save.mainGame.gridTileStatus.GetElement(cell);
            // A tutorial cell the save already has unlocked is not asked for again.
            if ((saved == nullptr || saved->value) && tile->isLock)
                gameStat.tutorialGridTiles.push_back(tile);
        }
    }
    // Upgrades are matched to their type by name. Those without a backpack effect fail the cast
    // and are passed over, and the break ends the search at the first matching name either way.
    for (const auto& element : save.permanentUpgrades.elementList) {
        if (element->value <= 0) continue;
        for (const kro::Common::PermanentUpgradeType& type : Resources().permanentUpgradeTypes()) {
            if (type.typeName != element->key) continue;
            const auto* attribute =
                dynamic_cast<const kro::Common::PermanentUpgrades::IPermanentUpgrade_ApplyBackPack*>(
                    type.attribute.Item());
            if (attribute != nullptr) attribute->ApplyPermanentUpgrade(element->value, gameStat);
            break;
        }
    }
}

void GameMain::RestoreSave() {
    kro::Common::SaveData::MainGameData& mainGame = Save().mainGame;
    EntityManager& entities = masterSystem->GetEntityManager();
    // On the first visit the level's own lock states become the saved ones, and the stock is reset
    // to one weapon. The flag is set before the write, so later visits keep the player's progress.
    if (!mainGame.backPackInitialized) {
        entities.Foreach<GridTileGroup>([this, &mainGame](GridTileGroup& group) {
            mainGame.gridTileStatus.Add(gameStat.CellOf(*group.data1), group.data1->isLock);
        });
        mainGame.stockWeaponDatas.clear();
        mainGame.stockWeaponDatas.push_back({0, 0, {1, 0, 0}});  // the starting weapon
        mainGame.backPackInitialized = true;
        WriteSave();
    }
    gameStat.currentMoney = mainGame.money;
    // The save wins over the level. A cell it does not know, for example one added to the level
    // later, keeps the level's lock state and is added; nothing is written here, so a later
    // WriteSave has to store it.
    entities.Foreach<GridTileGroup>([this, &mainGame](GridTileGroup& group) {
        const platform::Vec3i cell = gameStat.CellOf(*group.data1);
        if (const auto saved = mainGame.gridTileStatus.GetElement(cell)) {
            group.data1->isLock = saved->value;
        } else {
            mainGame.gridTileStatus.Add(cell, group.data1->isLock);
        }
    });
    // Must follow the loop above, since the extent is fitted to the lock states just restored.
    FitBackPackExtent();
}

// Fits the extent to the unlocked tiles one at a time and shifts the grid parent once at the end,
// because the offset depends on the finished extent.
void GameMain::FitBackPackExtent() {
    if (gameStat.currentBackPack == nullptr) return;
    BackPackLevel& level = gameStat.currentBackPack->level;
    masterSystem->GetEntityManager().Foreach<GridTileGroup>([this, &level](GridTileGroup& group) {
        if (!group.data1->isLock) level.FitUnlockedCell(gameStat.CellOf(*group.data1), gameStat.maxHoriLevel);
    });
    gameStat.gridParent->GetTransform().Translate(level.CentreOffset());
}

platform::Sequence GameMain::BuildWeaponLottery() {
    co_yield nullptr;
    // The qualified name is needed: inside the class the plain name means this member function,
    // which hides the free function.
    gameStat.weaponLottery = kro::BackPack::BuildWeaponLottery(
        Resources().weaponLotteryData(), Resources().itemStatuses(), Save().mainGame.currentFloor);
}

// The event handler cannot wait, so the fade and the load run as a sequence of their own.
void GameMain::LoadBattleScene() {
    StartSequence(LoadBattleSceneIE());
}

platform::Sequence GameMain::LoadBattleSceneIE() {
    // The load comes after the fade has ended; without a fade layer it happens at once.
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeOut(fadePeriod);
    platform::SceneLoader::Load(battleSceneName);
}

void GameMain::SaveUnlockedTile(const platform::Vec3i& cell) {
    auto& status = Save().mainGame.gridTileStatus;
    // Add is tried first; if it refuses, SetElement overwrites the entry. Either way the cell ends
    // up as false, unlocked.
    if (!status.Add(cell, false)) status.SetElement(cell, false);
    WriteSave();
}

// Rebuilds the saved stock from scratch, so weapons that have left the grid do not linger in it.
// An empty slot, or a weapon without a status, is saved as -1; with no slot entity the old value
// stays.
void GameMain::SaveArrangement() {
    kro::Common::SaveData::MainGameData& mainGame = Save().mainGame;
    mainGame.stockWeaponDatas.clear();
    for (const GridWeaponComponent* weapon : gameStat.stockWeapons) gameStat.AddStockWeaponData(*weapon);
    if (Tessel::Entity* slotEntity = masterSystem->GetEntityManager().GetFirst<TemporaryGroup>()) {
        const auto* slot = slotEntity->GetComponent<TemporaryComponent>();
        mainGame.temporaryWeapon =
            slot->putWeapon != nullptr && slot->putWeapon->itemStatus ? slot->putWeapon->itemStatus->ID : -1;
    }
    WriteSave();
}

// Uses the same -1 that SaveArrangement writes for an empty slot, so the weapon sold on departure
// does not return from the save.
void GameMain::ClearTemporaryWeapon() {
    Save().mainGame.temporaryWeapon = -1;
    WriteSave();
}

// Points a cloned GameMain at the cloned fade layer instead of the one it was copied from.
void GameMain::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(fadeLayer);
}

}  // namespace kro::BackPack
