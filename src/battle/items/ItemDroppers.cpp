/*
 * Two ways for a pickup to leave a body. The burst is finished within its one call: it sets the
 * rigid body up and pushes it. The rise only builds a coroutine and hands it to the tween system
 * through onTweenActivate, so its last physics settings are made when that coroutine ends. Both
 * write isFloat on the pickup, and the rise also watches the pickup's state to know when to stop.
 */
#include <algorithm>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/DetailedCalculator.h"
#include "battle/components/MoveComponent.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemDrop_Floating.h"
#include "battle/items/ItemDrop_Spread.h"
#include "framework/Entity.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/Curve.h"
#include "platform/core/Transform.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle {
namespace {

// Gives nullptr both for an item without a mover and for a mover without a body.
platform::RigidBody* BodyOf(Tessel::Entity& item) {
    auto* move = item.GetComponent<MoveComponent>();
    return move != nullptr ? move->rigidbody : nullptr;
}

}  // namespace

void ItemDrop_Spread::Drop(ItemDropperComponent&, Tessel::Entity& item, SystemBaseItems&) {
    // The flag and the body settings are written in full, because a pooled pickup can still carry
    // those of an earlier floating drop.
    if (auto* drop = item.GetComponent<DropItemComponent>()) drop->isFloat = false;
    platform::RigidBody* body = BodyOf(item);
    if (body == nullptr) return;
    body->SetUseGravity(true);
    body->SetConstraints(platform::BodyConstraints::None);
    body->SetDrag(0.0F);
    // With draws in [-1, 1], adding up moves the y part to [0, 2]: a draw of (0.5, -1, 0.2)
    // becomes (0.5, 0, 0.2).
    const platform::Vec3 push = DetailedCalculator::GetRandomizeVector() + platform::Vec3{0, 1, 0};
    body->AddForce(push * itemDropSpreadPower, platform::ForceMode::Impulse);
    body->AddTorque(DetailedCalculator::GetRandomizeVector() * 360.0F, platform::ForceMode::Impulse);
}

void ItemDrop_Floating::Drop(ItemDropperComponent&, Tessel::Entity& item, SystemBaseItems& systemBaseItems) {
    auto* drop = item.GetComponent<DropItemComponent>();
    if (drop == nullptr) return;
    // The default itemStopPointY of 2 gives a rise of 4 units.
    platform::Sequence rise = RiseIE(item, *drop, tweenTime, 2.0F * itemStopPointY);
    systemBaseItems.gameEvent->onTweenActivate.Raise(nullptr, rise);
}

// The coroutine keeps references to the item and its component, so both must outlive the rise.
platform::Sequence ItemDrop_Floating::RiseIE(Tessel::Entity& item, DropItemComponent& drop, float time,
                                             float rise) {
    platform::Transform& transform = *item.transform;
    platform::RigidBody* body = BodyOf(item);
    const platform::Vec3 start = transform.Position();
    const platform::Vec3 end = start + platform::Vec3{0, rise, 0};
    const auto& curve = Resources().easeDef.bouncingCurve;
    if (body != nullptr) body->SetConstraints(platform::BodyConstraints::FreezeRotation);
    for (float counter = 0.0F;; counter += TweenSystem::timeInFrame) {
        // A pickup collected during its rise belongs to its flight from then on.
        if (drop.state != DropItemComponent::State::Idle) co_return;
        // A time of 0 gives p = 1 on the first pass, so nothing is divided by zero.
        const float p = counter < time ? counter / time : 1.0F;
        // Without a curve the rise is linear; a curve value outside 0 to 1 is cut to the ends of
        // the path.
        const float eased = std::clamp(curve ? curve->Evaluate(p) : p, 0.0F, 1.0F);
        transform.SetPosition(start + (end - start) * eased);
        // Tested after the move, so that the position for p = 1 is still applied.
        if (p >= 1.0F) break;
        co_yield nullptr;
    }
    // Reached only by a full rise; a pickup collected on the way returns earlier and keeps its
    // flag and body settings.
    drop.isFloat = true;
    if (body != nullptr) {
        body->SetUseGravity(true);
        body->SetDrag(10.0F);
        body->SetVelocity({0, 0, 0});
    }
}

}  // namespace kro::Battle
