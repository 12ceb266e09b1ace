// LifeTimeComponent2 - the backpack scene's life time of an entity (effects
// that remove themselves), in seconds of frame time.
#pragma once

#include "framework/IComponent.h"

namespace kro::BackPack {

class LifeTimeComponent2
    : public Tessel::Component<LifeTimeComponent2, Tessel::ComponentTypeId::LifeTimeComponent2> {
public:
    float lifetime = 3;   // seconds
    float timeCount = 0;  // seconds lived since the last registration
};

}  // namespace kro::BackPack
