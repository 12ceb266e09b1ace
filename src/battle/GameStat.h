// GameStat - the battle scene's shared state for one floor.
//
// Created by GameMain (scene data), handed to the master system, read and
// written by every system. Master records and scene objects are non-owning
// pointers. battleTime counts down from the floor's length; playable turns
// false when the player dies.
#pragma once

#include "battle/Currency.h"
#include "data/common/SeriarizableDictionary.h"

namespace platform {
struct NavHit;
}  // namespace platform

namespace kro::Common {
class CurrencyType;
struct FloorData;
struct StageData;
}  // namespace kro::Common

namespace kro::Battle {

class EntityComponent;
class GunComponent;
class HitpointComponent;
class PlayerGroup;
class StageEnvironment;
class SystemBaseItems;

class GameStat {
public:
    bool playable = true;
    StageEnvironment* stageEnvironment = nullptr;
    Tessel::Common::SeriarizableDictionary<const kro::Common::CurrencyType*, Currency> currencies;
    int currentLevel = 1;
    Currency exp;
    int levelUpAmountInThisGame = 0;
    int openableBlockAddAmount = 0;
    PlayerGroup* playerGroup = nullptr;
    EntityComponent* playerEC = nullptr;
    const kro::Common::FloorData* floorData = nullptr;
    const kro::Common::StageData* stageData = nullptr;
    int playTimeCount = 0;     // whole seconds played on this floor
    float battleTime = -1.0F;  // seconds left on the floor's clock

    // The gun's target: the nearest live, landed enemy within the gun's range
    // (attachments included); also stored in the gun's targetEnemyEC. nullptr
    // when none. On equal distance the enemy visited later wins.
    [[nodiscard]] HitpointComponent* GetMostNearByEnemy(SystemBaseItems& systemBaseItems,
                                                        GunComponent& gun) const;

    // A random navigation-mesh point spawnDistanceFromPlayer away from the
    // player; a hit with `hit` false (and an error line) when there is none.
    [[nodiscard]] platform::NavHit GetSpawnPositionOnNMS() const;
};

}  // namespace kro::Battle
