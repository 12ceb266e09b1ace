// GameEvent (battle) - the battle scene's event bundle. The framework part:
// entity, touch and haptics events, and onTweenActivate(owner system or
// nullptr, sequence), whose listener (the tween system) takes the sequence
// over; raising it before the tween system subscribed is harmless, as raising
// any event without listeners is. The scene's own game events follow the
// framework ones; their argument classes are declared, not included, so the
// framework stays below the scene. Created and owned by the master system.
#pragma once

#include "framework/FrameworkEvents.h"
#include "framework/battle/HapticsType.h"
#include "framework/battle/fwd.h"
#include "platform/core/Sequence.h"

namespace kro::Battle {

class GameEvent : public Tessel::EntityEvents, public Tessel::TouchEvents {
public:
    Tessel::Event<HapticsType> onVribrate;
    Tessel::Event<AGameSystem*, platform::Sequence&> onTweenActivate;
};

}  // namespace kro::Battle
