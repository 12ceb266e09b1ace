// LifeTimeComponent (battle) - how long a battle entity (an effect, a bullet
// trail, a warning) lives once registered, in seconds of frame time. A
// disabled component neither counts nor expires.
#pragma once

#include "framework/IComponent.h"

namespace kro::Battle {

class LifeTimeComponent
    : public Tessel::Component<LifeTimeComponent, Tessel::ComponentTypeId::BattleLifeTimeComponent> {
public:
    bool enabled = true;
    float lifetime = 3;   // seconds
    float timeCount = 0;  // seconds lived since the last spawn
};

}  // namespace kro::Battle
