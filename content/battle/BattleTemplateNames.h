// Names of the battle's templates in the TemplateLibrary.
#pragma once

#include <string_view>

namespace kro::content::battle::names {

// The text is the key under which a template is both created and fetched, so both sides should use
// the constant rather than repeat the string.
inline constexpr std::string_view HitEffect = "Battle.HitEffect";
// InstallBulletTemplates fetches this for the grenade and the rocket, so it must be in the library
// before the bullets are made.
inline constexpr std::string_view Explosion = "Battle.Explosion";
inline constexpr std::string_view HealEffect = "Battle.HealEffect";
inline constexpr std::string_view BarrelFracture = "Battle.BarrelFracture";
// MakeBullet also uses a bullet's name for its material, so two bullets sharing a name would share
// a colour.
inline constexpr std::string_view HandgunBullet = "Battle.Bullet.Handgun";
inline constexpr std::string_view ShotgunBullet = "Battle.Bullet.Shotgun";
inline constexpr std::string_view Grenade = "Battle.Bullet.Grenade";
inline constexpr std::string_view Rocket = "Battle.Bullet.Rocket";
inline constexpr std::string_view HandGun = "Battle.Gun.HandGun";
inline constexpr std::string_view ShotGun = "Battle.Gun.ShotGun";
// This is the gun; the spelling Grenade above is its bullet.
inline constexpr std::string_view Grenede = "Battle.Gun.Grenede";
inline constexpr std::string_view RocketLauncher = "Battle.Gun.RocketLauncher";
inline constexpr std::string_view HPBar = "Battle.UI.HPBar";
inline constexpr std::string_view DamageText = "Battle.UI.DamageText";
inline constexpr std::string_view SpawnWarning = "Battle.UI.SpawnWarning";
inline constexpr std::string_view Field1 = "Battle.Environment.Field1";
inline constexpr std::string_view Field2 = "Battle.Environment.Field2";

}  // namespace kro::content::battle::names
