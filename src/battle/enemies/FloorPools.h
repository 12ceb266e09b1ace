// FloorPools - sizes the battle's entity pools when a floor starts, so that
// the fight itself makes no new copies of templates (each copy is a burst of
// allocations in the middle of play).
//
// What a floor may need at once is bounded by its spawn schedule: every enemy
// the fixed schedule releases and every enemy the random spawners can roll
// over the floor's clock, the warnings their attacks show and the objects the
// throwers among them lift, every pickup those enemies can drop (money, an
// experience orb, and each roll of their other drops; each prefab a random
// pickup may take), and a heal flash for each heal among them. The pools keep
// what they are given, so a later floor only adds what it needs beyond the
// copies left from earlier ones. Each copy is also readied for its first
// fight (see FillPools), and every entity chunk is given room for the
// copies that may join it. The gunman's bullets are not sized here: they follow
// his guns, not the schedule.
#pragma once

#include <span>
#include <vector>

#include "battle/enemies/SpawnQueueItem.h"
#include "data/master/StageData.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace Tessel {
class EntityManager;
}  // namespace Tessel

namespace kro::Battle {

class BattleResources;
class GameFunction;

struct PoolNeed {
    const platform::SceneObject* original = nullptr;  // a template with an EntityComponent
    int copies = 0;
};

// The copies each template may need at once on a floor with this schedule (the stack of its fixed
// releases), these random spawners and this length; templates in first-need order.
[[nodiscard]] std::vector<PoolNeed> FloorPoolNeeds(const std::vector<SpawnQueueItem>& schedule,
                                                   std::span<platform::SceneObject* const> enemyTemplates,
                                                   const kro::Common::FloorData& floor,
                                                   const BattleResources& resources);

// Makes the pool hold at least the needed copies of each template: they are taken from the pool (made
// when it has too few) and handed straight back, never announced to the floor. On the way each copy is
// readied: its close-range strikes' hit-collider entities made, its renderer given room for the overlays,
// its throws' hold points room for the thrown object. Each chunk of the manager that a copy may join gets
// room for all of them on top of the instances it already has, so a new high of live entities of a kind
// in the fight does not grow it.
void FillPools(GameFunction& gameFunction, Tessel::EntityManager& manager,
               const std::vector<PoolNeed>& needs);

}  // namespace kro::Battle
