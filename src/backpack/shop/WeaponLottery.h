// WeaponLottery - the shop's weighted draw for the floor being visited.
//
// The table ships as comma-separated rows (ResourcesData::weaponLotteryData):
// row 0 is a header; every further row names an item by its ID in cell 0 and
// carries one draw weight per floor in cells 1 ... (the last cell is never a
// weight). BuildWeaponLottery turns the rows into the floor's list, in row
// order; the shop draws an index with DrawWeightedIndex. During the shop
// tutorial the offers come from BuildTutorialLottery instead. Pure functions
// over the master records; nothing is kept.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv/CSVReader.h"
#include "data/master/ItemStatus.h"

namespace kro::BackPack {

struct ItemStatusPerWeight {
    std::shared_ptr<kro::Common::AItemStatus> itemStatus;
    int weight = 0;  // > 0
};

using ItemStatuses = std::span<const std::shared_ptr<kro::Common::AItemStatus>>;

// Column of a lottery row that holds the item ID.
inline constexpr int weaponIDIndex = 0;
// Column of the first floor's weight.
inline constexpr int startIndex = 1;

// The first item whose asset name contains "ID" followed by the given ID text
// and then no further digit (so "1" names ID1, not ID12); nullptr when none.
[[nodiscard]] std::shared_ptr<kro::Common::AItemStatus> FindItemByLotteryID(ItemStatuses items,
                                                                            std::string_view idText);

// The lottery of floor currentFloor (0 = first). A row whose item is missing
// is skipped with the warning "gunStatus is null"; a missing, empty,
// non-numeric, zero or negative weight leaves the item out.
[[nodiscard]] std::vector<ItemStatusPerWeight> BuildWeaponLottery(const Tessel::Common::CSVRows& rows,
                                                                  ItemStatuses items, int currentFloor);

// The shop tutorial's fixed offers: for each name fragment in order, the first
// item of tier 1 or below whose display name contains it (none when no item does).
[[nodiscard]] std::vector<std::shared_ptr<kro::Common::AItemStatus>> BuildTutorialLottery(
    std::span<const std::string> nameFragments, ItemStatuses items);

[[nodiscard]] int SumWeights(std::span<const ItemStatusPerWeight> lottery);

// The entry a draw r (0 <= r < total weight) lands on: the first whose running
// weight sum exceeds r; -1 when r is beyond the sum of all weights.
[[nodiscard]] int DrawWeightedIndex(std::span<const ItemStatusPerWeight> lottery, int r);

}  // namespace kro::BackPack
