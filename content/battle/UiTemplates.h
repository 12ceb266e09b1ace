// The battle's widget templates: the floating hit-point bar and the damage
// number.
#pragma once

namespace kro::content::battle {

void InstallUiTemplates();

}  // namespace kro::content::battle
