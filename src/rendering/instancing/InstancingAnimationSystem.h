// InstancingAnimationSystem (Tessel) - the framework's clock for renderers
// that play vertex-animation textures: "_DT" on a renderer's property block
// is the time since the current scene was loaded (the engine's clock, not
// the moment this system was set up, which may come frames later), through one reused block so instances
// keep sharing one material. It also switches between alternative animated
// meshes (one shown, the others hidden). A facility of the framework's scene
// kit: the game's scenes raise neither of its events.
#pragma once

#include <vector>

#include "framework/AGameSystem.h"
#include "platform/render/Material.h"
#include "platform/render/NameHash.h"

namespace platform {
class ObjectComponent;
}  // namespace platform

namespace Tessel {

class InstancingAnimationSystem : public AGameSystem {
public:
    static constexpr int shaderDeltaTimeHash = platform::NameHash("_DT");

    platform::PropertyBlock materialBlock;

    void SetupEvents() override;
    // Sets "_DT" of a renderer (an ObjectComponent that is not a renderer is left alone).
    void OnUpdateInstancingAnimation(platform::ObjectComponent& renderer);
    // Shows renderers[index], hides all others; an index outside the array hides all.
    void OnPlayInstancingAnimation(const std::vector<platform::ObjectComponent*>& renderers, int index);
};

}  // namespace Tessel
