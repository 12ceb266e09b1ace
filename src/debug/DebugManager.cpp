/*
 * Runs the developer overlay: it downloads the master data at start, holds the current scene back
 * meanwhile, and offers buttons and fields that act on the running game. DebugMoveActivate creates
 * the single manager, wires the overlay and starts the load sequence, which releases the scene at
 * its end. After that, scene changes drive it: OnSceneChanged looks up the battle or backpack of
 * the new scene and restarts the kill counter. The static `instance` tells the callbacks whether
 * the manager still exists.
 */
#include "debug/DebugManager.h"

#include <array>

#include "backpack/GameMain.h"
#include "battle/GameMain.h"
#include "data/save/Singleton.h"
#include "debug/DebugMenuActions.h"
#include "debug/DebugTextField.h"
#include "debug/DebugUI.h"
#include "framework/battle/MasterSystem.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"

namespace kro::GameDebug {
namespace {

// The factor 4 in FadeOutLoadingIE is the inverse of this time, so the two must change together.
constexpr float kLoadingFadeSeconds = 0.25F;
constexpr const char* kSceneChangedKey = "DebugManager";

platform::SceneObject& TopLevelOf(platform::SceneObject& object) {
    platform::SceneObject* node = &object;
    while (node->Parent() != nullptr) node = node->Parent();
    return *node;
}

// Searches the roots in order and returns the first match, or null when the scene has none.
template <class T>
T* FindInScene(const platform::Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

}  // namespace

// Does nothing without an engine, when a manager already exists, or unless the setting resource is
// present with developMode on.
void DebugManager::DebugMoveActivate() {
    platform::Engine* engine = platform::Engine::Instance();
    if (engine == nullptr || instance != nullptr) return;
    const auto* setting = platform::ResourceRegistry::Load<DebugSetting>(DebugSetting::ResourceName);
    if (setting == nullptr || !setting->developMode) return;
    platform::Log::Info("DEBUGMODE START");

    // Created in the persistent scene, because the manager has to carry on across scene changes.
    platform::SceneObject& object = engine->Persistent().CreateObject("DebugManager");
    auto& overlay = object.AddComponent<platform::Canvas>();
    overlay.drawOrder = kOverlayDrawOrder;
    overlay.scalesWithScreen = true;
    overlay.referenceSize = {1080, 1920};
    auto& manager = object.AddComponent<DebugManager>();
    manager.debugSetting = setting;
    manager.canvas = &overlay;
    instance = &manager;
    // Publishes the address of the manager's own data, which OnDestroy has to withdraw again.
    kro::Common::DownloadedMasterData::SetCurrent(&manager.loaded);
    // Reads `instance` at the time of the call, so the answer turns false once the manager is
    // destroyed.
    kro::Battle::GameMain::debugManagerExists = [] { return instance != nullptr; };

    if (setting->debugUIPrefab != nullptr) {
        manager.debugUI = platform::Instantiate(*setting->debugUIPrefab, &object).GetComponent<DebugUI>();
    }
    if (manager.debugUI == nullptr) platform::Log::Error("DebugManager: the overlay template has no DebugUI");
    manager.BindUI();
    // Goes through `instance` rather than capturing the manager, so a call after its destruction
    // does nothing.
    engine->SetSceneChangedListener(kSceneChangedKey, [] {
        if (instance != nullptr) instance->OnSceneChanged();
    });
    // Must run before HoldScene: it clears heldRoots, and in the other order the held objects
    // would never be switched on again.
    manager.OnSceneChanged();
    manager.HoldScene(engine->Current());
    manager.StartSequence(manager.AllDataRemoteLoadIE());
}

// Returns a reference, so a static empty table stands in until the load sequence has created the
// loader.
const Rows& DebugManager::rawCSVDatas() const {
    static const Rows none;
    return loader ? loader->RawCSVDatas() : none;
}

void DebugManager::HoldScene(platform::Scene& scene) {
    // Found while the scene is still active: the main camera is only listed while it is.
    platform::Camera* camera = platform::Camera::Main();
    auto* fade = FindInScene<Tessel::FadeLayer>(scene);
    for (const auto& root : scene.Roots()) {
        // Roots that are already inactive are not recorded; otherwise ReleaseScene would switch on
        // objects that the scene keeps off.
        if (!root->ActiveSelf()) continue;
        heldRoots.push_back(root.get());
        root->SetActive(false);
    }
    // The scene keeps its picture and its cover while the data loads.
    if (camera != nullptr && camera->ObjectOrNull() != nullptr) TopLevelOf(camera->Object()).SetActive(true);
    if (fade != nullptr) TopLevelOf(fade->Object()).SetActive(true);
}

// Switches the held roots on in their recorded order. The camera's and cover's roots may be active
// already. The list is then emptied, so a second call does nothing.
void DebugManager::ReleaseScene() {
    for (platform::SceneObject* root : heldRoots) root->SetActive(true);
    heldRoots.clear();
}

// Each control is optional in the overlay template. The listeners read battleScenesGM and
// backpackScenesGM when they fire, so they follow scene changes without being bound again.
void DebugManager::BindUI() {
    if (debugUI == nullptr) return;
    DebugUI& ui = *debugUI;
    if (ui.debugMenuActivateButton != nullptr) {
        ui.debugMenuActivateButton->onClick.AddListener([this] {
            if (debugUI->debugMenuRoot != nullptr) {
                debugUI->debugMenuRoot->SetActive(!debugUI->debugMenuRoot->ActiveSelf());
            }
        });
    }
    if (ui.stopGameButton != nullptr) ui.stopGameButton->onClick.AddListener(&DebugMenuActions::TogglePause);
    if (ui.moneyChangeField != nullptr) {
        ui.moneyChangeField->onValueChanged.AddListener([this](const std::string& text) {
            DebugMenuActions::SetMoney(text, battleScenesGM, backpackScenesGM);
        });
    }
    if (ui.gemChangeField != nullptr)
        ui.gemChangeField->onValueChanged.AddListener(&DebugMenuActions::SetGem);
    if (ui.forceLevelUpButton != nullptr) {
        ui.forceLevelUpButton->onClick.AddListener(
            [this] { DebugMenuActions::ForceLevelUp(battleScenesGM); });
    }
    if (ui.forceClearButton != nullptr) {
        ui.forceClearButton->onClick.AddListener([this] { DebugMenuActions::ForceClear(battleScenesGM); });
    }
    if (ui.resetSaveDataButton != nullptr) {
        ui.resetSaveDataButton->onClick.AddListener(&DebugMenuActions::ResetSaveData);
    }
}

void DebugManager::ShowProgress(std::string_view text) const {
    if (debugUI != nullptr && debugUI->debugLoadProceedText != nullptr)
        debugUI->debugLoadProceedText->text = text;
}

// Runs as a sequence on the frame loop: process start-up, downloads, one load step per table,
// fade, and last the release of the scene, so that the game does not run on before its data is in
// place.
platform::Sequence DebugManager::AllDataRemoteLoadIE() {
    ShowProgress("Singleton Loading...");
    co_yield platform::Wait::NextFrame();  // each step's text shows for at least one frame
    co_yield kro::Common::Singleton::Init();
    loader = std::make_unique<RemoteMasterDataLoader>(*debugSetting, loaded);
    // The sheets download side by side off the main thread; the screen keeps counting them.
    loader->StartDownloads();
    // With no download started, both counts are 0 and the loop is skipped.
    while (loader->DownloadsFinished() < loader->DownloadsStarted()) {
        ShowProgress(std::string(kDownloadingTextBase) + std::to_string(loader->DownloadsFinished()) + "/" +
                     std::to_string(loader->DownloadsStarted()));
        co_yield platform::Wait::NextFrame();
    }
    struct Step {
        const char* table;
        void (RemoteMasterDataLoader::*load)();
    };
    // Pairs the name shown on screen with the loader method to call; the array order is the load
    // order.
    static constexpr std::array<Step, 7> kSteps{{
        {"StageData", &RemoteMasterDataLoader::LoadStageData},
        {"ItemStatuses", &RemoteMasterDataLoader::LoadItemStatuses},
        {"EnemyStatuses", &RemoteMasterDataLoader::LoadEnemyStatuses},
        {"EnemyTiers", &RemoteMasterDataLoader::LoadEnemyTiers},
        {"WeaponLottery", &RemoteMasterDataLoader::LoadWeaponLottery},
        {"RerollPrice", &RemoteMasterDataLoader::LoadRerollPrice},
        {"PermanentUpgrade", &RemoteMasterDataLoader::LoadPermanentUpgrade},
    }};
    for (const Step& step : kSteps) {
        ShowProgress(std::string(kLoadingTextBase) + step.table);
        // Waits a frame between text and load, since the load step blocks this thread and the text
        // would otherwise appear too late.
        co_yield platform::Wait::NextFrame();
        ((*loader).*step.load)();
    }
    ShowProgress("Complete!");
    co_yield FadeOutLoadingIE();
    remoteDataLoaded = true;
    if (debugUI != nullptr && debugUI->debugLoadImageRoot != nullptr) {
        debugUI->debugLoadImageRoot->Object().SetActive(false);
    }
    // Empty when the scene changed during the load, in which case there is nothing to release.
    ReleaseScene();
}

platform::Sequence DebugManager::FadeOutLoadingIE() const {
    platform::CanvasGroup* group = debugUI != nullptr ? debugUI->debugLoadImageRoot : nullptr;
    float t = 0;
    // The time passes even without a group, so the sequence takes equally long with an incomplete
    // overlay.
    while (t < kLoadingFadeSeconds) {
        t += platform::FrameClock::DeltaTime();
        // At t = 0.1 the alpha is 0.6, and at 0.25 it reaches 0. The last frame usually
        // overshoots, so the result is kept from going negative.
        if (group != nullptr) group->alpha = std::max(0.0F, 1.0F - 4.0F * t);
        co_yield platform::Wait::NextFrame();
    }
}

// Both pointers are looked up afresh and become null when the scene has no such object, so they
// never keep pointing into the previous scene.
void DebugManager::OnSceneChanged() {
    // A scene loaded while the data loads (the save was reset) replaced the held one, which is gone.
    heldRoots.clear();
    platform::Scene* scene = platform::Engine::CurrentScene();
    battleScenesGM = scene != nullptr ? FindInScene<kro::Battle::GameMain>(*scene) : nullptr;
    backpackScenesGM = scene != nullptr ? FindInScene<kro::BackPack::GameMain>(*scene) : nullptr;
    // 0 means that no sequence is running. The old one must stop here because it holds a pointer
    // to the previous battle.
    if (killCountSequence != 0) StopSequence(killCountSequence);
    killCountSequence = 0;
    countingKills = false;
    if (debugUI != nullptr && debugUI->killCountRoot != nullptr) debugUI->killCountRoot->SetActive(false);
    if (battleScenesGM != nullptr) killCountSequence = StartSequence(CountKillsIE(battleScenesGM));
}

void DebugManager::SetKillCountText() const {
    if (debugUI != nullptr && debugUI->killCountText != nullptr)
        debugUI->killCountText->text = std::to_string(killCount);
}

// Waits until the battle has built its master system, then resets the count and subscribes to its
// events. The sequence ends there, and the listeners do the counting from then on.
platform::Sequence DebugManager::CountKillsIE(kro::Battle::GameMain* battle) {
    // Stopped on every scene change, so the battle outlives each resume of this sequence.
    co_yield platform::Wait::Until([battle] { return battle->GetMasterSystem() != nullptr; });
    kro::Battle::GameEvent& events = battle->GetMasterSystem()->GetGameEvent();
    if (debugUI != nullptr && debugUI->killCountRoot != nullptr) debugUI->killCountRoot->SetActive(true);
    killCount = 0;
    SetKillCountText();
    countingKills = true;
    events.onDead.Append([this](kro::Battle::HitpointComponent&) {
        // The flag mutes the listener without removing it: deaths after the game is cleared or
        // after a scene change are not counted.
        if (!countingKills) return;
        ++killCount;
        SetKillCountText();
    });
    events.onGameCleared.Append([this] { countingKills = false; });
}

void DebugManager::OnFrame(float /*deltaTime*/) {
    // Scale so that the whole reference layout fits the screen: match whichever side is the tighter fit.
    if (canvas == nullptr) return;
    // With the 1080 x 1920 reference (0.5625), a 1536 x 2048 screen has 0.75 and is matched by
    // height, while 1080 x 2400 has 0.45 and is matched by width. The lower bound of 1 avoids a
    // division by zero.
    const float screenAspect = static_cast<float>(platform::Screen::Width()) /
                               static_cast<float>(std::max(1, platform::Screen::Height()));
    const float referenceAspect = canvas->referenceSize.x / canvas->referenceSize.y;
    canvas->heightMatch = screenAspect > referenceAspect ? 1.0F : 0.0F;
}

// A manager that is not the registered one leaves the shared state alone.
void DebugManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // `loaded` goes away with this object, so the global pointer is reset, but not if it has since
    // been pointed at other data.
    if (kro::Common::DownloadedMasterData::Current() == &loaded)
        kro::Common::DownloadedMasterData::SetCurrent(nullptr);
}

}  // namespace kro::GameDebug
