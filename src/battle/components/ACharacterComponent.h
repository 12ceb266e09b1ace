// ACharacterComponent - the look of a character: its animation controller,
// its skinned meshes and the object that holds the visuals. Abstract; the
// battle's characters carry its one kind, HumanComponent.
#pragma once

#include <vector>

#include "battle/components/BattleComponent.h"

namespace platform {
class AnimationController;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace platform

namespace kro::Battle {

class ACharacterComponent : public OwnedComponent {
public:
    platform::AnimationController* animator = nullptr;
    std::vector<platform::SkinnedMeshRenderer*> renderers;
    platform::SceneObject* rendererRoot = nullptr;

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(animator);
        for (auto*& renderer : renderers) map.RemapInPlace(renderer);
        map.RemapInPlace(rendererRoot);
    }
};

}  // namespace kro::Battle
