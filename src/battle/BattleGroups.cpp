#include "battle/BattleGroups.h"

#include "battle/Groups.h"
#include "battle/enemies/AIInputComponent.h"
#include "framework/ECSDefinition.h"

namespace kro::Battle {

void RegisterBattleGroups() {
    Tessel::ECSDefinition::RegisterGroups<AIInputGroup, BodyAttackerGroup, BuffRecieverGroup, BulletGroup,
                                          CameraFollowerGroup, PlayerGroup, GunGroup, GunnerGroup, EnemyGroup,
                                          HitPointGroup, HumanGroup, ItemCollectorGroup, DropItemGroup,
                                          MoveGroup, MovePlayerGroup>();
}

}  // namespace kro::Battle
