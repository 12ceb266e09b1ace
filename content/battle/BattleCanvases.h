// The battle scene's user interface: the in-play canvases (floor progress,
// status panel, hit-point bars, damage numbers), the end-of-floor canvases
// and the fade overlay, as detached trees the scene builder adds.
#pragma once

#include <memory>
#include <vector>

namespace platform {
class SceneObject;
}  // namespace platform

namespace Tessel {
class FadeLayer;
}  // namespace Tessel

namespace kro::Battle {
class Canvases;
}  // namespace kro::Battle

namespace kro::content::battle {

struct BattleUi {
    std::vector<std::unique_ptr<platform::SceneObject>> roots;
    Tessel::FadeLayer* fadeLayer = nullptr;
};

// Builds the canvases and fills `canvases` with them.
[[nodiscard]] BattleUi MakeBattleUi(kro::Battle::Canvases& canvases);

}  // namespace kro::content::battle
