// GameMain (battle) - the battle scene's entry behaviour: plays one floor of
// the current stage and leaves the scene when the floor is over.
//
// Start-up (a sequence before the first frame): wait for the process
// start-up, connect attribution, take the run data (the debug run when
// isDebug), clamp the floor, record "BattleScene" as the scene to resume and
// save, set the floor's environment up and build its navigation mesh, build
// the systems (effect systems first, then the main ones) and the master
// system, announce the entities placed in the scene, let the systems load,
// fade in, and only then start the per-frame driver.
//
// End of the floor, once: a clear (time-out) or a failure (player death)
// removes the main systems from the update (they still hear events) and
// writes the save: after a clear with floors left the run data and
// "BackPackScene", then after 2 s the backpack scene; after the stage's last
// floor or a failure the lasting gems, the stage counts and "TitleScene",
// and the result screen whose restart returns to the title.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameStat.h"
#include "data/save/SaveData.h"
#include "framework/startup/FadeLayer.h"
#include "framework/startup/GameMainUpdater.h"
#include "platform/core/Behaviour.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Battle {

class AGameSystem;
class AResultCanvas;
class Canvases;
class MasterSystem;

class GameMain : public platform::ClonedComponent<GameMain, platform::Behaviour> {
public:
    // Whether the development menu's manager exists; the debug tools install it.
    static inline std::function<bool()> debugManagerExists;

    GameMain();
    GameMain(const GameMain& other);
    GameMain& operator=(const GameMain&) = delete;
    ~GameMain() override;

    Tessel::GameMainUpdater* updater = nullptr;
    Tessel::FadeLayer* fadeLayer = nullptr;
    float fadePeriod = 0.3F;
    std::string sceneName = "BattleScene";
    std::string backpackSceneName = "BackPackScene";
    std::string titleSceneName = "TitleScene";
    platform::SceneObject* existEntitiesParent = nullptr;
    Canvases* canvases = nullptr;
    bool isDebug = false;
    kro::Common::SaveData::MainGameData debugGameData;
    GameStat gameStat;
    kro::Common::SaveData* saveData = nullptr;
    std::vector<AGameSystem*> effectSystems;
    std::vector<AGameSystem*> mainGameSystems;

    void GameClear();
    void GameFailed();
    void MoveBackPackScene();
    void ReEntry();
    // The master system while the development menu's manager exists, otherwise nullptr.
    [[nodiscard]] MasterSystem* GetMasterSystem() const;
    // Whether the floor has ended (cleared or failed).
    [[nodiscard]] bool FloorEnded() const noexcept { return floorEnded; }

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    platform::Sequence StartUp();
    platform::Sequence StageSetup();
    void AdoptEnvironmentEntities(platform::SceneObject& environment) const;
    void BuildSystems();
    void AnnouncePlacedEntities();
    // The amount of a run currency this floor, or the run data's when the floor keeps none of that kind.
    [[nodiscard]] int RunAmount(const kro::Common::CurrencyType* type, int saved) const;
    [[nodiscard]] kro::Common::SaveData::StageCountInfo& StageCountRecord() const;
    void SaveStatus();
    void AddLastingGems(int gems) const;
    platform::Sequence FloorClearIE();
    void ShowResultCanvas(AResultCanvas& canvas);
    void ShowEndCanvas(platform::SceneObject& canvas) const;
    [[nodiscard]] platform::Sequence ReEntryIE() const;

    std::unique_ptr<MasterSystem> masterSystem;
    bool floorEnded = false;
};

}  // namespace kro::Battle
