// BackPackResources - the backpack's part of the resource record: the scene
// settings (easing curve, tutorial tile material), the shop's price-tag
// sprite per tier, the highlight colour of the drop areas, and a grid weapon
// template for every item of the item table that has none yet. Content calls
// it once the item table is assembled; the sprites and templates live for
// the process.
#pragma once

#include <memory>

#include "backpack/BackPackSceneData.h"
#include "data/master/ResourcesData.h"

namespace kro::content {

[[nodiscard]] std::shared_ptr<BackPack::BackPackSceneData> BuildBackPackSceneData();
void InstallBackPackResources(Common::ResourcesData& resources);

}  // namespace kro::content
