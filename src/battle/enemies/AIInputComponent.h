// AIInputComponent - an enemy's brain: its move pattern, its attacks used in
// turn, a small state machine and the attack timer. AIInputSystem drives it.
//
// Each enemy copy owns its own pattern objects (they are deep-copied with the
// template, and their references into the template are remapped to the
// copy), so per-enemy timers and running attacks live in the patterns. An
// empty move holder means the enemy never walks; an empty attack list means
// it never attacks; every holder inside the list must be filled.
// navMeshAgent may be absent: such an entity is not a walking enemy.
// attackStatus.power is scaled by the spawn's tier.
#pragma once

#include <vector>

#include "battle/enemies/AAIAttackFunction.h"
#include "battle/enemies/AAIMoveFunction.h"
#include "data/common/Union.h"
#include "data/master/AttackStatus.h"
#include "framework/IComponent.h"

namespace platform {
class NavAgent;
}  // namespace platform

namespace kro::Battle {

class AIInputComponent
    : public Tessel::Component<AIInputComponent, Tessel::ComponentTypeId::AIInputComponent> {
public:
    enum class State { Idle = 0, Dead = 1, Move = 2, Attack = 3 };

    bool enable = true;  // the AI runs only while true
    platform::NavAgent* navMeshAgent = nullptr;
    State state = State::Idle;
    Tessel::Common::Union<AAIMoveFunction> movePattern;
    int attackIndex = 0;                 // the attack started last
    float attackIntervalCounter = 0.0F;  // seconds since the last attack ended
    kro::Common::AttackStatus attackStatus;
    float intervalOfNextAttack = 1.0F;  // rest between two attacks, seconds
    std::vector<Tessel::Common::Union<AAIAttackFunction>> attackPattern;
    // The drop-in's landing flag, kept here rather than in the drop-in sequence: its landing handler
    // lives on the copy's trigger listener and may outlive the sequence (scene teardown), but never the copy.
    bool grounded = false;

    [[nodiscard]] AAIMoveFunction* MovePattern() noexcept { return movePattern.Item(); }
    [[nodiscard]] AAIAttackFunction& CurrentAttack() {
        return *attackPattern.at(static_cast<std::size_t>(attackIndex)).Item();
    }

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
