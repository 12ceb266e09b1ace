// The battle's gun templates, one per attack pattern kind (every tier of a
// kind floats the same gun), and the patterns' tuning.
#pragma once

namespace kro::content::battle {

void InstallGunTemplates();

}  // namespace kro::content::battle
