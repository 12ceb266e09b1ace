// StackLayout - puts the active child rectangles of its object one after
// another, top to bottom or left to right, with a gap between them, and
// centres the whole stack in the object's rectangle along that axis. Each
// child keeps its size and its place across the axis.
//
// Hidden children take no room, so a panel switched off leaves no hole and
// the rest stays centred. The root canvas applies every layout below it each
// time it lays itself out (every frame, before drawing and hit-testing), so
// content that changes at run time is restacked before anyone sees it.
#pragma once

#include "platform/core/ObjectComponent.h"

namespace platform {

enum class StackAxis { Vertical = 0, Horizontal = 1 };

class StackLayout : public ClonedComponent<StackLayout> {
public:
    StackAxis axis = StackAxis::Vertical;
    float spacing = 0.0F;  // canvas units between neighbours

    void Apply() const;
};

}  // namespace platform
