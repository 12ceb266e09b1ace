/*
 * Turns the lottery table into a list of items with positive weights for one floor, and picks from
 * such a list by running sum. Building resolves a row's ID text to an item first and reads the
 * floor's cell second, so an unknown ID is logged even when the floor is out of range. The
 * tutorial list bypasses IDs and weights and matches display names.
 */
#include "backpack/shop/WeaponLottery.h"

#include <cctype>

#include "data/csv/Parse.h"
#include "platform/core/Log.h"

namespace kro::BackPack {
namespace {

// The cast matters because std::isdigit is undefined for negative char values, which non-ASCII
// names can contain.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Keeps searching after a rejected match: for ID text "1", the name "ID12_ID1" fails at position 0
// because a 2 follows, then succeeds at position 5.
bool NameCarriesID(std::string_view name, std::string_view idText) {
    const std::string key = "ID" + std::string(idText);
    for (std::size_t at = name.find(key); at != std::string_view::npos; at = name.find(key, at + 1)) {
        const std::size_t after = at + key.size();
        // A bare substring test would let the row of ID 1 offer ID 12 when that
        // record comes first; the ID ends where its digits end.
        if (after == name.size() || !IsDigit(name[after])) return true;
    }
    return false;
}

// The weight a cell gives, or 0 when the cell offers nothing.
int WeightOf(const std::string& cell) {
    if (cell.empty()) return 0;
    try {
        return Tessel::Common::Parse::ParseInt(cell);
    } catch (const Tessel::Common::FormatError&) {
        return 0;
    }
}

}  // namespace

std::shared_ptr<kro::Common::AItemStatus> FindItemByLotteryID(ItemStatuses items, std::string_view idText) {
    for (const auto& item : items) {
        if (item && NameCarriesID(item->name, idText)) return item;
    }
    return nullptr;
}

std::vector<ItemStatusPerWeight> BuildWeaponLottery(const Tessel::Common::CSVRows& rows, ItemStatuses items,
                                                    int currentFloor) {
    std::vector<ItemStatusPerWeight> lottery;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Tessel::Common::CSVRow& row = rows[r];
        const std::string_view idText =
            row.empty() ? std::string_view{} : std::string_view(row[weaponIDIndex]);
        auto item = row.empty() ? nullptr : FindItemByLotteryID(items, idText);
        if (!item) {
            platform::Log::Info("gunStatus is null");
            continue;
        }
        if (currentFloor < 0) continue;
        const auto column = static_cast<std::size_t>(currentFloor) + startIndex;
        // With 3 cells, floor 0 reads cell 1, while floor 1 would need cell 2, the last one, and
        // is skipped.
        if (column + 1 >= row.size()) continue;
        const int weight = WeightOf(row[column]);
        if (weight > 0) lottery.push_back({std::move(item), weight});
    }
    return lottery;
}

std::vector<std::shared_ptr<kro::Common::AItemStatus>> BuildTutorialLottery(
    std::span<const std::string> nameFragments, ItemStatuses items) {
    std::vector<std::shared_ptr<kro::Common::AItemStatus>> lottery;
    for (const std::string& fragment : nameFragments) {
        for (const auto& item : items) {
            if (item && item->tier < 2 && item->displayName.find(fragment) != std::string::npos) {
                lottery.push_back(item);
                // Stops at the first match per fragment; two fragments may still add the same item
                // twice.
                break;
            }
        }
    }
    return lottery;
}

int SumWeights(std::span<const ItemStatusPerWeight> lottery) {
    int total = 0;
    for (const auto& entry : lottery) total += entry.weight;
    return total;
}

// With weights 3, 5 and 2, r = 2 gives index 0, r = 3 gives 1 and r = 8 gives 2.
int DrawWeightedIndex(std::span<const ItemStatusPerWeight> lottery, int r) {
    int sum = 0;
    for (std::size_t i = 0; i < lottery.size(); ++i) {
        sum += lottery[i].weight;
        if (r < sum) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kro::BackPack
