// RegisterBattleGroups - binds the battle's group classes to their slots in
// the process-wide group table, so every entity manager's chunks can make
// their instances. Called by the battle's entry behaviour before it builds a
// master system; calling it again changes nothing.
//
// ForEachBattleChunk - visits the chunk of every group a battle entity may
// join (the battle's own groups and the framework's battle lifetime group),
// for callers that size them all at once, such as a floor's start.
#pragma once

#include <functional>

namespace Tessel {
class ComponentChunk;
class EntityManager;
}  // namespace Tessel

namespace kro::Battle {

void RegisterBattleGroups();

void ForEachBattleChunk(Tessel::EntityManager& manager,
                        const std::function<void(Tessel::ComponentChunk&)>& visit);

}  // namespace kro::Battle
