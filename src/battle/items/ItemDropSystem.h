// ItemDropSystem - drops, pickup and the floor-clear sweep.
//
// A dying enemy with an ItemDropperComponent drops one money pickup worth its
// whole money reward, one experience orb worth its whole experience reward,
// and every extra item its drop list rolls (each roll: a draw in [0, 1] at
// most the item's rate). A pickup touched by a collector's own collect
// collider is granted at once, announced (onGetItem), and hops to the
// collector shrinking away in ITEMGET_MOVETIME; at floor clear every pickup
// still lying on the floor is granted and all fly to the player together.
// Every pickup is granted exactly once (state Idle -> Get). Pooled pickups
// subscribe their trigger handler once per instance; bobbing is one shared
// sine per frame. Enemies killed at time-out have had their rewards zeroed by
// the floor rule, so they drop nothing.
#pragma once

#include <vector>

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace platform {
class Collider;
}  // namespace platform

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class DropItemComponent;
class HitpointComponent;
class ItemDropperComponent;
class ItemType;

class ItemDropSystem : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr float ITEMGET_MOVETIME = 0.8F;
    static constexpr float ALLITEMGETEFFECT_ERRORBETWEENITEM = 0.001F;
    static constexpr float FLOAT_WAVEPOWER = 0.1F;
    static constexpr float FLOAT_WAVEREPEAT_THRESHOLD = 6.28F;
    static constexpr platform::Vec3 itemCollectJumpingVec{0, 1.5F, 0};

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    void SetupDropItem(Tessel::Entity& entity);
    void DropItems(HitpointComponent& hitpoint);
    // Spawns one pickup of the type at the dropper and sends it off; nullptr when the data gives no template.
    DropItemComponent* DropItem(ItemDropperComponent& dropper, const ItemType& itemType);
    void GetItem(Tessel::Entity* item, platform::Collider& other);
    void GetAllFieldItem();

private:
    platform::Sequence GetItemIE(DropItemComponent& item, Tessel::Entity& collector);
    platform::Sequence GetAllItemIE(std::vector<DropItemComponent*> items, Tessel::Entity& player);
    [[nodiscard]] Tessel::Entity* PlayerEntity() const;

    float waveTimeCounter = 0.0F;
    std::vector<DropItemComponent*> sweep;  // scratch list of the floor-clear sweep
};

}  // namespace kro::Battle
