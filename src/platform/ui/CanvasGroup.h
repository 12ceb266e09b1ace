// CanvasGroup - common settings for a user-interface object and everything
// below it: an opacity that multiplies theirs, whether their buttons can be
// pressed, and whether they take touches at all (a group that does not block
// lets touches through to whatever lies underneath). Nested groups combine:
// alphas multiply, the flags must hold in every group above a widget.
#pragma once

#include "platform/core/ObjectComponent.h"

namespace platform {

class CanvasGroup : public ClonedComponent<CanvasGroup> {
public:
    float alpha = 1.0F;
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace platform
