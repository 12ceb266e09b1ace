#include "battle/buffs/Buff_MoveStop.h"

#include "battle/components/BuffRecieverComponent.h"
#include "battle/components/HumanComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "framework/Entity.h"
#include "platform/animation/AnimationController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle {
namespace {

void Freeze(BuffRecieverComponent& holder, bool frozen) {
    Tessel::Entity& entity = *holder.owner();
    auto* move = entity.GetComponent<MoveComponent>();
    // The body is kinematic at the end as well as at the start: enemies are driven by their
    // navigation agents, so a kinematic body follows the agent the same as a dynamic one does.
    if (move != nullptr && move->rigidbody != nullptr) move->rigidbody->SetKinematic(true);
    auto* ai = entity.GetComponent<AIInputComponent>();
    if (ai != nullptr && ai->navMeshAgent != nullptr) {
        ai->navMeshAgent->SetSpeed(frozen || move == nullptr ? 0.0F : move->moveSpeed);
    }
    auto* human = entity.GetComponent<HumanComponent>();
    if (human != nullptr && human->animator != nullptr) human->animator->speed = frozen ? 0.0F : 1.0F;
}

}  // namespace

void Buff_MoveStop::GetBuff(BuffRecieverComponent& getter, BuffStatus&, SystemBaseItems&) {
    Freeze(getter, true);
}

void Buff_MoveStop::ReleaseBuff(BuffRecieverComponent& releaser, BuffStatus&, SystemBaseItems&) {
    Freeze(releaser, false);
}

}  // namespace kro::Battle
