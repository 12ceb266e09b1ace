// FrameworkEvents - the events every scene's GameEvent bundle has, in two
// parts the framework's systems listen to or raise:
//   EntityEvents: entities entering and leaving the scene (the entity manager
//     is their first listener), preloading, plain object removal;
//   TouchEvents: the single-finger events of the touch system, in screen
//     pixels (z = 0), and the switch that turns touch input on or off.
// Each scene's GameEvent derives from both and adds its haptics event, its
// tween event and its own game events.
#pragma once

#include "framework/Event.h"
#include "framework/fwd.h"
#include "platform/core/Math.h"
#include "platform/core/fwd.h"

namespace Tessel {

struct EntityEvents {
    Event<Entity&> onSpawnedEntity;
    Event<Entity&> onRemovedEntity;
    Event<> onFinishedPreload;
    Event<platform::SceneObject&> onRemoveGameObject;
};

struct TouchEvents {
    Event<bool> onEnableTounch;
    Event<platform::Vec3> onOneTouchBegin;
    Event<platform::Vec3> onOneTouchMove;
    Event<platform::Vec3> onOneTouchStayed;
    Event<platform::Vec3> onOneTouchEnded;
    Event<platform::Vec3> onDoubleTouch;
    Event<platform::Vec3> onLongTouchBegin;
    Event<platform::Vec3> onOneTouchCanceled;
};

}  // namespace Tessel
