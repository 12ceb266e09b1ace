// The battle's widget templates: the floating hit-point bar, the damage
// number and the spawn warning marker.
#pragma once

namespace kro::content::battle {

void InstallUiTemplates();

}  // namespace kro::content::battle
