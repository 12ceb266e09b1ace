// TutorialUI - the backpack tutorial's overlay: the animated finger (states
// "Unlock", "Hold" and "Shop"), the arrow beside it, the arrow pointing at
// the next-field button and the black mask shown once the tutorial is done.
// A behaviour on the overlay's root; its parts are remapped on copies.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class AnimationController;
class SceneObject;
}  // namespace platform

namespace kro::BackPack {

class TutorialUI : public platform::ClonedComponent<TutorialUI, platform::Behaviour> {
public:
    platform::SceneObject* fingerUIRoot = nullptr;
    platform::SceneObject* arrowUIRoot = nullptr;
    platform::SceneObject* finishArrowUIRoot = nullptr;
    platform::AnimationController* fingerUIAnimator = nullptr;
    platform::SceneObject* blackMaskImage = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
