// BattleCollisionLayers - which layers of LayerDefinition meet in the battle.
//
// A contact decides a hit, so the table is the battle's rule of sides: an
// attack's trigger meets a character's damage collider of the other side and
// nothing else a listener would take for a character (the player's collector,
// an enemy's touch sphere). Layers the battle does not name keep meeting
// everything, as the engine's default has it. The battle scene hands this
// table to its physics world when it is built.
#pragma once

#include "platform/physics/CollisionMatrix.h"

namespace kro::Battle {

[[nodiscard]] platform::CollisionMatrix BattleCollisionMatrix();

}  // namespace kro::Battle
