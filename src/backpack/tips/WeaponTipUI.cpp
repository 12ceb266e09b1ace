/*
 * Picks the gun or the buff content for an item, opens it and closes the other, so that one shows
 * at a time. The opened content goes back to the caller, which needs its size to place the panel;
 * closing hides both without asking which was open.
 */
#include "backpack/tips/WeaponTipUI.h"

#include "backpack/tips/BuffItemContent.h"
#include "backpack/tips/GunContent.h"
#include "data/master/ItemStatus.h"
#include "platform/core/CloneMap.h"
#include "platform/ui/UiRect.h"

namespace kro::BackPack {

WeaponContent* WeaponTipUI::OnOpen(const kro::Common::AItemStatus& itemStatus,
                                   const kro::Common::ResourcesData& resourceData, GameStat& gameStat) {
    // An item without grid data counts as a gun.
    const bool isBuff = itemStatus.gridWeaponData && itemStatus.gridWeaponData->isBuff;
    WeaponContent* open = isBuff ? static_cast<WeaponContent*>(buffContent) : gunContent;
    WeaponContent* closed = isBuff ? static_cast<WeaponContent*>(gunContent) : buffContent;
    if (open != nullptr) open->OnOpen(itemStatus, resourceData, gameStat);
    if (closed != nullptr) closed->OnClose();
    return open;
}

void WeaponTipUI::OnClose() {
    if (gunContent != nullptr) gunContent->OnClose();
    if (buffContent != nullptr) buffContent->OnClose();
}

void WeaponTipUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(rootTransform);
    map.RemapInPlace(gunContent);
    map.RemapInPlace(buffContent);
}

}  // namespace kro::BackPack
