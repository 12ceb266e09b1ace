/*
 * Holds the constant table that ties each target name to its entry point, handed out whole by
 * AllTargets and searched by FindTarget. The master targets share one function and differ in the
 * sheet they replace.
 */
#include "fuzz/targets/FuzzTargets.h"

#include <algorithm>
#include <array>

#include "fuzz/targets/ParserTargets.h"

namespace kro::fuzz {

namespace {

// Names must be unique, because the search stops at the first match. A master entry's sheet must
// be a name SetSheet accepts, or FuzzMasterSheet aborts on every input. The array's length follows
// from its entries.
constexpr std::array kTargets{
    FuzzTarget{"csv_reader", FuzzCsvReader, {}},
    FuzzTarget{"save_document", FuzzSaveDocument, {}},
    FuzzTarget{"spline_document", FuzzSplineDocument, {}},
    FuzzTarget{"base64", FuzzBase64, {}},
    FuzzTarget{"png_picture", FuzzPngPicture, {}},
    FuzzTarget{"master_item_catalog", FuzzMasterSheet, "item_catalog.csv"},
    FuzzTarget{"master_items", FuzzMasterSheet, "items.csv"},
    FuzzTarget{"master_enemies", FuzzMasterSheet, "enemies.csv"},
    FuzzTarget{"master_enemy_tiers", FuzzMasterSheet, "enemy_tiers.csv"},
    FuzzTarget{"master_enemy_sets", FuzzMasterSheet, "enemy_sets.csv"},
    FuzzTarget{"master_spawn_settings", FuzzMasterSheet, "spawn_settings.csv"},
    FuzzTarget{"master_floor_settings", FuzzMasterSheet, "floor_settings.csv"},
    FuzzTarget{"master_level_setting", FuzzMasterSheet, "level_setting.csv"},
    FuzzTarget{"master_upgrade_types", FuzzMasterSheet, "upgrade_types.csv"},
    FuzzTarget{"master_permanent_upgrades", FuzzMasterSheet, "permanent_upgrades.csv"},
    FuzzTarget{"master_reroll_prices", FuzzMasterSheet, "reroll_prices.csv"},
    FuzzTarget{"master_weapon_lottery", FuzzMasterSheet, "weapon_lottery.csv"},
};

}  // namespace

std::span<const FuzzTarget> AllTargets() {
    return kTargets;
}

// The match is exact, including case. The result points into the static table, so a caller may
// keep it, as the fuzzer's entry does.
const FuzzTarget* FindTarget(std::string_view name) {
    const auto found = std::find_if(kTargets.begin(), kTargets.end(),
                                    [name](const FuzzTarget& target) { return target.name == name; });
    return found == kTargets.end() ? nullptr : &*found;
}

}  // namespace kro::fuzz
