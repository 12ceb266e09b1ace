// TutorialUI - the backpack tutorial's overlay: the animated finger (states
// "Unlock", "Hold" and "Shop"), the arrow beside it, the arrow pointing at
// the next-field button, the black mask shown once the tutorial is done and
// the hint: one short sentence saying what the current step wants.
// A behaviour on the overlay's root; its parts are remapped on copies.
#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class AnimationController;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace kro::BackPack {

class TutorialUI : public platform::ClonedComponent<TutorialUI, platform::Behaviour> {
public:
    platform::SceneObject* fingerUIRoot = nullptr;
    platform::SceneObject* arrowUIRoot = nullptr;
    platform::SceneObject* finishArrowUIRoot = nullptr;
    platform::AnimationController* fingerUIAnimator = nullptr;
    platform::SceneObject* blackMaskImage = nullptr;
    platform::TextLabel* hintText = nullptr;  // its object is the hint's panel or inside it
    platform::SceneObject* hintRoot = nullptr;

    // Shows the sentence in the hint panel (an empty one hides the panel).
    void ShowHint(std::string_view sentence) const;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
