/*
 * Runs the tackle as one sequence: it fixes the lane, shows the warning box, waits, lends the
 * navigation agent a dash pace, then recovers. The sequence and InterruputAttack share
 * predictEffect and dashing, which record what still has to be undone. Both clean up through
 * RemovePredictEffect and EndDash, so an attack cut short undoes just the steps in force at that
 * moment.
 */
#include "battle/enemies/Tackle.h"

#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsWorld.h"

namespace kro::Battle {

namespace {

constexpr float kGroundProbeLength = 9999.0F;
constexpr float kBeforetackleFade = 0.1F;
constexpr float kIdleandmoveFade = 1.0F;
// A dash whose end the agent cannot reach (another enemy in the lane, the
// lane's end off the mesh) would hold the enemy in its attack for good; it
// ends once it has taken this many times the time the lane needs at full
// speed, plus a second.
constexpr float kDashTimeMargin = 2.0F;

void CrossFade(const Tessel::Entity& enemy, int stateHash, float duration) {
    if (const HumanComponent* human = enemy.GetComponent<HumanComponent>())
        human->animator->CrossFade(stateHash, duration);
}

}  // namespace

// Copies the settings alone. The box pointer, the dash flag and the saved pace belong to the
// attack in progress on the other object, so the copy starts with their defaults.
Tackle::Tackle(const Tackle& other)
    : AAIAttackFunction(other),
      prepareTime(other.prepareTime),
      tackleRange(other.tackleRange),
      tackleSpeed(other.tackleSpeed) {}

// Needs a box to be present. The member is cleared before the event goes out, so handlers and a
// later interrupt find no box to remove twice.
void Tackle::RemovePredictEffect(SystemBaseItems& items) {
    Tessel::Entity* box = predictEffect;
    predictEffect = nullptr;
    items.gameEvent->onRemovedEntity.Raise(*box);
}

platform::Sequence Tackle::AttackIE(SystemBaseItems& items, AIInputGroup& group) {
    Tessel::Entity& enemy = *group.entity;
    platform::Transform& body = *enemy.transform;
    platform::PhysicsWorld& physics = *platform::PhysicsWorld::Current();
    // Start and heading are read once, so the lane stays put even if the body moves or turns
    // during the wait.
    const platform::Vec3 start = body.Position();
    const platform::Vec3 forward = body.Forward();

    float dist = tackleRange;
    platform::RayHit wall;
    if (physics.RayCast(start, forward, wall, tackleRange,
                        LayerDefinition::Mask(LayerDefinition::LAYERNUMBER_WALL))) {
        dist = wall.distance;
    }
    CrossFade(enemy, BEFORETACKLE_ANIMHASH, kBeforetackleFade);
    Tessel::Entity& box =
        SpawnAttackPredictEffect(items, kPredictLifetime, {0, 0, 0}, platform::Vec3(1.0F, 1.0F, dist));
    predictEffect = &box;
    platform::RayHit ground;
    // Probes down from the lane's middle for the height of the box; with no ground hit the box
    // lies at height 0.
    const bool onGround =
        physics.RayCast(start + forward * dist * 0.5F, -platform::kUp, ground, kGroundProbeLength,
                        LayerDefinition::Mask(LayerDefinition::LAYERNUMBER_DEFAULT));
    const platform::Vec3 end = start + Ground(forward) * dist;
    const platform::Vec3 middle = (start + end) * 0.5F;
    box.transform->SetPositionAndRotation({middle.x, onGround ? ground.point.y : 0.0F, middle.z},
                                          body.Rotation());

    for (float counter = 0.0F; counter < prepareTime;) {
        counter += SequenceFrameTime();
        co_yield nullptr;
    }

    platform::NavAgent& agent = *group.data1->navMeshAgent;
    // The agent's own pace has to be saved before the dash values overwrite it, and before dashing
    // tells an interrupt that there is a pace to restore.
    speedBeforeDash = agent.Speed();
    accelerationBeforeDash = agent.Acceleration();
    dashing = true;
    agent.SetDestination(end);
    agent.SetSpeed(tackleSpeed);
    agent.SetAcceleration(kDashAcceleration);
    // With the default range 5, speed 10 and no wall, the limit is 2 * 5 / 10 + 1 = 2 seconds.
    const float dashLimit = kDashTimeMargin * dist / tackleSpeed + 1.0F;
    for (float dashed = 0.0F; dashed < dashLimit;) {
        const platform::Vec3 left = end - body.Position();
        if (glm::dot(left, left) <= kArriveSqrDistance) break;
        dashed += SequenceFrameTime();
        co_yield nullptr;
    }

    RemovePredictEffect(items);
    EndDash(agent);
    CrossFade(enemy, IDLEANDMOVE_ANIMHASH, kIdleandmoveFade);
    for (float counter = 0.0F; counter < kRecoverTime;) {
        counter += SequenceFrameTime();
        co_yield nullptr;
    }
}

void Tackle::EndDash(platform::NavAgent& agent) {
    agent.SetSpeed(speedBeforeDash);
    agent.SetAcceleration(accelerationBeforeDash);
    dashing = false;
}

void Tackle::InterruputAttack(SystemBaseItems& items, AIInputComponent& ai) {
    if (predictEffect != nullptr) RemovePredictEffect(items);
    // A dash cut short gives the agent back its own pace as well: the copy's next walk sets its
    // speed again but not its acceleration.
    if (dashing && ai.navMeshAgent != nullptr) EndDash(*ai.navMeshAgent);
}

}  // namespace kro::Battle
