/*
 * Starts a scene in fixed steps: process start-up, master system, fade-in, then updates. The
 * updater stays disabled until the last step, so it does not run before it has a master system.
 * Reload fades out and then loads sceneName.
 */
#include "data/startup/GameMain.h"

#include "data/save/Singleton.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"

namespace Tessel {

// masterSystem is not copied, so a clone has none until its own SetupMasterSystem. The copied
// pointers still refer to the original's objects until RemapReferences.
GameMain::GameMain(const GameMain& other)
    : ClonedComponent(other),
      updater(other.updater),
      fadeLayer(other.fadeLayer),
      fadePeriod(other.fadePeriod),
      sceneName(other.sceneName),
      gameStat(other.gameStat) {}

void GameMain::OnCreate() {
    updater = &Object().AddComponent<GameMainUpdater>();
    updater->SetEnabled(false);
    if (fadeLayer != nullptr) fadeLayer->ForceOverlay();
}

void GameMain::OnStart() {
    StartSequence(StartUp());
}

platform::Sequence GameMain::StartUp() {
    co_yield kro::Common::Singleton::Init();
    SetupMasterSystem();
    OnLoaded();
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeIn(fadePeriod);
    FinishedLoading();
}

void GameMain::SetupMasterSystem() {
    // Static so that it outlives this call, whatever the master system keeps of it.
    static GameStat emptyStat;
    masterSystem = std::make_unique<MasterSystem>(gameStat != nullptr ? *gameStat : emptyStat,
                                                  std::vector<std::unique_ptr<AGameSystem>>{});
}

void GameMain::OnLoaded() {
    if (masterSystem) masterSystem->OnLoaded();
}

void GameMain::FinishedLoading() {
    // The updater gets a plain pointer while GameMain keeps ownership; it is set before the
    // updater is enabled.
    updater->masterSystem = masterSystem.get();
    updater->SetEnabled(true);
}

void GameMain::Reload() {
    StartSequence(ReloadCoroutine());
}

platform::Sequence GameMain::ReloadCoroutine() {
    if (fadeLayer != nullptr) co_yield fadeLayer->FadeOut(fadePeriod);
    platform::SceneLoader::Load(sceneName);
}

void GameMain::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(updater);
    map.RemapInPlace(fadeLayer);
}

}  // namespace Tessel
