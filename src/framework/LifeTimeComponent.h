// LifeTimeComponent (Tessel) - how long an entity lives once registered, in
// seconds of frame time. Declared for completeness of the framework; the
// scenes use their own copies (kro::BackPack::LifeTimeComponent2,
// kro::Battle::LifeTimeComponent).
#pragma once

#include "framework/IComponent.h"

namespace Tessel {

class LifeTimeComponent : public Component<LifeTimeComponent, ComponentTypeId::LifeTimeComponent> {
public:
    float lifetime = 3;   // seconds
    float timeCount = 0;  // seconds lived since the last registration
};

}  // namespace Tessel
