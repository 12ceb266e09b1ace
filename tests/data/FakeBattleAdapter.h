// A stand-in for the battle layer's record adapter: guns whose asset name
// contains "Shotgun" have a bullet count, and enemies carry a FakeEnemyStatus
// component in place of the battle's hit-point, move and attacker components.
#pragma once

#include <map>
#include <string>

#include "data/loaders/IBattleRecordAdapter.h"
#include "data/loaders/MasterDataLoader.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/SceneObject.h"

namespace kro::testing {

struct FakeEnemyStatus : platform::ClonedComponent<FakeEnemyStatus> {
    int currentHP = 0;
    int maxHP = 0;
    float moveSpeed = 0.0F;
    int attackPower = 0;
};

class FakeBattleAdapter : public Common::IBattleRecordAdapter {
public:
    FakeBattleAdapter() { Common::MasterDataLoader::SetBattleAdapter(this); }
    ~FakeBattleAdapter() override { Common::MasterDataLoader::SetBattleAdapter(nullptr); }
    FakeBattleAdapter(const FakeBattleAdapter&) = delete;
    FakeBattleAdapter& operator=(const FakeBattleAdapter&) = delete;

    int* ShotGunBulletCount(Common::GunStatus& gun) const override {
        if (gun.name.find("Shotgun") == std::string::npos) return nullptr;
        return &bulletCounts[&gun];
    }
    bool ApplyEnemyStatus(platform::SceneObject& enemy, int hitPoints, float moveSpeed,
                          int attackPower) const override {
        auto* status = enemy.GetComponent<FakeEnemyStatus>();
        if (status == nullptr) return false;
        status->currentHP = status->maxHP = hitPoints;
        status->moveSpeed = moveSpeed;
        status->attackPower = attackPower;
        return true;
    }

    mutable std::map<const Common::GunStatus*, int> bulletCounts;
};

}  // namespace kro::testing
