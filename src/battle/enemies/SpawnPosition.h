// SpawnPosition - random navigation-mesh points for enemies. The spawn point
// itself is GameStat::GetSpawnPositionOnNMS (defined with the enemy code in
// SpawnPosition.cpp): a random ground direction from the player, out to the
// battle resources' spawnDistanceFromPlayer, placed on the nearest mesh
// point within kSpawnSampleRadius. There is no retry and no check that the
// point is off screen. A failure is logged with the line below, shared by
// every enemy routine that samples the mesh.
#pragma once

#include <string_view>

namespace kro::Battle {

inline constexpr float kSpawnSampleRadius = 9999.0F;
inline constexpr std::string_view kNoNavmeshPointError =
    "[EnemySpawnSsytem] Can`t find NavMeshSurface. So enemy spawn was failed.";

void LogNoNavMeshPoint();

}  // namespace kro::Battle
