// TipContent - the weapon tip panel as content: its own canvas above the game
// overlay with a gun content (power, range, ammunition, reload) and a buff
// item content (three bonus lines of icon and value), laid out in reference
// pixels (1080 x 1920); plus the tip backgrounds by tier and the bonus icons
// by name that the resources carry. Sprites are made once per process.
#pragma once

#include "backpack/tips/WeaponTipUI.h"
#include "data/master/ResourcesData.h"
#include "platform/core/Scene.h"

namespace kro::content::backpack {

// Background sprites by tier - 1 for both contents and the icons of "damage", "revolverSize", "range",
// "reload" and "moveSpeed".
void InstallTipResources(Common::ResourcesData& resources);

// The panel, hidden until the first tip of the visit shows.
BackPack::WeaponTipUI& BuildWeaponTipPanel(platform::Scene& scene);

}  // namespace kro::content::backpack
