/*
 * Registration and visiting both expand one list of group types, so the two cannot drift apart.
 */
#include "battle/BattleGroups.h"

#include "battle/Groups.h"
#include "battle/enemies/AIInputComponent.h"
#include "framework/ECSDefinition.h"
#include "framework/EntityManager.h"
#include "framework/battle/LifeTimeGroup.h"

namespace kro::Battle {
namespace {

// A group added to the BattleGroupList alias is registered and visited without further changes.
template <class... Groups>
struct GroupList {
    static void Register() { Tessel::ECSDefinition::RegisterGroups<Groups...>(); }
    // The fold calls visit once per group, in list order.
    static void Visit(Tessel::EntityManager& manager,
                      const std::function<void(Tessel::ComponentChunk&)>& visit) {
        (visit(manager.Chunk<Groups>()), ...);
    }
};

using BattleGroupList =
    GroupList<AIInputGroup, BodyAttackerGroup, BuffRecieverGroup, BulletGroup, CameraFollowerGroup,
              PlayerGroup, GunGroup, GunnerGroup, EnemyGroup, HitPointGroup, HumanGroup, ItemCollectorGroup,
              DropItemGroup, MoveGroup, MovePlayerGroup>;

}  // namespace

void RegisterBattleGroups() {
    BattleGroupList::Register();
}

void ForEachBattleChunk(Tessel::EntityManager& manager,
                        const std::function<void(Tessel::ComponentChunk&)>& visit) {
    BattleGroupList::Visit(manager, visit);
    // LifeTimeGroup is outside the list, so it is visited here separately and RegisterBattleGroups
    // does not register it.
    visit(manager.Chunk<LifeTimeGroup>());
}

}  // namespace kro::Battle
