/*
 * Picks a random spawn point around the player on the navigation mesh and logs a failed search.
 */
#include "battle/enemies/SpawnPosition.h"

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameStat.h"
#include "battle/enemies/EnemyContext.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"

namespace kro::Battle {

void LogNoNavMeshPoint() {
    platform::Log::Error(kNoNavmeshPointError);
}

platform::NavHit GameStat::GetSpawnPositionOnNMS() const {
    const platform::Vec3 d = RandomGroundDirection();
    const platform::Vec3 around = PlayerPosition(*this) + d * Resources().spawnDistanceFromPlayer;
    const platform::NavHit hit = platform::NavMesh::NearestPoint(around, kSpawnSampleRadius);
    // The caller has to test the result's hit flag: after a failed search it gets a default
    // NavHit, not a usable position.
    if (hit.hit) return hit;
    LogNoNavMeshPoint();
    return platform::NavHit{};
}

}  // namespace kro::Battle
