// ACharacterComponent - the look of a character: its animation controller,
// its skinned meshes and the object that holds the visuals. The base of the
// battle's one kind of character look, HumanComponent; entities hold the kind.
#pragma once

#include <vector>

#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"

namespace platform {
class AnimationController;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace platform

namespace kro::Battle {

class ACharacterComponent
    : public Tessel::Component<ACharacterComponent, Tessel::ComponentTypeId::ACharacterComponent> {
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
