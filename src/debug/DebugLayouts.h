// DebugLayouts - where each downloaded master sheet keeps its records.
//
// Every sheet holds one whole comma-separated record per row in one column;
// the other columns are free for the sheet's editors. Each constant is
// (x = first record row, counting the sheet's first row as 0; y = column).
// The reroll prices and the weapon lottery skip rows whose cell is empty.
#pragma once

#include "platform/core/Math.h"

namespace kro::GameDebug {

struct SheetLayout {
    platform::Vec2i start;  // x: first row, y: column
    bool nonEmptyOnly = false;
};

inline constexpr platform::Vec2i REROLLPRICE_STARTCSVINDEX{1, 3};
inline constexpr platform::Vec2i WEAPONLOTTERY_STARTCSVINDEX{4, 27};
inline constexpr platform::Vec2i ENEMYSTATUSES_STARTCSVINDEX{4, 17};
inline constexpr platform::Vec2i ENEMYTIERS_STARTCSVINDEX{1, 7};
inline constexpr platform::Vec2i ITEMSTATUSES_STARTCSVINDEX{4, 34};
inline constexpr platform::Vec2i ENEMYSETTABLE_STARTCSVINDEX{1, 7};
inline constexpr platform::Vec2i ENEMYAPPEARTABLE_STARTCSVINDEX{5, 13};
inline constexpr platform::Vec2i FLOORSETTINGTABLE_STARTCSVINDEX{1, 5};
inline constexpr platform::Vec2i PERMANENTUPGRADETABLE_STARTCSVINDEX{1, 16};

namespace Layouts {
inline constexpr SheetLayout RerollPrice{REROLLPRICE_STARTCSVINDEX, true};
inline constexpr SheetLayout WeaponLottery{WEAPONLOTTERY_STARTCSVINDEX, true};
inline constexpr SheetLayout EnemyStatuses{ENEMYSTATUSES_STARTCSVINDEX};
inline constexpr SheetLayout EnemyTiers{ENEMYTIERS_STARTCSVINDEX};
inline constexpr SheetLayout ItemStatuses{ITEMSTATUSES_STARTCSVINDEX};
inline constexpr SheetLayout EnemySetTable{ENEMYSETTABLE_STARTCSVINDEX};
inline constexpr SheetLayout EnemyAppearTable{ENEMYAPPEARTABLE_STARTCSVINDEX};
inline constexpr SheetLayout FloorSettingTable{FLOORSETTINGTABLE_STARTCSVINDEX};
inline constexpr SheetLayout PermanentUpgradeTable{PERMANENTUPGRADETABLE_STARTCSVINDEX};
}  // namespace Layouts

}  // namespace kro::GameDebug
