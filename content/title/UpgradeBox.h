// UpgradeBox - the chest beside the title hero that opens the upgrade shop:
// a box with a hinged lid whose state machine opens the lid while the bool
// parameter "isOpen" is set, and a small canvas of its own with the upgrade
// button under it, so hiding the box hides the button too.
#pragma once

#include "platform/animation/AnimationController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace kro::content::title {

struct UpgradeBox {
    platform::SceneObject* root = nullptr;
    platform::AnimationController* animator = nullptr;
    platform::CanvasGroup* panel = nullptr;  // the button's canvas group: one of the title panels
    platform::Button* button = nullptr;
};

// The box at a world position; its button sits at the given position of the title layout (canvas units
// from the screen's centre).
UpgradeBox BuildUpgradeBox(platform::Scene& scene, const platform::Vec3& position,
                           const platform::Vec2& buttonPosition);

}  // namespace kro::content::title
