// ConnectContent - the backpack's weapon decorations as content: one
// connector template per weapon tier (a flat bridge in the tier colour that
// covers the seam between two cells), the aura template (a glow, a particle
// spray and a fire, the last only burning from tier 4 on), the aura colours
// and gradients per tier, and the aura component on the weapon templates.
// Templates live in the TemplateLibrary, made once per process; installing
// again changes nothing.
#pragma once

#include "data/master/ResourcesData.h"
#include "platform/core/SceneObject.h"

namespace kro::content::backpack {

inline constexpr int kDecoratedTiers = 4;

platform::SceneObject& GridConnectTemplate(int tier);
platform::SceneObject& AuraEffectTemplate();

// Connector templates, aura colours and gradients by tier - 1, and an aura on every weapon template.
void InstallConnectResources(Common::ResourcesData& resources);

}  // namespace kro::content::backpack
