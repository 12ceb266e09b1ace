/*
 * Collects timed buffs from two game events and drives each through start, per-frame and end calls
 * on its holder. SetupEvents has to run before those events are raised, as it subscribes both
 * routes. Both end in the single-buff GetBuff, which appends an entry with its counter at 0;
 * OnUpdate then advances the entries and erases the finished ones.
 */
#include "battle/buffs/BuffRecieveSystem.h"

#include <algorithm>

#include "battle/Groups.h"
#include "battle/buffs/BuffType.h"
#include "framework/EntityManager.h"

namespace kro::Battle {

void BuffRecieveSystem::SetupEvents() {
    gameEvent->onGetBuff.Append([this](BuffRecieverComponent& reciever,
                                       const std::shared_ptr<BuffType>& type) { GetBuff(reciever, type); });
    gameEvent->onDamage.Append(
        [this](const HitpointList& targets, int, bool, const BuffList& buffs) { GetBuff(targets, buffs); });
}

void BuffRecieveSystem::GetBuff(BuffRecieverComponent& buffReciever,
                                const std::shared_ptr<BuffType>& buffType) {
    // Buffs without a function are refused here, which lets OnUpdate dereference buffType and
    // buffFunc unchecked.
    if (!buffType || !buffType->buffFunc) return;
    auto& buffs = buffReciever.currentBuffs;
    const auto running = std::find_if(buffs.begin(), buffs.end(),
                                      [&buffType](const BuffStatus& s) { return s.buffType == buffType; });
    if (running != buffs.end()) buffs.erase(running);
    buffs.push_back(BuffStatus{0.0F, buffType->activeTime, buffType});
    buffType->buffFunc.Item()->GetBuff(buffReciever, buffs.back(), *systemBaseItems);
}

void BuffRecieveSystem::GetBuff(const HitpointList& targetCharacters, const BuffList& recieveBuffs) {
    if (recieveBuffs.empty()) return;
    for (HitpointComponent* target : targetCharacters) {
        if (target == nullptr || target->owner() == nullptr) continue;
        auto* reciever = target->owner()->GetComponent<BuffRecieverComponent>();
        if (reciever == nullptr) continue;
        for (const std::shared_ptr<BuffType>& buff : recieveBuffs) GetBuff(*reciever, buff);
    }
}

void BuffRecieveSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<BuffRecieverGroup>(
        [this](BuffRecieverGroup& group, float dt) {
            BuffRecieverComponent* holder = group.data1;
            if (holder == nullptr) return;
            auto& buffs = holder->currentBuffs;
            // Walks backwards because erase shifts only the entries behind i, which were already
            // visited; walking forwards would skip the entry after an erased one.
            for (std::size_t i = buffs.size(); i-- > 0;) {
                BuffStatus& status = buffs[i];
                ABuffFunc& func = *status.buffType->buffFunc.Item();
                status.timeCounter += dt;
                // With an activeTime of 1 and steps of 0.25 s, OnUpdate runs at 0.25, 0.5 and 0.75
                // and ReleaseBuff at 1.0. An activeTime of 0 is released at the first update
                // without an OnUpdate call.
                if (status.timeCounter < status.disActivateTime) {
                    func.OnUpdate(*holder, status, *systemBaseItems, dt);
                } else {
                    func.ReleaseBuff(*holder, status, *systemBaseItems);
                    buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
        },
        deltaTime);
}

}  // namespace kro::Battle
