/*
 * Registers the scene's seven component groups in one call, including GridConnectGroup and
 * LifeTimeGroup2, which Groups.h does not define itself.
 */
#include "backpack/Groups.h"

#include "backpack/connect/GridConnectComponent.h"

namespace kro::BackPack {

void RegisterGroups() {
    Tessel::ECSDefinition::RegisterGroups<BackPackGroup, GridConnectGroup, GridTileGroup,
                                          InteractiveAreaGroup, TemporaryGroup, WeaponShopGroup,
                                          LifeTimeGroup2>();
}

}  // namespace kro::BackPack
