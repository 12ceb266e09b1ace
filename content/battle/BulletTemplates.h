// The battle's bullet templates: the handgun's and the shotgun's plain
// bullets, the grenade and the rocket.
#pragma once

namespace kro::content::battle {

void InstallBulletTemplates();

}  // namespace kro::content::battle
