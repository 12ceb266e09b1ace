// Explosions of grenades and rockets: an entity whose attack collider deals
// the bullet's attack status to every foe it overlaps during its first
// kExplosionAttackTime seconds (the contact-damage pass applies it, critical
// roll included). The explosion template ends itself (a life time).
#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Battle {

class BulletComponent;
class SystemBaseItems;

inline constexpr float kExplosionAttackTime = 0.1F;

// Spawns the explosion at position with the bullet's attack status, tagged `tag`, on the
// gunman's layer when a gun fired the bullet; removes the bullet; vibrates (Medium).
void Explode(SystemBaseItems& systemBaseItems, const platform::SceneObject& explosionTemplate,
             BulletComponent& bullet, const platform::Vec3& position, std::string_view tag);

}  // namespace kro::Battle
