// TouchSystemOf<SystemBase> - the touch system shared by the backpack and
// battle scenes (each names its own TouchSystem from it): a TouchTracker
// stepped once per frame on the scene's events, switched by onEnableTounch.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/TouchTracker.h"

namespace Tessel {

template <class SystemBase>
class TouchSystemOf : public SystemBase, public IUpdateSystem, public TouchTracker {
public:
    void SetupEvents() override {
        this->gameEvent->onEnableTounch.Append([this](bool enable) { OnEnableTouch(enable); });
    }
    void OnUpdate(float deltaTime) override { Step(deltaTime, *this->gameEvent); }
};

}  // namespace Tessel
