/*
 * Runs one floor as a chain of sequences around the save record and gameStat. StartUp fills
 * gameStat from the run data, builds the master system and subscribes GameFailed and GameClear, so
 * the end of the floor arrives as an event and is not polled for. Both handlers write their
 * results to the save, then either a sequence loads the next scene or a result canvas waits for
 * its button, which leads to ReEntry. The handlers need saveData and masterSystem, which StartUp
 * sets.
 */
#include "battle/GameMain.h"

#include <algorithm>

#include "analytics/AttriboManager.h"
#include "analytics/KVSendAnalyticsManager.h"
#include "battle/BattleGroups.h"
#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/Groups.h"
#include "battle/StageEnvironment.h"
#include "battle/buffs/BuffRecieveSystem.h"
#include "battle/enemies/AIInputSystem.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/items/ItemDropSystem.h"
#include "battle/rendering/HumanRenderingSystem.h"
#include "battle/rewards/CurrencySystem.h"
#include "battle/rewards/ExperienceSystem.h"
#include "battle/rewards/PermanentUpgradeApplySystem.h"
#include "battle/rewards/ResultCountSystem.h"
#include "battle/systems/BarrelSystem.h"
#include "battle/systems/BodyAttackSystem.h"
#include "battle/systems/BulletSystem.h"
#include "battle/systems/CameraSystem.h"
#include "battle/systems/GameRuleSystem.h"
#include "battle/systems/GunnerSystem.h"
#include "battle/systems/HitpointSystem.h"
#include "battle/systems/MoveSystem.h"
#include "battle/systems/TopDownPlayerInputSystem.h"
#include "battle/tutorial/TutorialSystem.h"
#include "battle/ui/AResultCanvas.h"
#include "battle/ui/Canvases.h"
#include "battle/ui/EndCanvases.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveData.h"
#include "data/save/Singleton.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/HapticsSystem.h"
#include "framework/battle/LifeTimeSystem.h"
#include "framework/battle/MasterSystem.h"
#include "framework/battle/PoolSystem.h"
#include "framework/battle/TouchSystem.h"
#include "framework/battle/TweenSystem.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {
namespace {

constexpr float kFloorClearWait = 2.0F;  // seconds the floor-clear canvas stays before the backpack loads

// Splits each new system into an owning pointer in all and a plain pointer in list. Moving all
// later moves only the unique_ptrs, not the systems, so the plain pointers stay valid. The order
// of the calls is the order in both vectors.
template <class T>
T& Add(std::vector<std::unique_ptr<AGameSystem>>& all, std::vector<AGameSystem*>& list) {
    auto system = std::make_unique<T>();
    T& ref = *system;
    list.push_back(&ref);
    all.push_back(std::move(system));
    return ref;
}

}  // namespace

// Copies the scene settings and gameStat but leaves saveData, the system lists, masterSystem and
// floorEnded at their defaults, so a clone builds its own systems. A new field that must survive
// cloning has to be added to this list by hand.
GameMain::GameMain(const GameMain& other)
    : ClonedComponent(other),
      updater(other.updater),
      fadeLayer(other.fadeLayer),
      fadePeriod(other.fadePeriod),
      sceneName(other.sceneName),
      backpackSceneName(other.backpackSceneName),
      titleSceneName(other.titleSceneName),
      existEntitiesParent(other.existEntitiesParent),
      canvases(other.canvases),
      isDebug(other.isDebug),
      debugGameData(other.debugGameData),
      gameStat(other.gameStat) {}

GameMain::GameMain() = default;
// Defined here because the header only forward-declares MasterSystem, and destroying the
// unique_ptr needs the complete type.
GameMain::~GameMain() = default;

// The copy constructor takes these four pointers over unchanged, so they are passed through the
// map to refer to the clone's objects. A new scene pointer needs a line here as well as in the
// constructor.
void GameMain::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(updater);
    map.RemapInPlace(fadeLayer);
    map.RemapInPlace(existEntitiesParent);
    map.RemapInPlace(canvases);
}

void GameMain::OnCreate() {
    updater = &Object().AddComponent<Tessel::GameMainUpdater>();
    // Stays disabled until the end of StartUp, which hands it the master system before switching
    // it on.
    updater->SetEnabled(false);
    if (fadeLayer != nullptr) {
        fadeLayer->ForceOverlay();
    }
}

void GameMain::OnStart() {
    StartSequence(StartUp());
}

platform::Sequence GameMain::StartUp() {
    co_yield kro::Common::Singleton::Init();
    Tessel::Ads::AttriboManager::instance().AttriboConnect();
    kro::Common::SaveData::MainGameData& run = SaveDataOf().mainGame;
    if (isDebug) {
        // This replaces the run inside the save record itself, so the WriteSave below stores the
        // debug values too.
        run = debugGameData;
    }
    const auto stages = ResourcesDataOf().stageDatas();
    // With 3 stages, a saved ID of 5 becomes 2 and -1 becomes 0.
    run.nowPlayingStageID = std::clamp(run.nowPlayingStageID, 0, static_cast<int>(stages.size()) - 1);
    const int floorCount =
        static_cast<int>(stages[static_cast<std::size_t>(run.nowPlayingStageID)].floorDatas.size());
    // std::clamp needs an upper bound no lower than the first one, so std::max holds it at 0 for a
    // stage without floors. With 4 floors, a saved 4 becomes 3.
    run.currentFloor = std::clamp(run.currentFloor, 0, std::max(floorCount - 1, 0));
    SaveDataOf().currentScene = sceneName;
    WriteSave();
    // StageSetup reads the run through this pointer, so it has to be set before that sequence
    // starts.
    saveData = &SaveDataOf();
    // The floor starts from the run's level and experience (the experience counter keeps them up to date).
    gameStat.currentLevel = run.level;
    gameStat.exp.currentAmount = run.exp;
    gameStat.exp.maxGet = run.expMax;

    co_yield StageSetup();

    RegisterBattleGroups();
    BuildSystems();
    GameEvent& events = masterSystem->GetGameEvent();
    events.onGameFailed.Append([this] { GameFailed(); });
    events.onGameCleared.Append([this] { GameClear(); });
    // Needs the event bundle made by BuildSystems, and must follow StageSetup so that the floor's
    // own entities are already under existEntitiesParent.
    AnnouncePlacedEntities();
    masterSystem->LoadDataToSystem();
    co_yield platform::Wait::NextFrame();
    masterSystem->InitializeAllSystem();
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeIn(fadePeriod);
    updater->masterSystem = masterSystem.get();
    updater->SetEnabled(true);
}

// A floor without an environment ends the setup at once. An environment without a StageEnvironment
// is still spawned, but gameStat gets a null pointer and its entities are not adopted.
platform::Sequence GameMain::StageSetup() {
    const kro::Common::SaveData::MainGameData& run = saveData->mainGame;
    const kro::Common::StageData& stage =
        ResourcesDataOf().stageDatas()[static_cast<std::size_t>(run.nowPlayingStageID)];
    const kro::Common::FloorData& floor = stage.floorDatas[static_cast<std::size_t>(run.currentFloor)];
    if (floor.stageEnvironment == nullptr) {
        co_return;
    }
    platform::SceneObject& environment =
        GameFunction::DefaultSpawnGameObject(*floor.stageEnvironment, nullptr);
    auto* stageEnvironment = environment.GetComponent<StageEnvironment>();
    gameStat.stageEnvironment = stageEnvironment;
    if (stageEnvironment == nullptr) {
        co_return;
    }
    if (stageEnvironment->environmentRoot != nullptr) {
        stageEnvironment->environmentRoot->localRotation =
            platform::EulerDegrees(0.0F, floor.environmentRotateAmount, 0.0F);
    }
    // Must come after the rotation: the entities keep their place when they change parent, so
    // turning the floor later would leave them behind.
    AdoptEnvironmentEntities(environment);
    stageEnvironment->ClearNavigation();
    co_yield platform::Wait::NextFrame();
    stageEnvironment->BuildNavigation();
    co_yield platform::Wait::NextFrame();
}

void GameMain::AdoptEnvironmentEntities(platform::SceneObject& environment) const {
    // The floor's own entities (its barrels) join the entities placed in the scene, so that
    // start-up announces them with the rest; they keep their place on the turned floor.
    if (existEntitiesParent == nullptr) {
        return;
    }
    // Each holder becomes a direct child of existEntitiesParent, however deep it sat, because
    // AnnouncePlacedEntities looks at direct children only.
    for (EntityComponent* holder : environment.GetComponentsInChildren<EntityComponent>(true)) {
        holder->Object().SetParent(existEntitiesParent, true);
    }
}

// The choice of list decides what happens at the end of the floor: GameClear and GameFailed remove
// mainGameSystems from the update, while effectSystems go on running, so tweens and the camera
// still work behind the end canvas.
void GameMain::BuildSystems() {
    std::vector<std::unique_ptr<AGameSystem>> all;
    effectSystems.clear();
    mainGameSystems.clear();
    Add<TweenSystem>(all, effectSystems);
    Add<CameraSystem>(all, effectSystems);
    Add<LifeTimeSystem>(all, effectSystems);
    Add<HumanRenderingSystem>(all, effectSystems);
    Add<MoveSystem>(all, effectSystems);
    Add<TouchSystem>(all, mainGameSystems);
    Add<PoolSystem>(all, mainGameSystems);
    Add<HapticsSystem>(all, mainGameSystems);
    Add<TopDownPlayerInputSystem>(all, mainGameSystems);
    Add<GameRuleSystem>(all, mainGameSystems);
    Add<AIInputSystem>(all, mainGameSystems);
    Add<GunnerSystem>(all, mainGameSystems);
    Add<EnemySpawnSystem>(all, mainGameSystems);
    Add<BodyAttackSystem>(all, mainGameSystems);
    Add<BulletSystem>(all, mainGameSystems);
    Add<HitpointSystem>(all, mainGameSystems);
    Add<ExperienceSystem>(all, mainGameSystems);
    Add<BarrelSystem>(all, mainGameSystems);
    Add<ItemDropSystem>(all, mainGameSystems);
    Add<CurrencySystem>(all, mainGameSystems);
    Add<BuffRecieveSystem>(all, mainGameSystems);
    Add<PermanentUpgradeApplySystem>(all, mainGameSystems);
    Add<ResultCountSystem>(all, mainGameSystems);
    Add<TutorialSystem>(all, mainGameSystems);
    // Ownership passes to the master system, so the pointers in both lists are good only while it
    // lives. The canvases pointer must be set by now.
    masterSystem = std::make_unique<MasterSystem>(gameStat, *canvases, std::move(all));
}

void GameMain::AnnouncePlacedEntities() {
    if (existEntitiesParent == nullptr) {
        return;
    }
    GameEvent& events = masterSystem->GetGameEvent();
    // Copied first: a spawn listener may add objects under the same parent.
    std::vector<EntityComponent*> holders;
    for (const auto& child : existEntitiesParent->Children()) {
        if (auto* holder = child->GetComponent<EntityComponent>()) {
            holders.push_back(holder);
        }
    }
    for (EntityComponent* holder : holders) {
        events.onSpawnedEntity.Raise(holder->ToEntity());
    }
}

MasterSystem* GameMain::GetMasterSystem() const {
    // An empty std::function throws when called, so it is tested before the call.
    return debugManagerExists && debugManagerExists() ? masterSystem.get() : nullptr;
}

// An entry in the floor's currencies wins even when its amount is 0. With 30 saved, an entry of 12
// gives 12, and no entry gives 30.
int GameMain::RunAmount(const kro::Common::CurrencyType* type, int saved) const {
    const auto element = gameStat.currencies.GetElement(type);
    return element ? element->value.currentAmount : saved;
}

// Adds a default record the first time a stage ends, then returns a reference that the callers
// increment in place. It needs gameStat.stageData, which StartUp does not set itself.
kro::Common::SaveData::StageCountInfo& GameMain::StageCountRecord() const {
    const std::string& stageName = gameStat.stageData->name;
    if (!saveData->stageCountInfos.GetElement(stageName)) {
        saveData->stageCountInfos.Add(stageName, {});
    }
    return saveData->stageCountInfos.GetElement(stageName)->value;
}

void GameMain::AddLastingGems(int gems) const {
    saveData->gem += gems;
    // The flag is only ever switched on here; a total of 0 leaves it as it was.
    if (saveData->gem >= 1) {
        saveData->hadGotGem = true;
    }
}

void GameMain::SaveStatus() {
    const BattleResources& resources = Resources();
    kro::Common::SaveData::MainGameData& run = saveData->mainGame;
    run.money = RunAmount(resources.currencyType_Money, run.money);
    run.gem = RunAmount(resources.currencyTYpe_Gem, run.gem);
    run.exp = gameStat.exp.currentAmount;
    run.expMax = gameStat.exp.maxGet;
    run.level = gameStat.currentLevel;
    // The other run fields are overwritten, but this one accumulates, so a second call on the same
    // floor would count its blocks twice.
    run.openableBlockCount += gameStat.openableBlockAddAmount;
    // data6 is the player's HitpointComponent. Without it the hit points already in the run data
    // are kept.
    if (gameStat.playerGroup != nullptr && gameStat.playerGroup->data6 != nullptr) {
        run.hp = gameStat.playerGroup->data6->currentHP;
        run.hpMax = gameStat.playerGroup->data6->maxHP;
    }
    WriteSave();
}

void GameMain::GameClear() {
    // GameFailed shares this flag, so the first result stands and a death after the clear changes
    // nothing.
    if (floorEnded) {
        return;
    }
    floorEnded = true;
    masterSystem->RemoveSystem(mainGameSystems);
    kro::Common::SaveData::StageCountInfo& record = StageCountRecord();
    kro::Common::SaveData::MainGameData& run = saveData->mainGame;
    const int remainHP = gameStat.playerGroup != nullptr && gameStat.playerGroup->data6 != nullptr
                             ? gameStat.playerGroup->data6->currentHP
                             : 0;
    // Sent before the floor number and clearCount go up, so it reports the floor just cleared and
    // the counts without this clear.
    kro::Common::KVSendAnalyticsManager::SendAnalytics_FloorFirstClear(
        gameStat.stageData->name, run.currentFloor, record.clearCount, record.defeatCount,
        static_cast<int>(saveData->wholePlayTime()), remainHP);
    run.currentFloor += 1;
    // currentFloor counts from 0. In a stage of 3 floors, clearing floor 1 gives 2 and leads to
    // the backpack; clearing floor 2 gives 3 and ends the stage.
    if (run.currentFloor < static_cast<int>(gameStat.stageData->floorDatas.size())) {
        saveData->currentScene = backpackSceneName;
        SaveStatus();
        StartSequence(FloorClearIE());
        return;
    }
    if (canvases->clearCanvas != nullptr) {
        ShowResultCanvas(*canvases->clearCanvas);
    }
    saveData->currentScene = titleSceneName;
    // Finishing the stage pays the run's gems twice over: 15 gems add 30 here, against 15 in
    // GameFailed.
    AddLastingGems(RunAmount(Resources().currencyTYpe_Gem, run.gem) * 2);
    ++record.clearCount;
    WriteSave();
}

// Neither advances the floor nor calls SaveStatus, so the run data keeps the values it had before;
// only the lasting gems, the defeat count and the scene change.
void GameMain::GameFailed() {
    if (floorEnded) {
        return;
    }
    floorEnded = true;
    masterSystem->RemoveSystem(mainGameSystems);
    kro::Common::SaveData::StageCountInfo& record = StageCountRecord();
    if (canvases->failedCanvas != nullptr) {
        ShowResultCanvas(*canvases->failedCanvas);
    }
    saveData->currentScene = titleSceneName;
    AddLastingGems(RunAmount(Resources().currencyTYpe_Gem, saveData->mainGame.gem));
    ++record.defeatCount;
    WriteSave();
}

// Plays the same exit as a clear but saves nothing, removes no systems and leaves floorEnded
// alone.
void GameMain::MoveBackPackScene() {
    StartSequence(FloorClearIE());
}

platform::Sequence GameMain::FloorClearIE() {
    if (canvases->floorClearCanvas != nullptr) {
        ShowEndCanvas(canvases->floorClearCanvas->Object());
    }
    co_yield platform::Wait::Seconds(kFloorClearWait);
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeOut(fadePeriod);
    platform::SceneLoader::Load(backpackSceneName);
}

void GameMain::ShowResultCanvas(AResultCanvas& canvas) {
    canvas.Setup(masterSystem->GetSystemBaseItems());
    canvas.OnRestartButtonPushed = [this] { ReEntry(); };
    // The sequence runs on this behaviour rather than on the canvas, which ShowEndCanvas activates
    // only afterwards.
    StartSequence(canvas.CanvasActivateAnimationIE(masterSystem->GetSystemBaseItems()));
    ShowEndCanvas(canvas.Object());
}

void GameMain::ShowEndCanvas(platform::SceneObject& canvas) const {
    canvas.SetActive(true);
    if (canvases->windowEffectCanvas != nullptr) {
        canvases->windowEffectCanvas->Object().SetActive(true);
    }
    for (platform::SceneObject* inPlay : canvases->gameCanvasList) {
        if (inPlay != nullptr) {
            inPlay->SetActive(false);
        }
    }
}

void GameMain::ReEntry() {
    StartSequence(ReEntryIE());
}

platform::Sequence GameMain::ReEntryIE() const {
    // Replaces the title scene recorded by the end handlers, and is saved before the fade so that
    // it is stored by the time the scene changes.
    saveData->currentScene.clear();
    WriteSave();
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeOut(fadePeriod);
    platform::SceneLoader::Load(titleSceneName);
}

}  // namespace kro::Battle
