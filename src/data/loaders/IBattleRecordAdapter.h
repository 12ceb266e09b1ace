// IBattleRecordAdapter - the steps of the master-data import that touch
// battle-only types.
//
// The item and enemy sheets set values on things this layer only knows by
// name: the shot-gun pattern's bullet count, and the hit-point, move and
// attacker components of enemy templates. Those types live in the battle
// layer, above data, so data cannot include them; the battle layer implements
// this interface and content registers it (MasterDataLoader::SetBattleAdapter)
// before the sheets are imported. Tests register a fake.
#pragma once

#include "data/fwd.h"
#include "data/master/ItemStatus.h"

namespace kro::Common {

class IBattleRecordAdapter {
public:
    virtual ~IBattleRecordAdapter() = default;

    // The fireBulletNum of the gun's own attack pattern when that is a shot-gun pattern, else nullptr.
    [[nodiscard]] virtual int* ShotGunBulletCount(GunStatus& gun) const = 0;

    // Sets the first hit-point component's current and maximum hit points and,
    // where the enemy has them, the first move component's speed and the first
    // attacker component's power. False when the enemy has no hit-point component.
    virtual bool ApplyEnemyStatus(platform::SceneObject& enemy, int hitPoints, float moveSpeed,
                                  int attackPower) const = 0;
};

}  // namespace kro::Common
