// BattleRecordAdapter - the battle layer's side of the master-data import:
// the steps that set values on battle types the data layer only knows by
// name (IBattleRecordAdapter).
//
// ApplyEnemyStatus writes an enemy sheet record into a copy of an enemy
// template: hit points into the first HitpointComponent of its component
// list (current and maximum), the move speed into the first MoveComponent
// and the attack power into the first AttackerComponent, where it has them.
// ShotGunBulletCount reaches a shot-gun pattern's bullet count. Content
// registers one instance (MasterDataLoader::SetBattleAdapter) before the
// sheets are imported; it holds no state.
#pragma once

#include "data/loaders/IBattleRecordAdapter.h"

namespace kro::Battle {

class BattleRecordAdapter final : public kro::Common::IBattleRecordAdapter {
public:
    [[nodiscard]] int* ShotGunBulletCount(kro::Common::GunStatus& gun) const override;
    bool ApplyEnemyStatus(platform::SceneObject& enemy, int hitPoints, float moveSpeed,
                          int attackPower) const override;
};

}  // namespace kro::Battle
