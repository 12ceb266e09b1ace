// The gunman as the battle scene places him.
#pragma once

#include <memory>

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Battle {
class CommonBar;
}  // namespace kro::Battle

namespace kro::content::battle {

// A detached player tree: all seven player components (and the pickup
// collector), a capsule body, the gun carry point, the range sphere and the
// two range circles. His hit-point bar floats over him (hpBar).
[[nodiscard]] std::unique_ptr<platform::SceneObject> MakePlayer(kro::Battle::CommonBar* hpBar);

}  // namespace kro::content::battle
