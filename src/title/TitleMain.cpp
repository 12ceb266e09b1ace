/*
 * Runs the title as one sequence: StartUp waits for the process singleton, then leaves early for a
 * first or resumed run, or else builds the managers and fades in. The managers reach back through
 * titleEvent, whose hooks run their sequences here and start a new run. saveData points into the
 * singleton's save, so edits made through it are what WriteSave stores. Frame updates wait for
 * isSetup, which the early exits leave false.
 */
#include "title/TitleMain.h"

#include <malloc.h>

#include "analytics/AttriboManager.h"
#include "analytics/KVSendAnalyticsManager.h"
#include "analytics/MetrovaSdkManager.h"
#include "data/master/ResourcesData.h"
#include "data/save/DateTime.h"
#include "data/save/Singleton.h"
#include "data/upgrades/APermanentUpgradeAttribute.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "title/CurrencyUIManager.h"
#include "title/PermanentUpgradeUIManager.h"
#include "title/TitleAccess.h"
#include "title/TitleStat.h"
#include "title/TitleUIManager.h"

namespace kro::Title {
namespace {

// What a scene change leaves behind goes back to the system. One listener for
// the process: registering again on every title visit would repeat the work.
void CleanUpMemory() {
    platform::Log::Info("CleanUpMemory Start");
    malloc_trim(0);
    platform::Log::Info("CleanUpMemory Completed");
}

constexpr int kStartMoneyInTutorial = 400;
constexpr int kStartMoney = 300;

}  // namespace

// Only the values set in the scene are copied. Managers, hooks, the save pointer and isSetup start
// empty, since the managers are uniquely owned and the hooks capture the original's this.
TitleMain::TitleMain(const TitleMain& other)
    : ClonedComponent(other),
      fadeLayer(other.fadeLayer),
      fadePeriod(other.fadePeriod),
      battleSceneName(other.battleSceneName),
      backpackSceneName(other.backpackSceneName),
      nowLoadingText(other.nowLoadingText),
      titleStat(other.titleStat) {}

void TitleMain::OnCreate() {
    if (fadeLayer != nullptr) fadeLayer->ForceOverlay();
    Tessel::Ads::MetrovaSdkManager::Instance().Init();
    if (platform::Engine* engine = platform::Engine::Instance()) {
        engine->SetSceneChangedListener("CleanUpMemory", CleanUpMemory);
    }
}

void TitleMain::OnStart() {
    StartSequence(StartUp());
}

platform::Sequence TitleMain::StartUp() {
    co_yield Common::Singleton::Init();
    platform::Log::Info("TITLE INITIALIZE START");
    Tessel::Ads::AttriboManager::instance().AttriboConnect();
    saveData = &Save();
    Common::SaveData::SetupPermanentUpgradeSaveData(*saveData);

    // A zero date marks a save that was never played. The date is written before the run starts,
    // so the next start skips this branch.
    if (saveData->firstPlayDate == 0) {
        saveData->firstPlayDate = Common::DateTime::NowEncoded();
        Common::KVSendAnalyticsManager::SendAnalytics_FirstPlay();
        WriteSave();
        EntryGame();
        co_return;
    }

    titleEvent.onCoroutineActivate = [this](platform::Sequence sequence) {
        StartSequence(std::move(sequence));
    };
    titleEvent.onEntryGame = [this] { EntryGame(); };
    // The screen is still covered, so a resumed run loads without a fade-out.
    if (saveData->currentScene == battleSceneName) {
        platform::SceneLoader::Load(battleSceneName);
        co_return;
    }
    if (saveData->currentScene == backpackSceneName) {
        platform::SceneLoader::Load(backpackSceneName);
        co_return;
    }
    co_yield SetupManagers();
    // Set before the fade, so the managers already update while the screen clears.
    isSetup = true;
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeIn(fadePeriod);
}

platform::Sequence TitleMain::SetupManagers() {
    managers.push_back(std::make_unique<TitleUIManager>());
    managers.push_back(std::make_unique<CurrencyUIManager>());
    managers.push_back(std::make_unique<PermanentUpgradeUIManager>());
    // Setup reads titleStat and titleEvent, so every manager gets both before the first Setup
    // runs. updateSystems holds plain pointers into objects that managers owns.
    for (auto& manager : managers) {
        manager->titleStat = titleStat;
        manager->titleEvent = &titleEvent;
        if (auto* perFrame = dynamic_cast<Tessel::IUpdateSystem*>(manager.get()))
            updateSystems.push_back(perFrame);
    }
    for (auto& manager : managers) co_yield manager->Setup();
}

void TitleMain::OnFrame(float deltaTime) {
    if (!isSetup) return;
    for (auto it = updateSystems.rbegin(); it != updateSystems.rend(); ++it) (*it)->OnUpdate(deltaTime);
}

void TitleMain::StartNewRunData() {
    Common::SaveData& save = *saveData;
    // Only the run part is reset; upgrade levels and tutorial state carry over.
    save.mainGame = Common::SaveData::MainGameData{};
    Common::SaveData::MainGameData& run = save.mainGame;
    run.nowPlayingStageID = 0;
    run.hp = Common::ResourcesData::kPlayerHitPoints;
    run.hpMax = Common::ResourcesData::kPlayerHitPoints;
    run.money = save.tutorialState < Common::TutorialState::Finish ? kStartMoneyInTutorial : kStartMoney;
    const Common::ResourcesData* resources = ResourcesOrNull();
    // Without a first stage or its level table, expMax keeps its default from the reset above.
    if (resources != nullptr && !resources->stageDatas().empty() &&
        !resources->stageDatas()[0].playerLevelSetting.nextLevelRequire.empty()) {
        run.expMax = resources->stageDatas()[0].playerLevelSetting.nextLevelRequire[0];
    }
    save.currentScene = battleSceneName;
    run.stockWeaponDatas = {Common::StockWeaponData{0, 0, platform::Vec3i(1, 0, 0)}};
    run.backPackInitialized = true;
    if (resources == nullptr) return;
    const auto types = resources->permanentUpgradeTypes();
    // Upgrades go last, because the reset and the start values above would overwrite what they
    // change in the run. Each saved level is matched to a type by name; the first match ends the
    // search. A key with no type, or a type whose attribute has no entry effect, changes nothing.
    for (int i = 0; i < save.permanentUpgrades.Count(); ++i) {
        const auto element = save.permanentUpgrades.GetFromIndex(i);
        for (const auto& type : types) {
            if (type.typeName != element->key) continue;
            const auto* entry = dynamic_cast<const Common::PermanentUpgrades::IPermanentUpgrade_ApplyEntry*>(
                type.attribute.Item());
            if (entry != nullptr) entry->ApplyPermanentUpgrade(element->value, save);
            break;
        }
    }
}

void TitleMain::EntryGame() {
    if (saveData == nullptr) saveData = &Save();
    // The save already names the battle scene before the fade begins, so a game closed during it
    // resumes in the battle at the next start.
    StartNewRunData();
    WriteSave();
    Reload(battleSceneName);
}

void TitleMain::Reload(const std::string& sceneName) {
    StartSequence(ReloadCoroutine(sceneName));
}

// The name is taken by value because the sequence outlives the call to Reload, and a reference
// could dangle across the fade.
platform::Sequence TitleMain::ReloadCoroutine(std::string sceneName) {
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeOut(fadePeriod);
    platform::SceneLoader::Load(sceneName);
}

void TitleMain::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(fadeLayer);
    map.RemapInPlace(nowLoadingText);
    map.RemapInPlace(titleStat);
}

}  // namespace kro::Title
