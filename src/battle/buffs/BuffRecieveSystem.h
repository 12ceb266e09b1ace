// BuffRecieveSystem - keeps every character's active buffs, runs their
// per-frame effect and releases them when their time is up.
//
// Buffs arrive through onGetBuff (the angel wing) and with every damage batch
// (the attacker's takeBuffs, given after the hit-point system has applied the
// batch, whether or not its damage landed). A buff given again while it runs
// is dropped without release and started afresh, so it runs its full time
// from the last start. Timing is frame-exact: a buff is released in the first
// frame its counter reaches its time, after its last per-frame call in the
// frame before. Characters without a BuffRecieverComponent are skipped.
#pragma once

#include <memory>

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"
#include "framework/battle/GameEvent.h"

namespace kro::Battle {

class BuffRecieverComponent;
class BuffType;

class BuffRecieveSystem : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Starts (or restarts) one buff on a holder.
    void GetBuff(BuffRecieverComponent& buffReciever, const std::shared_ptr<BuffType>& buffType);
    // Gives every buff of a damage batch to every target that can receive buffs, in order.
    void GetBuff(const HitpointList& targetCharacters, const BuffList& recieveBuffs);
};

}  // namespace kro::Battle
