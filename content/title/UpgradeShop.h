// UpgradeShop - the title's permanent upgrade shop as scene data: the shop
// canvas (list, scroll bar, close button) with its row template, the lamp
// and gem sprites, and the upgrade types' icons.
//
// The row template is made once per process and kept in the template
// library; sprites are process-wide assets. InstallUpgradeIcons is a
// resource finisher: it gives every upgrade type of the record its icon.
#pragma once

#include "data/master/ResourcesData.h"
#include "platform/core/Scene.h"
#include "title/PermanentUpgradeUI.h"

namespace kro::content::title {

inline constexpr int kShopDrawOrder = 15;  // over the title panels, under the gem display
inline constexpr int kLampCount = 5;       // lamps per row: the highest level any upgrade has

// The shop canvas, closed (transparent, taking no input).
kro::Title::PermanentUpgradeUI& BuildUpgradeShop(platform::Scene& scene);

void InstallUpgradeIcons(Common::ResourcesData& resources);

}  // namespace kro::content::title
