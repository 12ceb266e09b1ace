// GameEvent - the battle scene's bundle of event delegates.
//
// One instance per master system. Systems subscribe in SetupEvents, in the
// order of the system list; the entity manager, created before any system,
// is always the first listener of onSpawnedEntity and onRemovedEntity.
// Raising is synchronous on the main thread; a listener may raise further
// events. Delegates declared for the framework but raised by nobody in this
// scene are kept so that every scene's bundle has the same shape.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/HapticsType.h"
#include "framework/Event.h"
#include "framework/FrameworkEvents.h"
#include "platform/core/Sequence.h"

namespace platform {
class Camera;
}  // namespace platform

namespace kro::Battle {

class AGameSystem;
class AttackerComponent;
class BuffRecieverComponent;
class BuffType;
class CameraFollowerComponent;
class Currency;
class DropItemComponent;
class HitpointComponent;

using BuffList = std::vector<std::shared_ptr<BuffType>>;
using HitpointList = std::vector<HitpointComponent*>;

class GameEvent : public Tessel::EntityEvents, public Tessel::TouchEvents {
public:
    // Spends an amount if affordable; false (and nothing changes) otherwise.
    using ConsumeCurrencyFunc = std::function<bool(Currency&, int)>;

    GameEvent();

    // onSpawnedEntity, onRemovedEntity, onFinishedPreload, onRemoveGameObject: Tessel::EntityEvents.
    Tessel::Event<> onGameStarted;
    Tessel::Event<> onGameFailed;
    Tessel::Event<> onGameCleared;
    // onEnableTounch and the single-touch events: Tessel::TouchEvents.
    Tessel::Event<HapticsType> onVribrate;
    Tessel::Event<AttackerComponent&> onAttacked;
    Tessel::Event<BuffRecieverComponent&, const std::shared_ptr<BuffType>&> onGetBuff;
    Tessel::Event<CameraFollowerComponent&, platform::Camera&> onSetCamera;
    Tessel::Event<Currency&, int> onGetCurrency;
    ConsumeCurrencyFunc onConsumeCurrency;
    Tessel::Event<Currency&> onChangeCurrencyAmount;
    Tessel::Event<Tessel::Entity&> onEnemySpawnEffectCompleted;
    Tessel::Event<> onLevelUp;
    // Targets, amount (negative heals), critical, buffs given to the targets.
    Tessel::Event<const HitpointList&, int, bool, const BuffList&> onDamage;
    Tessel::Event<HitpointComponent&> onDead;
    Tessel::Event<Tessel::Entity&, DropItemComponent&> onGetItem;
    // Owner system (may be none) and the sequence; the tween system takes the sequence.
    Tessel::Event<AGameSystem*, platform::Sequence&> onTweenActivate;
};

}  // namespace kro::Battle
