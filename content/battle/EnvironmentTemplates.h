// The floor environments: a ground, walls around it, obstacles and barrels.
#pragma once

namespace kro::content::battle {

void InstallEnvironmentTemplates();

}  // namespace kro::content::battle
