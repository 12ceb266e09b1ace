// BaseRecordLoader - the parts of the item and upgrade records that the data
// editor would hold and the master sheets do not carry: each item's ID, asset
// name, tier, kind, attack pattern kind and grid shapes; each upgrade type's
// name and attribute kind. The master sheets then fill in the tuned values.
//
// Item catalogue layout (cell: content):
//   0 ID (int) | 1 asset name (contains "ID" and the ID) | 2 displayName | 3 tier (int)
//   4 kind: "Gun" or "Attachment" | 5 attack pattern: one of the gun kinds' pattern
//   names the content lists (guns), empty (attachments) | 6 shapes | 7 shopOffset |
//   8 temporaryScale | 9 temporaryOffset
// Shapes: one cell list per rotation, rotations separated by "|", cells by ";",
// a cell as "a:b" (offset (a, b) from the anchor); vectors as "x:y:z".
// The tiers of one display name must have consecutive IDs, lowest tier first.
// Upgrade type layout: 0 typeName | 1 attribute: "MaxHPUp", "InitMoneyUp",
// "InitTierUp", "BaseDamageUp", "PlayerSpeedUp", "ItemSellingPriceUp".
// Errors throw MasterDataError naming sheet, row and cell.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/loaders/MasterDataError.h"
#include "data/master/ItemStatus.h"
#include "data/upgrades/PermanentUpgradeType.h"

namespace kro::Common {

struct ItemCatalogEntry {
    std::shared_ptr<AItemStatus> item;  // GunStatus or AttachmentStatus without tuned values
    std::string attackPattern;          // which gun attack pattern content gives it; empty for attachments
};

class BaseRecordLoader {
public:
    using Lines = std::span<const std::string>;

    [[nodiscard]] static std::vector<ItemCatalogEntry> ImportItemCatalog(
        Lines lines, const SheetSource& source, std::span<const std::string> gunAttackPatterns);
    [[nodiscard]] static std::vector<PermanentUpgradeType> ImportUpgradeTypes(Lines lines,
                                                                              const SheetSource& source);
};

}  // namespace kro::Common
