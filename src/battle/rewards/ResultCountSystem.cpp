#include "battle/rewards/ResultCountSystem.h"

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameStat.h"
#include "battle/components/HitpointComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "data/save/SaveData.h"
#include "framework/Entity.h"

namespace kro::Battle {

void ResultCountSystem::SetupEvents() {
    gameEvent->onGetCurrency.Append(
        [this](kro::Common::Currency& currency, int amount) { CountGetMoney(currency, amount); });
    gameEvent->onDead.Append([this](HitpointComponent& hitpoint) { CountEnemyDefeat(hitpoint); });
    gameEvent->onDamage.Append([this](const HitpointList& targets, int amount, bool, const BuffList&) {
        CountTotalDamage(targets, amount);
    });
}

void ResultCountSystem::CountGetMoney(const kro::Common::Currency& currency, int getAmount) {
    // Found by identity: two currencies with equal amounts are still different kinds.
    for (int i = 0; i < gameStat->currencies.Count(); ++i) {
        const auto element = gameStat->currencies.GetFromIndex(i);
        if (&element->value != &currency) continue;
        if (element->key == Resources().currencyType_Money) {
            SaveDataOf().mainGame.resultData.moneyEarned += getAmount;
        }
        return;
    }
}

void ResultCountSystem::CountEnemyDefeat(HitpointComponent& hitpoint) {
    auto* ai = hitpoint.owner()->GetComponent<AIInputComponent>();
    if (ai == nullptr || (!ai->movePattern && ai->attackPattern.empty())) return;
    SaveDataOf().mainGame.resultData.enemyDefeated += 1;
}

void ResultCountSystem::CountTotalDamage(const HitpointList& damagedCharacters, int damageAmount) {
    kro::Common::ResultData& result = SaveDataOf().mainGame.resultData;
    // Counted are the hits the hit-point system applied in this batch, the killing blow included. Judging
    // by the state after the batch (alive, outside the window) would count nothing: an applied hit has just
    // opened the target's window, so with any window every hit was skipped and the total stayed 0.
    for (const HitpointComponent* target : damagedCharacters) {
        if (target == nullptr || !target->lastHitApplied) continue;
        if (target->owner()->GetComponent<AIInputComponent>() == nullptr) continue;
        result.totalDamage += damageAmount;
    }
}

}  // namespace kro::Battle
