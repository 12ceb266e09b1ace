// ResultCountSystem - the run's totals in the save's result record: money
// earned (every money pickup's full amount, before the cap), enemies defeated
// (entities with an AI that moves or attacks; barrels do not count, enemies
// killed by the time-out do) and damage dealt to enemies. The totals live in
// the save object from the moment they change and reach storage whenever the
// save is written. Listens after the currency, hit-point and buff systems.
#pragma once

#include "framework/battle/AGameSystem.h"
#include "framework/battle/GameEvent.h"

namespace kro::Battle {

class ResultCountSystem : public AGameSystem {
public:
    void SetupEvents() override;

    void CountGetMoney(const kro::Common::Currency& currency, int getAmount);
    void CountEnemyDefeat(HitpointComponent& hitpoint);
    // Counts the amount once for every enemy target still alive and outside its window after the batch.
    void CountTotalDamage(const HitpointList& damagedCharacters, int damageAmount);
};

}  // namespace kro::Battle
