// SystemPhases - the per-frame phases a game system may take part in, in
// addition to deriving from its scene's AGameSystem. The master system sorts
// its systems by these interfaces when it is built; deltaTime is the frame
// time in seconds.
//   IUpdateSystem      OnUpdate every frame, in system order
//   IPreUpdateSystem   before the update phase, stepped to completion within the frame
//   IPostUpdateSystem  after the update phase, stepped to completion within the frame
//   ILateUpdateSystem  recognised at construction but never driven
//   IDrawGizmos        debug drawing in tools; the master system does not drive it
// A long phase must report itself finished within a bounded number of steps.
#pragma once

#include "platform/core/fwd.h"

namespace Tessel {

class IUpdateSystem {
public:
    virtual ~IUpdateSystem() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

class IPreUpdateSystem {
public:
    virtual ~IPreUpdateSystem() = default;
    virtual void StartPreUpdate() = 0;
    virtual void OnPreUpdate(float deltaTime) = 0;
    [[nodiscard]] virtual bool IsFinishedPreUpdate() = 0;
};

class IPostUpdateSystem {
public:
    virtual ~IPostUpdateSystem() = default;
    virtual void StarPostUpdate() = 0;
    virtual void OnPostUpdate(float deltaTime) = 0;
    [[nodiscard]] virtual bool IsFinishedPostUpdate() = 0;
};

class ILateUpdateSystem {
public:
    virtual ~ILateUpdateSystem() = default;
    virtual void OnLateUpdate(float deltaTime) = 0;
};

class IDrawGizmos {
public:
    virtual ~IDrawGizmos() = default;
    [[nodiscard]] virtual bool shouldDrawGizmos() const = 0;
    virtual void OnDrawGizmos(platform::SceneObject& object) = 0;
};

}  // namespace Tessel
