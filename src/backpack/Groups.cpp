#include "backpack/Groups.h"

namespace kro::BackPack {

void RegisterGroups() {
    // The connector group (slot 3) is registered with the connection system.
    Tessel::ECSDefinition::RegisterGroups<BackPackGroup, GridTileGroup, InteractiveAreaGroup, TemporaryGroup,
                                          WeaponShopGroup, LifeTimeGroup2>();
}

}  // namespace kro::BackPack
