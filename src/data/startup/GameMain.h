// GameMain (Tessel) - the entry behaviour pattern every scene follows.
//
// On creation it adds a disabled per-frame driver to its own object and
// covers the screen. Before the first frame it runs its start-up sequence:
// wait for the process start-up (Singleton::Init), build the master system
// (SetupMasterSystem, empty for the template), fade in, and only then enable
// the driver, so the first OnUpdate comes in the frame after the fade ended.
// Reload fades out and loads sceneName. The backpack and battle scenes have
// their own copies with their own steps between start-up and master system.
// It sits in the data layer because it waits for the singleton of this layer.
#pragma once

#include <memory>
#include <string>

#include "framework/GameStat.h"
#include "framework/MasterSystem.h"
#include "framework/startup/FadeLayer.h"
#include "framework/startup/GameMainUpdater.h"
#include "platform/core/Behaviour.h"

namespace Tessel {

class GameMain : public platform::ClonedComponent<GameMain, platform::Behaviour> {
public:
    GameMain() = default;
    GameMain(const GameMain& other);

    GameMainUpdater* updater = nullptr;
    FadeLayer* fadeLayer = nullptr;
    float fadePeriod = 0.3F;
    std::string sceneName = "GameScene";
    GameStat* gameStat = nullptr;

    void Reload();
    virtual void OnGameCleared() {}
    virtual void OnGameOvered() {}

    [[nodiscard]] MasterSystem* GetMasterSystem() const noexcept { return masterSystem.get(); }
    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void SetupMasterSystem();
    virtual void SetupEvents() {}
    virtual void OnLoaded();

private:
    platform::Sequence StartUp();
    platform::Sequence ReloadCoroutine();
    void FinishedLoading();

    std::unique_ptr<MasterSystem> masterSystem;
};

}  // namespace Tessel
