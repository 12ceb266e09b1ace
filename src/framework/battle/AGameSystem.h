// AGameSystem (battle) - the base of the battle scene's game systems. The
// master system gives every system its references and systemBaseItems
// before any system runs SetupGameStat and then SetupEvents (both for one
// system before the next). SystemSetupBeforeStart comes from
// InitializeAllSystem, OnDestroy from the master's Destructor. A system that
// updates also implements Tessel::IUpdateSystem; one that takes canvases
// ISystemUseUI<...>.
#pragma once

#include "framework/SystemReferences.h"
#include "framework/battle/fwd.h"

namespace kro::Battle {

class AGameSystem : public Tessel::SystemReferences<MasterSystem, GameEvent, GameFunction, GameStat> {
public:
    AGameSystem() = default;
    AGameSystem(const AGameSystem&) = delete;
    AGameSystem& operator=(const AGameSystem&) = delete;
    virtual ~AGameSystem() = default;

    SystemBaseItems* systemBaseItems = nullptr;

    virtual void SetupGameStat() {}
    virtual void SetupEvents() {}
    virtual void OnDestroy() {}
    virtual void SystemSetupBeforeStart() {}
};

}  // namespace kro::Battle
