/*
 * Turns catalogue lines into item and upgrade records that still lack their tuned values, and
 * stops at the first bad cell with an error that names it. For items, each line first yields an
 * object of the right concrete type, then its identity, then its grid data; the tier order is
 * checked last because it needs the complete list. Upgrade types take a simpler path, a unique
 * name followed by an attribute object chosen by keyword.
 */
#include "data/loaders/BaseRecordLoader.h"

#include <algorithm>
#include <map>
#include <type_traits>

#include "data/csv/Parse.h"
#include "data/loaders/RecordCells.h"
#include "data/upgrades/BackPackUpgrades.h"
#include "data/upgrades/BattleUpgrades.h"
#include "data/upgrades/EntryUpgrades.h"

namespace kro::Common {

namespace {

// Empty parts are kept: "a||b" gives three parts and an empty text gives one empty part, so
// callers see a stray separator as a malformed entry. For the last part, end - start is larger
// than what remains and substr cuts it to the end of the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The numbers of "a:b:..." (exactly count of them); false when the text is not that.
template <class T>
bool ParseTuple(std::string_view text, std::size_t count, std::vector<T>& out) {
    const auto parts = Split(text, ':');
    if (parts.size() != count) return false;
    out.clear();
    for (const std::string_view part : parts) {
        try {
            // ParseInt and ParseFloat read an empty text as 0, so without this test "1:" would
            // pass as the pair 1 and 0.
            if (part.empty()) return false;
            if constexpr (std::is_same_v<T, int>) {
                out.push_back(Tessel::Common::Parse::ParseInt(part));
            } else {
                out.push_back(Tessel::Common::Parse::ParseFloat(part));
            }
        } catch (const Tessel::Common::FormatError&) {
            // The parser's error knows only the text; returning false lets the caller report the
            // sheet, row and cell as well.
            return false;
        }
    }
    return true;
}

// For example, "0:0;1:0|0:0;0:1" gives two rotations of two cells each. An empty cell is an error
// and not an empty shape, because Split still hands over one empty entry, which is no a:b pair.
std::vector<GridWeaponPosition> ParseShapes(const RecordCells& cells, std::size_t cell) {
    std::vector<GridWeaponPosition> shapes;
    for (const std::string_view rotation : Split(cells.Text(cell), '|')) {
        GridWeaponPosition shape;
        std::vector<int> offset;
        for (const std::string_view entry : Split(rotation, ';')) {
            if (!ParseTuple(entry, 2, offset)) {
                cells.Fail(cell, "shapes", "\"" + std::string(entry) + "\" is not a cell offset a:b");
            }
            shape.gridPositions.emplace_back(offset[0], offset[1]);
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

platform::Vec3 ParseVector(const RecordCells& cells, std::size_t cell, std::string_view field) {
    std::vector<float> xyz;
    if (!ParseTuple(cells.Text(cell), 3, xyz)) cells.Fail(cell, field, "is not a vector x:y:z");
    return {xyz[0], xyz[1], xyz[2]};
}

// Checks kind and attack pattern together, since the kind decides whether a pattern is required or
// forbidden. The pattern is written to the output before the checks, but a failing check throws,
// so a caller that gets an item back also has a valid pattern.
std::shared_ptr<AItemStatus> MakeItem(const RecordCells& cells,
                                      std::span<const std::string> gunAttackPatterns,
                                      std::string& attackPattern) {
    const std::string& kind = cells.Text(4);
    attackPattern = cells.Text(5);
    if (kind == "Gun") {
        if (std::find(gunAttackPatterns.begin(), gunAttackPatterns.end(), attackPattern) ==
            gunAttackPatterns.end()) {
            cells.Fail(5, "attack pattern", "\"" + attackPattern + "\" is not a gun attack pattern");
        }
        return std::make_shared<GunStatus>();
    }
    if (kind == "Attachment") {
        if (!attackPattern.empty()) cells.Fail(5, "attack pattern", "an attachment has no attack pattern");
        return std::make_shared<AttachmentStatus>();
    }
    cells.Fail(4, "kind", "\"" + kind + "\" is neither Gun nor Attachment");
}

// Tiers of one display name: consecutive IDs, lowest tier first, tiers counting up from 1.
void CheckTierOrder(const std::vector<ItemCatalogEntry>& entries, const SheetSource& source) {
    // Indices are collected in sheet order, so position k within a name is also its expected
    // distance from that name's first row. Rows of other names may stand in between.
    std::map<std::string, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < entries.size(); ++i) byName[entries[i].item->displayName].push_back(i);
    for (const auto& [name, indices] : byName) {
        for (std::size_t k = 0; k < indices.size(); ++k) {
            const AItemStatus& item = *entries[indices[k]].item;
            const AItemStatus& first = *entries[indices.front()].item;
            // With a first row of tier 1 and ID 10, the third row of that name (k = 2) must have
            // tier 3 and ID 12.
            if (item.tier != first.tier + static_cast<int>(k) || item.ID != first.ID + static_cast<int>(k)) {
                throw MasterDataError(
                    source.sheet, source.firstRow + static_cast<int>(indices[k]), 0,
                    source.sheet + " row " + std::to_string(source.firstRow + indices[k]) +
                        ": the tiers of \"" + name +
                        "\" must follow each other with consecutive IDs, lowest tier first");
            }
        }
    }
}

}  // namespace

std::vector<ItemCatalogEntry> BaseRecordLoader::ImportItemCatalog(
    Lines lines, const SheetSource& source, std::span<const std::string> gunAttackPatterns) {
    std::vector<ItemCatalogEntry> entries;
    entries.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        cells.Require(10);
        ItemCatalogEntry entry;
        // Comes first because the kind cell decides the concrete type, and the fields below are
        // filled in through the base class. The reference taken next stays valid when the entry is
        // moved into the list, as the item itself lives on the heap.
        entry.item = MakeItem(cells, gunAttackPatterns, entry.attackPattern);
        AItemStatus& item = *entry.item;
        item.ID = cells.Int(0, "ID");
        item.name = cells.Text(1);
        // This is a substring test, so a name with "ID12" also passes for ID 1. It makes sure that
        // a search for the ID in the asset names can find this item, not that it finds this item
        // alone.
        if (item.name.find("ID" + std::to_string(item.ID)) == std::string::npos) {
            cells.Fail(1, "asset name", "must contain \"ID" + std::to_string(item.ID) + "\"");
        }
        // Only the rows accepted so far are searched, so the error points at the later of two
        // equal IDs.
        const bool duplicate =
            std::any_of(entries.begin(), entries.end(),
                        [&](const ItemCatalogEntry& other) { return other.item->ID == item.ID; });
        if (duplicate) cells.Fail(0, "ID", "ID " + std::to_string(item.ID) + " is used twice");
        item.displayName = cells.Text(2);
        item.tier = cells.Int(3, "tier");
        auto grid = std::make_shared<GridWeaponData>();
        grid->gridWeaponPositions = ParseShapes(cells, 6);
        grid->shopOffset = ParseVector(cells, 7, "shopOffset");
        grid->temporaryScale = ParseVector(cells, 8, "temporaryScale");
        grid->temporaryOffset = ParseVector(cells, 9, "temporaryOffset");
        // Derived from the type MakeItem created, so the flag cannot disagree with the kind cell.
        grid->isBuff = dynamic_cast<const AttachmentStatus*>(&item) != nullptr;
        item.gridWeaponData = std::move(grid);
        entries.push_back(std::move(entry));
    }
    CheckTierOrder(entries, source);
    return entries;
}

std::vector<PermanentUpgradeType> BaseRecordLoader::ImportUpgradeTypes(Lines lines,
                                                                       const SheetSource& source) {
    using namespace PermanentUpgrades;
    std::vector<PermanentUpgradeType> types;
    types.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        cells.Require(2);
        PermanentUpgradeType type;
        type.typeName = cells.Text(0);
        // Checked before the duplicate search so that a blank name is reported as empty and not as
        // used twice.
        if (type.typeName.empty()) cells.Fail(0, "typeName", "is empty");
        const bool duplicate =
            std::any_of(types.begin(), types.end(),
                        [&](const PermanentUpgradeType& other) { return other.typeName == type.typeName; });
        if (duplicate) {
            cells.Fail(0, "typeName", "\"" + type.typeName + "\" is used twice (it keys the save)");
        }
        // The keyword only selects which attribute type is created. It must match exactly,
        // including case, and a new attribute needs its own branch here or its rows are refused.
        const std::string& kind = cells.Text(1);
        if (kind == "MaxHPUp") {
            type.attribute.Emplace<MaxHPUp>();
        } else if (kind == "InitMoneyUp") {
            type.attribute.Emplace<InitMoneyUp>();
        } else if (kind == "InitTierUp") {
            type.attribute.Emplace<InitTierUp>();
        } else if (kind == "BaseDamageUp") {
            type.attribute.Emplace<BaseDamageUp>();
        } else if (kind == "PlayerSpeedUp") {
            type.attribute.Emplace<PlayerSpeedUp>();
        } else if (kind == "ItemSellingPriceUp") {
            type.attribute.Emplace<ItemSellingPriceUp>();
        } else {
            cells.Fail(1, "attribute", "\"" + kind + "\" is not an upgrade attribute");
        }
        types.push_back(std::move(type));
    }
    return types;
}

}  // namespace kro::Common
