// GameMain (backpack) - the entry behaviour of "BackPackScene".
//
// On creation it adds the backpack's disabled per-frame driver to its object
// and covers the screen. Before the first frame it runs the start-up: wait
// for the process start-up, connect the attribution service, build the
// master system with the scene's systems in their fixed order, subscribe its
// own save handlers, announce the level's entities, set up GameStat (the
// unlock tutorial's tiles, the backpack's permanent upgrade), restore the
// save, build the floor's weapon lottery, let every system load, fade in,
// and only then enable the driver. It saves every unlocked tile and every
// end of a weapon hold at once, and leaves for the battle scene when the
// departure's finale ends. Owns GameStat and the master system; the scene
// builder fills the fields.
#pragma once

#include <memory>
#include <string>

#include "backpack/GameStat.h"
#include "framework/backpack/MasterSystem.h"
#include "framework/startup/FadeLayer.h"
#include "framework/startup/GameMainUpdater.h"
#include "platform/core/Behaviour.h"

namespace kro::BackPack {

using GameMainUpdater = Tessel::GameMainUpdaterOf<MasterSystem>;

class GameMain : public platform::ClonedComponent<GameMain, platform::Behaviour> {
public:
    GameMain() = default;
    GameMain(const GameMain& other);
    ~GameMain() override;

    Tessel::FadeLayer* fadeLayer = nullptr;
    float fadePeriod = 0.3F;
    std::string battleSceneName = "BattleScene";
    GameStat gameStat;

    // The master system, only while the debug tools are present (nullptr otherwise).
    [[nodiscard]] MasterSystem* GetMasterSystem() const noexcept;
    void LoadBattleScene();

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    platform::Sequence StartUp();
    void SetupMasterSystem();
    void SetupEvents();
    void SetupLevel();
    void SetupGameStat();
    void RestoreSave();
    void FitBackPackExtent();
    platform::Sequence BuildWeaponLottery();
    platform::Sequence LoadBattleSceneIE();
    void SaveUnlockedTile(const platform::Vec3i& cell);
    void SaveArrangement();
    void ClearTemporaryWeapon();

    std::unique_ptr<MasterSystem> masterSystem;
    GameMainUpdater* updater = nullptr;
};

}  // namespace kro::BackPack
