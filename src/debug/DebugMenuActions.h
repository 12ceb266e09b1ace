// DebugMenuActions - what the debug menu's buttons and fields do to the
// running game. Called by DebugManager with the entry behaviours of the
// current scene (nullptr where the scene has none). Every action that cannot
// apply in the current scene writes a plain log line and does nothing.
//
// Money and gem texts must be whole numbers of 0 or more; anything else is
// ignored with a log line (a negative amount could only break the shop and
// the counters). Money in battle is capped like any gain of the currency.
#pragma once

#include <optional>
#include <string_view>

namespace kro::Battle {
class GameMain;
}  // namespace kro::Battle

namespace kro::BackPack {
class GameMain;
}  // namespace kro::BackPack

namespace kro::GameDebug {

class DebugMenuActions {
public:
    static constexpr int kLevelUpExperience = 9999999;

    // The amount a field's text names: optional spaces around decimal digits, within int.
    [[nodiscard]] static std::optional<int> ParseAmount(std::string_view text);

    // Battle: the floor's money currency; backpack: GameStat.currentMoney, then onConsumeMoney(0) so the
    // money is saved, shown and the shop refreshed.
    static void SetMoney(std::string_view text, kro::Battle::GameMain* battle,
                         kro::BackPack::GameMain* backpack);
    // SaveData.gem (saved with the next save point).
    static void SetGem(std::string_view text);
    // Time scale 0 when it is exactly 1, otherwise 1.
    static void TogglePause();
    // Battle only: an experience orb worth kLevelUpExperience from the battle's pool, announced and put at
    // the player, who collects it at once - the level-up of a full experience bar.
    static void ForceLevelUp(kro::Battle::GameMain* battle);
    // Battle only: the floor's clock runs out, which ends the floor.
    static void ForceClear(kro::Battle::GameMain* battle);
    // A fresh default save, stored, then the title scene.
    static void ResetSaveData();
};

}  // namespace kro::GameDebug
