// AGameSystem (Tessel) - the base of the template scene's game systems. The
// master system sets the references of SystemReferences and then calls
// SetupEvents, where a system subscribes and assigns hooks (and must not
// touch other systems: the next one has no references yet). OnLoaded comes
// once all systems are set up; OnDestroy from the master's Destructor. A
// system that updates also implements IUpdateSystem (SystemPhases.h).
#pragma once

#include "framework/SystemReferences.h"

namespace Tessel {

class AGameSystem : public SystemReferences<MasterSystem, GameEvent, GameFunction, GameStat> {
public:
    AGameSystem() = default;
    AGameSystem(const AGameSystem&) = delete;
    AGameSystem& operator=(const AGameSystem&) = delete;
    virtual ~AGameSystem() = default;

    virtual void SetupEvents() {}
    virtual void OnLoaded() {}
    virtual void OnDestroy() {}
};

}  // namespace Tessel
