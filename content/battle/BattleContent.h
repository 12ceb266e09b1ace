// The battle's content: the templates a floor spawns (guns, bullets,
// explosions, effects, HUD widgets, floor environments), the battle's tuning
// record, the attack pattern and template each catalogue gun gets, and the
// "BattleScene" builder. Everything here is made once per process and kept
// in the TemplateLibrary; calling an installer again changes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Common {
class GunStatus;
}  // namespace kro::Common

namespace kro::Battle {
class BattleResources;
}  // namespace kro::Battle

namespace kro::content::battle {

// Creates the battle's templates in the library.
void InstallBattleTemplates();
// The battle's tuning record; needs the templates. The enemy content adds its own templates to it.
[[nodiscard]] std::shared_ptr<kro::Battle::BattleResources> MakeBattleResources();
// The attack pattern names of every gun kind, in the order the kinds are listed.
[[nodiscard]] std::vector<std::string> GunAttackPatterns();
// Gives a catalogue gun its battle template and the attack pattern of its kind; a
// pattern name that is none of GunAttackPatterns() throws std::invalid_argument.
void EquipGun(kro::Common::GunStatus& gun, std::string_view attackPattern);
// The floor environments, in the order the floor sheet's environment numbers count them (1 first).
[[nodiscard]] std::vector<platform::SceneObject*> StageEnvironments();
// Registers "BattleScene" with the scene loader.
void RegisterBattleScene();

}  // namespace kro::content::battle
