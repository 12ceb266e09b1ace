/*
 * Applies the bought permanent upgrades to the player once, before the battle starts. Each entry
 * of the save is matched by name to an upgrade type, whose attribute then acts on the player
 * through a small target interface. The attributes decide what to change; the target knows where
 * the player's guns and mover are. Without a player nothing is applied.
 */
#include "battle/rewards/PermanentUpgradeApplySystem.h"

#include "battle/BattleResourcesAccess.h"
#include "battle/Groups.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveData.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "framework/EntityManager.h"
#include "framework/battle/SystemBaseItems.h"

namespace kro::Battle {
namespace {

namespace Upgrades = kro::Common::PermanentUpgrades;

// The battle's side of the upgrades: the player's held guns and its mover.
class PlayerUpgradeTarget : public Upgrades::IPermanentUpgradeBattleTarget {
public:
    explicit PlayerUpgradeTarget(PlayerGroup& player) : player(player) {}

    // Assigns rather than adds, so a later call replaces the earlier bonus. It reaches the guns
    // held at the time of the call.
    void SetGunsAdditionalDamage(int additionalDamage) override {
        if (player.data5 == nullptr) return;
        for (const HandleGunListElement& held : player.data5->handleGuns) {
            if (held.gunComponent != nullptr)
                held.gunComponent->permanentUpgradeApplyInfo.additionalDamage = additionalDamage;
        }
    }
    // Adds to the current speed: 5 with a bonus of 0.5 becomes 5.5, and a second call would make
    // it 6.
    void AddPlayerMoveSpeed(float additionalSpeed) override {
        if (player.data4 != nullptr) player.data4->moveSpeed += additionalSpeed;
    }

private:
    // A reference, so the target must not outlive the group; it is used only within the setup
    // call.
    PlayerGroup& player;
};

}  // namespace

void PermanentUpgradeApplySystem::SystemSetupBeforeStart() {
    PlayerGroup* player = nullptr;
    entityManager->Foreach<PlayerGroup>([&player](PlayerGroup& group) {
        // Foreach visits each group, so the null test keeps the first match.
        if (player == nullptr && group.data1 != nullptr) player = &group;
    });
    if (player == nullptr) return;
    PlayerUpgradeTarget target(*player);
    const auto types = ResourcesDataOf().permanentUpgradeTypes();
    const auto& bought = SaveDataOf().permanentUpgrades;
    for (int i = 0; i < bought.Count(); ++i) {
        const auto entry = bought.GetFromIndex(i);
        // A value of 0 or less counts as not bought.
        if (entry->value <= 0) continue;
        for (const kro::Common::PermanentUpgradeType& type : types) {
            if (type.typeName != entry->key) continue;
            // An upgrade whose attribute has no battle side is passed over.
            if (const auto* battle =
                    dynamic_cast<const Upgrades::IPermanentUpgrade_ApplyBattle*>(type.attribute.Item()))
                battle->ApplyPermanentUpgrade(entry->value, target);
            // The first type with the name settles the entry, whether or not it acts in battle.
            break;
        }
    }
}

}  // namespace kro::Battle
