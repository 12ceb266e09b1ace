// The battle's effect templates (hit flash, explosion, heal, barrel pieces).
#pragma once

namespace kro::content::battle {

void InstallEffectTemplates();

}  // namespace kro::content::battle
