// The battle's pickups as content: one template per pickup (money, experience
// orb, gem, fixed heal, angel wing), the item types the drop tables name, and
// the drop tables of the shipped enemies and the boss.
//
// InstallItemTemplates is called once by the battle content installer; it
// stores the pickup templates in the TemplateLibrary and gives every enemy
// template its dropper (how pickups leave the body) and extra rolled items.
// The item types live for the process; BattleResources points at them.
#pragma once

#include <string_view>

#include "battle/items/ItemType.h"

namespace kro::content::battle {

namespace itemnames {
inline constexpr std::string_view Money = "Battle.Item.Money";
inline constexpr std::string_view ExpOrb = "Battle.Item.EXPOrb";
inline constexpr std::string_view Gem = "Battle.Item.Gem";
inline constexpr std::string_view Heal = "Battle.Item.FixedHeal";
inline constexpr std::string_view AngelWing = "Battle.Item.AngelWing";
}  // namespace itemnames

struct BattleItemTypes {
    kro::Battle::ItemType money;
    kro::Battle::ItemType exp;
    kro::Battle::ItemType gem;
    kro::Battle::ItemType heal;
    kro::Battle::ItemType angelWing;
};

// The process's item types; their templates are set by InstallItemTemplates.
[[nodiscard]] BattleItemTypes& ItemTypes();

void InstallItemTemplates();

}  // namespace kro::content::battle
