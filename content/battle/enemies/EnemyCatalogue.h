// EnemyCatalogue - puts the enemies into the game's records at start-up.
//
// PlugInEnemies, called once before the resource record is assembled (see
// content/Resources.h), gives the game's enemy definition its enemy list (by
// enemy id, as the master sheets number them) and one tier per tier look
// (the tier sheet takes each tier's material from it), and hooks in the two
// steps that need the assembled record: the battle tuning record's warning
// shapes, and the enemy sheet's status imported over the templates (the
// imported copies replace the list and live for the process). It must come
// after the battle's own finisher that creates the tuning record.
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

// The enemy templates in enemy-id order, and the tier looks.
void DefineEnemies(kro::Common::EnemyDefinition& definition);
// The warning shapes of the enemies' attacks.
void FillEnemyAssets(kro::Battle::BattleResources& battle);
// The enemy sheet's hit points, speed and power, imported over the definition's templates.
void ImportEnemyStatus(kro::Common::EnemyDefinition& definition, const kro::Common::MasterSheets& sheets);

void PlugInEnemies();

}  // namespace kro::content
