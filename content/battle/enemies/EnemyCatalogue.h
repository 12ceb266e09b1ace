// EnemyCatalogue - puts the enemies into the game's records at start-up: the
// enemy list of the enemy definition (by enemy id, as the master sheets
// number them), their status from the enemy sheet, the tier looks, and the
// battle tuning record's enemy assets (warning shapes, spawn warning marker).
//
// Order at start-up: pass EnemyTierLooks() as the current tiers when the
// master data is built (the tier sheet takes each tier's material from it),
// install the master data (sets and tiers into the definition), then call
// InstallEnemyCatalogue. The imported enemy copies live for the process.
#pragma once

#include <vector>

#include "data/master/EnemyDefinition.h"

namespace kro::Common {
class MasterSheets;
}  // namespace kro::Common

namespace kro::Battle {
class BattleResources;
}  // namespace kro::Battle

namespace kro::content {

// Enemy ids of the enemy sheet (assets/master/enemies.csv).
enum class EnemyID { Chaser = 0, Thrower = 1, Charger = 2, Boss = 3 };

// One tier per material of the enemy looks, tier 1 first; only `material` is meant to be read.
[[nodiscard]] std::vector<kro::Common::TierDefinition> EnemyTierLooks();

void InstallEnemyCatalogue(kro::Battle::BattleResources& battle, kro::Common::EnemyDefinition& definition,
                           const kro::Common::MasterSheets& sheets);

}  // namespace kro::content
