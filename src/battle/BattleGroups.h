// RegisterBattleGroups - binds the battle's group classes to their slots in
// the process-wide group table, so every entity manager's chunks can make
// their instances. Called by the battle's entry behaviour before it builds a
// master system; calling it again changes nothing.
#pragma once

namespace kro::Battle {

void RegisterBattleGroups();

}  // namespace kro::Battle
