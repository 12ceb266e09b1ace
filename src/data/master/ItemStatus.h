// AItemStatus and its two kinds, GunStatus and AttachmentStatus - the master
// record of one item at one tier, as the data editor authors it.
//
// The tiers of one item share `displayName` and have consecutive IDs, lowest
// tier first; `name` is the record's asset name, which contains "ID" and the
// decimal ID (the shop lottery finds items by it). Templates and images are
// non-owning pointers to content-owned objects. Records are shared
// (std::shared_ptr) by the tables and the scenes; Clone makes an independent
// copy whose attack pattern is its own. Read-only while the game runs.
#pragma once

#include <memory>
#include <string>

#include "data/common/Union.h"
#include "data/fwd.h"
#include "data/master/AttackStatus.h"
#include "data/master/GridWeaponData.h"

namespace kro::Common {

class AItemStatus {
public:
    AItemStatus() = default;
    AItemStatus(const AItemStatus&) = default;
    AItemStatus& operator=(const AItemStatus&) = delete;
    virtual ~AItemStatus() = default;

    [[nodiscard]] virtual std::shared_ptr<AItemStatus> Clone() const = 0;

    std::string name;  // asset name, e.g. "Handgun_T1_ID0"
    int ID = 0;
    int tier = 1;
    std::string displayName;
    platform::SceneObject* gridWeaponPrefab = nullptr;  // backpack template
    std::shared_ptr<GridWeaponData> gridWeaponData;
    int price = 0;  // shop price in money
};

class GunStatus : public AItemStatus {
public:
    [[nodiscard]] std::shared_ptr<AItemStatus> Clone() const override {
        return std::make_shared<GunStatus>(*this);
    }

    platform::SceneObject* prefabOnBattle = nullptr;  // gun template in battle
    AttackStatus attackStatus;
    int revolverSize = 0;         // shots per magazine
    float reloadInterval = 0.0F;  // seconds
    float attackRange = 0.0F;     // world units
    float attackInterval = 0.0F;  // seconds between shots
    Tessel::Common::Union<kro::Battle::AGunAttackFunction> gunAttackFunc;
};

struct AttachmentDataToGun {
    int damage = 0;
    int revolverSize = 0;
    float range = 0.0F;
    float reload = 0.0F;

    friend AttachmentDataToGun operator+(const AttachmentDataToGun& a, const AttachmentDataToGun& b) {
        return {a.damage + b.damage, a.revolverSize + b.revolverSize, a.range + b.range, a.reload + b.reload};
    }
};

struct AttachmentDataToPlayer {
    float moveSpeed = 0.0F;

    friend AttachmentDataToPlayer operator+(const AttachmentDataToPlayer& a,
                                            const AttachmentDataToPlayer& b) {
        return {a.moveSpeed + b.moveSpeed};
    }
};

class AttachmentStatus : public AItemStatus {
public:
    [[nodiscard]] std::shared_ptr<AItemStatus> Clone() const override {
        return std::make_shared<AttachmentStatus>(*this);
    }

    AttachmentDataToGun dataToGun;
    AttachmentDataToPlayer dataToPlayer;
};

}  // namespace kro::Common
