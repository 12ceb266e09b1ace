// EnemyDefinition - the enemy catalogue: tier scaling and rewards, the enemy
// templates indexed by enemy id, and the enemy sets indexed by set id.
//
// The battle's tuning record points at it; it lives here because the master
// data importers read and build its lists. The views return the debug tools'
// downloaded list instead while one is installed (DownloadedMasterData); the
// stored lists are the built-in data. Templates are non-owning pointers to
// content-owned objects; a tier shares its material with the renderers it dresses.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/fwd.h"

namespace kro::Common {

struct EnemySetTable {
    std::string setName;
    int enemyID = 0;  // index into definedEnemyList
    int spawnCount = 1;
    float spawnTime = 1.0F;  // seconds over which the set is released
};

struct TierDefinition {
    std::shared_ptr<platform::Material> material;
    float hpMultiplier = 1.0F;
    float attackMultiplier = 1.0F;
    float speedMultipllier = 1.0F;
    int getMoneyAmount = 0;
    int getExpAmount = 0;
};

class EnemyDefinition {
public:
    std::vector<TierDefinition> _enemyTierDefinitions;
    std::vector<platform::SceneObject*> _definedEnemyList;
    std::vector<EnemySetTable> _enemySetTables;

    [[nodiscard]] std::span<const TierDefinition> enemyTierDefinitions() const;
    [[nodiscard]] std::span<platform::SceneObject* const> definedEnemyList() const;
    [[nodiscard]] std::span<const EnemySetTable> enemySetTables() const;
};

}  // namespace kro::Common
