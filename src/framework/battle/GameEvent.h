// GameEvent (battle) - the battle scene's event bundle. The framework part:
// entity, touch and haptics events, and onTweenActivate(owner system or
// nullptr, sequence), whose listener (the tween system) takes the sequence
// over; raising it before the tween system subscribed is harmless, as raising
// any event without listeners is. The scene's own game events follow the
// framework ones; their argument classes are declared, not included, so the
// framework stays below the scene. Created and owned by the master system.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/FrameworkEvents.h"
#include "framework/battle/HapticsType.h"
#include "framework/battle/fwd.h"
#include "platform/core/Sequence.h"

namespace platform {
class Camera;
}  // namespace platform

namespace kro::Common {
class Currency;
}  // namespace kro::Common

namespace kro::Battle {

class AttackerComponent;
class BuffRecieverComponent;
class BuffType;
class CameraFollowerComponent;
class DropItemComponent;
class HitpointComponent;

using BuffList = std::vector<std::shared_ptr<BuffType>>;
using HitpointList = std::vector<HitpointComponent*>;

class GameEvent : public Tessel::EntityEvents, public Tessel::TouchEvents {
public:
    // Spends an amount if affordable; false (and nothing changes) otherwise.
    using ConsumeCurrencyFunc = std::function<bool(kro::Common::Currency&, int)>;

    Tessel::Event<> onGameStarted;  // not raised in the battle
    Tessel::Event<> onGameFailed;   // the player died
    Tessel::Event<> onGameCleared;  // the floor's clock ran out
    Tessel::Event<HapticsType> onVribrate;
    // An attacker's damage batch of this frame was applied.
    Tessel::Event<AttackerComponent&> onAttacked;
    Tessel::Event<BuffRecieverComponent&, const std::shared_ptr<BuffType>&> onGetBuff;
    Tessel::Event<CameraFollowerComponent&, platform::Camera&> onSetCamera;
    Tessel::Event<kro::Common::Currency&, int> onGetCurrency;
    ConsumeCurrencyFunc onConsumeCurrency;
    Tessel::Event<kro::Common::Currency&> onChangeCurrencyAmount;
    // An enemy has landed after dropping in; its AI starts.
    Tessel::Event<Tessel::Entity&> onEnemySpawnEffectCompleted;
    Tessel::Event<> onLevelUp;  // not raised in the battle
    // Targets, amount (negative heals), critical, buffs given to the targets.
    Tessel::Event<const HitpointList&, int, bool, const BuffList&> onDamage;
    Tessel::Event<HitpointComponent&> onDead;
    // Collector entity and the pickup it was granted.
    Tessel::Event<Tessel::Entity&, DropItemComponent&> onGetItem;
    Tessel::Event<AGameSystem*, platform::Sequence&> onTweenActivate;
};

}  // namespace kro::Battle
