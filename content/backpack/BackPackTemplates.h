// BackPackTemplates - the template trees of the backpack scene, made once per
// process and kept in the TemplateLibrary: one grid weapon per item record,
// the grid tile, the unlock effect and the floating sale text.
//
// A grid weapon is a coloured block per cell of its first shape (one colour
// per kind of item, a tier-coloured cap), a footprint per tier shown while it
// sits in the shop, and one box collider over its cells on the weapon layer.
// A tile shows one flat slab per look, a border per weapon tier and a
// reticle; its collider lies on the tile layer.
#pragma once

#include "data/master/ItemStatus.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Rgba.h"

namespace kro::content::backpack {

[[nodiscard]] platform::Rgba TierColour(int tier);

platform::SceneObject& GridWeaponTemplate(const Common::AItemStatus& item);
platform::SceneObject& TileTemplate();
platform::SceneObject& UnlockEffectTemplate();
platform::SceneObject& MoneyEffectTemplate();

}  // namespace kro::content::backpack
