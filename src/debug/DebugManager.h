// DebugManager - the development build's debug tools: at game start it
// replaces the built-in master data with tables downloaded from the master
// spreadsheet, then offers the debug menu (money, gems, pause, level-up,
// floor clear, save reset) and counts kills in battle.
//
// DebugMoveActivate is the start-up hook, run once after the first scene has
// loaded (content registers it with Engine::AddAfterFirstLoadHook). Without
// the "DebugSetting" record, or with its developMode off, it returns at once
// and nothing of the debug tools exists. Otherwise it logs "DEBUGMODE START",
// holds the scene (its active top-level objects go inactive, except those of
// the main camera and the fade layer), creates the manager on an object kept
// across scene loads - an overlay canvas above everything, the overlay copied
// from debugUIPrefab - installs its downloaded tables for the resource views
// and starts the remote load: each table in turn, with its progress text,
// then "Complete!", a 0.25 s fade of the loading cover, and the held scene
// comes back (the objects that were active before). The tables that failed
// keep the built-in data (RemoteMasterDataLoader). One manager per process;
// main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/DownloadedMasterData.h"
#include "debug/DebugSetting.h"
#include "debug/RemoteMasterDataLoader.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

namespace platform {
class Canvas;
class Scene;
}  // namespace platform

namespace kro::Battle {
class GameMain;
}  // namespace kro::Battle

namespace kro::BackPack {
class GameMain;
}  // namespace kro::BackPack

namespace kro::GameDebug {

class DebugUI;

class DebugManager : public platform::ClonedComponent<DebugManager, platform::Behaviour> {
public:
    static constexpr std::string_view kLoadingTextBase = "Data Loading...\n";
    static constexpr std::string_view kDownloadingTextBase = "Data Downloading...\n";
    static constexpr int kOverlayDrawOrder = 9999;

    static inline DebugManager* instance = nullptr;

    DebugManager() = default;
    DebugManager(const DebugManager& other) : ClonedComponent(other), debugSetting(other.debugSetting) {}

    const DebugSetting* debugSetting = nullptr;
    DebugUI* debugUI = nullptr;
    kro::Battle::GameMain* battleScenesGM = nullptr;      // the current scene's, if it is a battle
    kro::BackPack::GameMain* backpackScenesGM = nullptr;  // the current scene's, if it is the backpack
    int killCount = 0;

    static void DebugMoveActivate();

    [[nodiscard]] bool isRemoteDataLoaded() const noexcept { return remoteDataLoaded; }
    // The downloaded tables (loadedStageData, loadedItemStatuses, ...); empty until loaded.
    [[nodiscard]] const kro::Common::DownloadedMasterData& LoadedTables() const noexcept { return loaded; }
    // The rows of the last successful download.
    [[nodiscard]] const Rows& rawCSVDatas() const;

protected:
    void OnFrame(float deltaTime) override;
    void OnDestroy() override;

private:
    void HoldScene(platform::Scene& scene);
    void ReleaseScene();
    void BindUI();
    void ShowProgress(std::string_view text) const;
    void OnSceneChanged();
    void SetKillCountText() const;
    platform::Sequence AllDataRemoteLoadIE();
    [[nodiscard]] platform::Sequence FadeOutLoadingIE() const;
    platform::Sequence CountKillsIE(kro::Battle::GameMain* battle);

    kro::Common::DownloadedMasterData loaded;
    std::unique_ptr<RemoteMasterDataLoader> loader;
    platform::Canvas* canvas = nullptr;
    std::vector<platform::SceneObject*> heldRoots;  // top-level objects this manager made inactive
    platform::SequenceRunner::Id killCountSequence = 0;
    bool countingKills = false;
    bool remoteDataLoaded = false;
};

}  // namespace kro::GameDebug
