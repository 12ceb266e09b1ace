// Level - the backpack scene's placed entities and its two stage halves.
//
// levelEntities are the holders placed in the scene (tiles, the backpack,
// the shop, the interactive areas and the temporary slot); GameMain turns
// them into entities and announces them in list order when the scene starts.
// lowerRootTransform carries the near stage part (the drop areas), which
// moves towards the camera as the backpack gains rows; shopRootTransform the
// far part with the shop, which moves away. A behaviour configured by the
// scene builder; the pointers are parts of the scene.
#pragma once

#include <vector>

#include "framework/backpack/fwd.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ObjectComponent.h"

namespace kro::BackPack {

class Level : public platform::ClonedComponent<Level, platform::Behaviour> {
public:
    std::vector<EntityComponent*> levelEntities;
    platform::SceneObject* lowerRootTransform = nullptr;
    platform::SceneObject* shopRootTransform = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
