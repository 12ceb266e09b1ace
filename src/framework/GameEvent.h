// GameEvent (Tessel) - the template scene's event bundle: the framework events
// every scene has, plus the template's own renderer and volume events that no
// scene raises. Created and owned by the master system.
#pragma once

#include <vector>

#include "framework/FrameworkEvents.h"
#include "framework/HapticsType.h"

namespace Tessel {

class GameEvent : public EntityEvents, public TouchEvents {
public:
    Event<HapticsType> onVribrate;
    Event<platform::ObjectComponent&> onUpdateInstancingDeltaTime;                         // the renderer
    Event<const std::vector<platform::ObjectComponent*>&, int> onPlayInstancingAnimation;  // renderers, index
    Event<float> onChangeSoundFXVolume;
    Event<float> onChangeBGMVolume;
    Event<float> onChangeAmbientSoundVolume;
};

}  // namespace Tessel
