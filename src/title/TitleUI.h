// TitleUI - the title screen's widgets: its panels, the start and upgrade
// buttons, the tappable hero and the upgrade box.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class AnimationController;
class Button;
class CanvasGroup;
class Transform;
class UiImage;
}  // namespace platform

namespace kro::Title {

class TitleUI : public platform::ClonedComponent<TitleUI, platform::Behaviour> {
public:
    std::vector<platform::CanvasGroup*> titleCanvasGroups;
    platform::UiImage* titleImage = nullptr;
    platform::Button* startButton = nullptr;
    platform::Button* upgradeButton = nullptr;
    platform::Button* humanAnimationButton = nullptr;
    platform::AnimationController* humanAnimator = nullptr;
    platform::Transform* upgradeBoxTransform = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Title
