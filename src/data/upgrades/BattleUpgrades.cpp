/*
 * Gives the battle's player its bought damage and speed. Both upgrades work alike: SetValue parses
 * one number per level, and applying looks up the owned level and passes the number to the target,
 * which is left alone when the lookup yields nothing.
 */
#include "data/upgrades/BattleUpgrades.h"

#include "data/upgrades/LevelValues.h"

namespace kro::Common::PermanentUpgrades {

std::string BaseDamageUp::LevelValueText(int level) const {
    return PermanentUpgrades::LevelValueText(additionalBaseDamage, level);
}

void BaseDamageUp::SetValue(const std::vector<std::string>& newValueStrs) {
    additionalBaseDamage = ParseLevelValues<int>(newValueStrs);
}

void BaseDamageUp::ApplyPermanentUpgrade(int currentLevel, IPermanentUpgradeBattleTarget& target) const {
    if (const auto value = ValueForLevel(additionalBaseDamage, currentLevel, "BaseDamageUp")) {
        target.SetGunsAdditionalDamage(*value);
    }
}

std::string PlayerSpeedUp::LevelValueText(int level) const {
    return PermanentUpgrades::LevelValueText(additionalBaseSpeed, level);
}

void PlayerSpeedUp::SetValue(const std::vector<std::string>& newValueStrs) {
    additionalBaseSpeed = ParseLevelValues<float>(newValueStrs);
}

// The target adds this value, so a second call on the same player would raise the speed twice;
// with 0.2 it would gain 0.4.
void PlayerSpeedUp::ApplyPermanentUpgrade(int currentLevel, IPermanentUpgradeBattleTarget& target) const {
    if (const auto value = ValueForLevel(additionalBaseSpeed, currentLevel, "PlayerSpeedUp")) {
        target.AddPlayerMoveSpeed(*value);
    }
}

}  // namespace kro::Common::PermanentUpgrades
