/*
 * Carries pickups from an enemy's death to the player. A death event spawns them, the spawn event
 * resets each one and hooks up its trigger, and a touch or the game-cleared sweep grants it. The
 * grant happens at once; the flight to the collector that follows is only visual and runs as a
 * coroutine passed to the tween event. The Idle and Get states are shared by both ways of
 * collecting, so a pickup must be marked Get before its grant runs. Collectors need their listener
 * owner set before touches can be matched to them.
 */
#include "battle/items/ItemDropSystem.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/ColliderTriggerListener.h"
#include "battle/EntitySpawning.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/items/AItemDropFunc.h"
#include "battle/items/AItemGetFunc.h"
#include "battle/items/ItemDropperComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/items/ItemType.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/Curve.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace kro::Battle {
namespace {

// Without a curve the progress is used as it is, which gives linear motion. The clamp stops an
// overshooting curve from carrying the pickup past its target or making its scale negative.
float Clamped(const std::shared_ptr<const platform::Curve>& curve, float p) {
    return std::clamp(curve ? curve->Evaluate(p) : p, 0.0F, 1.0F);
}
// Unclamped, so a curve may go above 1 or below 0; without a curve there is no hop.
float Height(const std::shared_ptr<const platform::Curve>& curve, float p) {
    return curve ? curve->Evaluate(p) : 0.0F;
}

platform::RigidBody* BodyOf(const DropItemComponent& item) {
    auto* move = item.owner()->GetComponent<MoveComponent>();
    return move != nullptr ? move->rigidbody : nullptr;
}

// Where the flight is at progress p: a hop above the target, eased in, shrinking away.
void Fly(DropItemComponent& item, const platform::Vec3& from, const platform::Vec3& collector, float p) {
    const EaseDefinition& ease = Resources().easeDef;
    platform::Transform& transform = *item.owner()->transform;
    // The hop raises the target, not the pickup, so its effect is weighted by the same easing as
    // the travel. With no curves set and p at 0.5, the pickup is halfway along a straight line and
    // at half size.
    const platform::Vec3 target = collector + ItemDropSystem::itemCollectJumpingVec * Height(ease.jump, p);
    transform.SetPosition(from + (target - from) * Clamped(ease.easeOut, p));
    const float scale = 1.0F - Clamped(ease.easeIn, p);
    transform.localScale = {scale, scale, scale};
}

}  // namespace

// The handlers capture this, so the system must outlive any raising of these events.
void ItemDropSystem::SetupEvents() {
    gameEvent->onDead.Append([this](HitpointComponent& hitpoint) { DropItems(hitpoint); });
    gameEvent->onSpawnedEntity.Append([this](Tessel::Entity& entity) { SetupDropItem(entity); });
    gameEvent->onGameCleared.Append([this] { GetAllFieldItem(); });
}

void ItemDropSystem::SystemSetupBeforeStart() {
    entityManager->Foreach<ItemCollectorGroup>([](ItemCollectorGroup& group) {
        if (group.data1 != nullptr && group.data1->itemGetListener != nullptr) {
            // GetItem goes from the touching collider to its listener and then to this owner; with
            // a null owner it ignores the touch.
            group.data1->itemGetListener->owner = group.entity;
        }
    });
}

// Runs for any spawned entity and leaves those that are not pickups alone. Pickups are reused from
// a pool, so what an earlier collection changed, such as layer, scale, collider, state and
// kinematic flag, is put back here.
void ItemDropSystem::SetupDropItem(Tessel::Entity& entity) {
    auto* item = entity.GetComponent<DropItemComponent>();
    if (item == nullptr) return;
    auto* move = entity.GetComponent<MoveComponent>();
    if (move == nullptr || move->rigidbody == nullptr) {
        platform::Log::Error("item: pickup " + entity.gameObject->name + " has no MoveComponent with a body");
        return;
    }
    entity.gameObject->SetLayer(LayerDefinition::LAYERNUMBER_BATTLEDEFAULT);
    entity.transform->localScale = {1, 1, 1};
    if (item->collider != nullptr) item->collider->SetEnabled(true);
    item->state = DropItemComponent::State::Idle;
    move->enable = false;
    platform::RigidBody& body = *move->rigidbody;
    body.SetKinematic(false);
    body.SetVelocity({0, 0, 0});
    body.SetAngularVelocity({0, 0, 0});
    if (item->rendererRoot != nullptr) item->rendererRoot->GetTransform().localPosition = {0, 0, 0};
    body.SetUseGravity(!item->isFloat);
    // A floating pickup has no gravity to settle it, so strong drag brings any push to a stop.
    body.SetDrag(item->isFloat ? 10.0F : 0.0F);
    // A null owner also means that the handler has not been appended yet. Without this test a
    // reused pickup would gain another handler with each spawn.
    if (item->listener != nullptr && item->listener->owner == nullptr) {
        item->listener->owner = &entity;
        item->listener->onTriggerEnter.Append(
            [this](Tessel::Entity* owner, platform::Collider& other) { GetItem(owner, other); });
    }
}

void ItemDropSystem::DropItems(HitpointComponent& hitpoint) {
    auto* dropper = hitpoint.owner()->GetComponent<ItemDropperComponent>();
    if (dropper == nullptr) return;
    const BattleResources& resources = Resources();
    if (dropper->dropMoneyAmount > 0 && resources.itemType_Money != nullptr) {
        // The whole amount goes into a single pickup. It is written after DropItem returns, so
        // neither the spawn handlers nor the drop function can rely on it.
        DropItemComponent* money = DropItem(*dropper, *resources.itemType_Money);
        if (auto* getter =
                money != nullptr ? dynamic_cast<Item_Money*>(money->itemGetAttribute.Item()) : nullptr)
            getter->getAmount = dropper->dropMoneyAmount;
    }
    if (dropper->dropExpAmount > 0 && resources.itemType_Exp != nullptr) {
        DropItemComponent* orb = DropItem(*dropper, *resources.itemType_Exp);
        if (auto* getter =
                orb != nullptr ? dynamic_cast<Item_EXPOrb*>(orb->itemGetAttribute.Item()) : nullptr)
            getter->getAmount = dropper->dropExpAmount;
    }
    for (const ItemDropInfo& info : dropper->otherDropItems) {
        if (info.itemType == nullptr) continue;
        // dropNum counts independent rolls, not guaranteed drops: a value of 3 yields anywhere
        // from 0 to 3 pickups.
        for (int roll = 0; roll < info.dropNum; ++roll) {
            if (platform::Random::Value() <= info.dropRateAgainst1Item) DropItem(*dropper, *info.itemType);
        }
    }
}

// Returns null when there is no template or when the spawned entity has no DropItemComponent, so
// callers must check the result before using it.
DropItemComponent* ItemDropSystem::DropItem(ItemDropperComponent& dropper, const ItemType& itemType) {
    const platform::SceneObject* prefab = itemType.itemPrefab ? itemType.itemPrefab.Item()->Get() : nullptr;
    if (prefab == nullptr) {
        platform::Log::Error("item: an item type without a pickup template was dropped");
        return nullptr;
    }
    Tessel::Entity& item = SpawnEntityAt(*systemBaseItems, *prefab, dropper.owner()->transform->Position());
    if (dropper.dropFunction) dropper.dropFunction.Item()->Drop(dropper, item, *systemBaseItems);
    return item.GetComponent<DropItemComponent>();
}

void ItemDropSystem::GetItem(Tessel::Entity* itemEntity, platform::Collider& other) {
    if (itemEntity == nullptr) return;
    auto* listener = other.Object().GetComponent<ColliderTriggerListener>();
    if (listener == nullptr || listener->owner == nullptr) return;
    auto* collector = listener->owner->GetComponent<ItemCollectorComponent>();
    // The collector may have other colliders; only contact with its pickup collider counts.
    if (collector == nullptr || collector->itemGetCollider != &other) return;
    auto* item = itemEntity->GetComponent<DropItemComponent>();
    // Repeated trigger events for a pickup already granted stop here.
    if (item == nullptr || item->state == DropItemComponent::State::Get) return;
    item->state = DropItemComponent::State::Get;
    // A granted pickup shrinks away in its flight; its collider has nothing left to touch.
    if (item->collider != nullptr) item->collider->SetEnabled(false);
    itemEntity->gameObject->SetLayer(LayerDefinition::LAYERNUMBER_EFFECT);
    // Granted before the flight begins, so the reward does not depend on the animation finishing.
    if (item->itemGetAttribute) item->itemGetAttribute.Item()->Get(*systemBaseItems);
    platform::Sequence flight = GetItemIE(*item, *listener->owner);
    gameEvent->onTweenActivate.Raise(this, flight);
    gameEvent->onGetItem.Raise(*listener->owner, *item);
}

// Both references are used across frames, so the pickup and the collector must stay valid until
// the flight ends.
platform::Sequence ItemDropSystem::GetItemIE(DropItemComponent& item, Tessel::Entity& collector) {
    const platform::Vec3 start = item.owner()->transform->Position();
    // Kinematic, so gravity and collisions do not pull against the positions set by the flight.
    if (platform::RigidBody* body = BodyOf(item)) body->SetKinematic(true);
    for (float counter = 0.0F;; counter += TweenSystem::timeInFrame) {
        // Progress is set to exactly 1 on the last pass, so the pickup reaches its end point
        // before it is removed, however the frame times add up.
        const float p = counter < ITEMGET_MOVETIME ? counter / ITEMGET_MOVETIME : 1.0F;
        Fly(item, start, collector.transform->Position(), p);
        if (p >= 1.0F) break;
        co_yield nullptr;
    }
    RemoveEntity(*systemBaseItems, *item.owner());
    // Back to full size while parked in the pool, so its collider wakes with a valid size when reused.
    item.owner()->transform->localScale = {1, 1, 1};
}

Tessel::Entity* ItemDropSystem::PlayerEntity() const {
    // The registered player is preferred; the first collector found stands in when none is
    // registered.
    if (gameStat->playerGroup != nullptr) return gameStat->playerGroup->entity;
    return entityManager->GetFirst<ItemCollectorGroup>();
}

void ItemDropSystem::GetAllFieldItem() {
    Tessel::Entity* player = PlayerEntity();
    if (player == nullptr) return;
    sweep.clear();
    // Gathers first and grants afterwards, so grants and event handlers do not run inside the
    // Foreach.
    entityManager->Foreach<DropItemGroup>([this](DropItemGroup& group) {
        DropItemComponent* item = group.data1;
        if (item != nullptr && item->state == DropItemComponent::State::Idle) sweep.push_back(item);
    });
    for (DropItemComponent* item : sweep) {
        // Marked granted like a touched pickup, so nothing can grant it a second time.
        item->state = DropItemComponent::State::Get;
        if (item->collider != nullptr) item->collider->SetEnabled(false);
        if (item->itemGetAttribute) item->itemGetAttribute.Item()->Get(*systemBaseItems);
        gameEvent->onGetItem.Raise(*player, *item);
    }
    platform::Sequence flight = GetAllItemIE(sweep, *player);
    gameEvent->onTweenActivate.Raise(this, flight);
}

// The list is taken by value so that the coroutine keeps its own copy while sweep is free to be
// cleared and refilled.
platform::Sequence ItemDropSystem::GetAllItemIE(std::vector<DropItemComponent*> items,
                                                Tessel::Entity& player) {
    for (DropItemComponent* item : items) {
        if (platform::RigidBody* body = BodyOf(*item)) body->SetKinematic(true);
    }
    // Finished entries are flagged instead of erased, which keeps the indices used for the timing
    // below unchanged.
    std::vector<bool> removed(items.size(), false);
    const float duration =
        static_cast<float>(items.size()) * ALLITEMGETEFFECT_ERRORBETWEENITEM + ITEMGET_MOVETIME;
    for (float counter = 0.0F;; counter += TweenSystem::timeInFrame) {
        const float p = counter < duration ? counter / duration : 1.0F;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (removed[i]) continue;
            DropItemComponent& item = *items[i];
            // Entry 0 has t equal to p, and a positive spacing makes t grow faster for later
            // entries, so they reach the threshold sooner and the pickups do not all vanish
            // together.
            const float t = (static_cast<float>(i) * ALLITEMGETEFFECT_ERRORBETWEENITEM + 1.0F) * p;
            if (t >= ITEMGET_MOVETIME) {
                removed[i] = true;
                // An object that is already inactive is not removed a second time.
                if (item.owner()->gameObject->ActiveInHierarchy())
                    RemoveEntity(*systemBaseItems, *item.owner());
                item.owner()->transform->localScale = {1, 1, 1};
                continue;
            }
            // A chase from wherever the pickup is this frame.
            Fly(item, item.owner()->transform->Position(), player.transform->Position(), t);
        }
        if (p >= 1.0F) break;
        co_yield nullptr;
    }
}

void ItemDropSystem::OnUpdate(float deltaTime) {
    waveTimeCounter += deltaTime;
    // Subtracting the threshold instead of resetting to zero keeps the overshoot, so the wave
    // loses no time when it wraps.
    if (waveTimeCounter >= FLOAT_WAVEREPEAT_THRESHOLD) waveTimeCounter -= FLOAT_WAVEREPEAT_THRESHOLD;
    // One offset is computed per update and shared, so all floating pickups bob in step.
    const platform::Vec3 bob{0, std::sin(waveTimeCounter) * FLOAT_WAVEPOWER, 0};
    entityManager->Foreach<DropItemGroup>([&bob](DropItemGroup& group) {
        DropItemComponent* item = group.data1;
        if (item != nullptr && item->isFloat && item->rendererRoot != nullptr)
            item->rendererRoot->GetTransform().localPosition = bob;
    });
}

}  // namespace kro::Battle
