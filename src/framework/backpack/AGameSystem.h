// AGameSystem (backpack) - the base of the backpack scene's game systems.
// The master system sets the references and then calls SetupEvents, one
// system at a time; OnLoaded comes once the scene has announced its level
// entities and restored the save; OnDestroy from the master's Destructor. A
// system that updates also implements Tessel::IUpdateSystem.
#pragma once

#include "framework/SystemReferences.h"
#include "framework/backpack/fwd.h"

namespace kro::BackPack {

class AGameSystem : public Tessel::SystemReferences<MasterSystem, GameEvent, GameFunction, GameStat> {
public:
    AGameSystem() = default;
    AGameSystem(const AGameSystem&) = delete;
    AGameSystem& operator=(const AGameSystem&) = delete;
    virtual ~AGameSystem() = default;

    virtual void OnLoaded() {}
    virtual void SetupEvents() {}
    virtual void OnDestroy() {}
};

}  // namespace kro::BackPack
