// BackPackComponent - the backpack entity: the model that is scaled with the
// extent, its animation controller ("CloseBackPack" when leaving) and the
// extent itself. Graphic and controller are parts of the backpack's tree.
#pragma once

#include "backpack/grid/BackPackLevel.h"
#include "framework/IComponent.h"

namespace platform {
class AnimationController;
class SceneObject;
}  // namespace platform

namespace kro::BackPack {

class BackPackComponent
    : public Tessel::Component<BackPackComponent, Tessel::ComponentTypeId::BackPackComponent> {
public:
    platform::SceneObject* backPackGraphic = nullptr;
    platform::AnimationController* backPackAnimator = nullptr;
    BackPackLevel level;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
