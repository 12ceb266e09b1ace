#include "content/bot/ShopValue.h"

#include <algorithm>
#include <vector>

#include "battle/guns/Grenede.h"
#include "battle/guns/RocketLauncher.h"
#include "battle/guns/ShotGun.h"
#include "data/master/ItemStatus.h"

namespace kro::bot {
namespace {

// A grenade or a rocket bursts among a crowd: counted as hitting two enemies.
constexpr float kBurstTargets = 2.0F;
// A unit of walking speed is worth as much as 40 damage a second (a first pair of shoes about as much as
// a second handgun); speed beyond one unit (two pairs) is not counted, as the gunman already outruns
// every chaser.
constexpr float kSpeedWorth = 40.0F;
constexpr float kCountedSpeed = 1.0F;
// No reload is quicker than this, however many loaders are carried.
constexpr float kShortestReload = 0.1F;

float DamagePerSecond(const kro::Common::GunStatus& gun, const kro::Common::AttachmentDataToGun& bonus) {
    const kro::Battle::AGunAttackFunction* pattern = gun.gunAttackFunc.Item();
    float hits = 1.0F;
    if (const auto* shotgun = dynamic_cast<const kro::Battle::ShotGun*>(pattern)) {
        hits = static_cast<float>(std::max(1, shotgun->fireBulletNum));
    } else if (dynamic_cast<const kro::Battle::Grenede*>(pattern) != nullptr ||
               dynamic_cast<const kro::Battle::RocketLauncher*>(pattern) != nullptr) {
        hits = kBurstTargets;
    }
    const float magazine = static_cast<float>(std::max(1, gun.revolverSize + bonus.revolverSize));
    const float cycle =
        magazine * gun.attackInterval + std::max(kShortestReload, gun.reloadInterval - bonus.reload);
    const kro::Common::AttackStatus& attack = gun.attackStatus;
    const float critical = 1.0F + attack.criticalRate * (attack.criticalPower - 1.0F);
    return static_cast<float>(attack.power + bonus.damage) * hits * magazine / cycle * critical;
}

}  // namespace

float LoadoutValue(std::span<const kro::Common::AItemStatus* const> items) {
    kro::Common::AttachmentDataToGun bonus;
    float speed = 0.0F;
    for (const kro::Common::AItemStatus* item : items) {
        if (const auto* attachment = dynamic_cast<const kro::Common::AttachmentStatus*>(item)) {
            bonus = bonus + attachment->dataToGun;
            speed += attachment->dataToPlayer.moveSpeed;
        }
    }
    float value = kSpeedWorth * std::min(speed, kCountedSpeed);
    for (const kro::Common::AItemStatus* item : items) {
        if (const auto* gun = dynamic_cast<const kro::Common::GunStatus*>(item))
            value += DamagePerSecond(*gun, bonus);
    }
    return value;
}

float OfferGain(std::span<const kro::Common::AItemStatus* const> items,
                const kro::Common::AItemStatus& offer) {
    std::vector<const kro::Common::AItemStatus*> with(items.begin(), items.end());
    with.push_back(&offer);
    return LoadoutValue(with) - LoadoutValue(items);
}

}  // namespace kro::bot
