// ReticleChoice - which locked tiles are offered for unlocking at a time.
//
// When five or fewer tiles could be unlocked, all are offered; otherwise
// about two thirds, preferring tiles that fill a notch (more than one
// unlocked neighbour) and choosing among the others at random through
// platform::Random. Pure functions; the caller shows the reticles.
#pragma once

#include <span>
#include <vector>

namespace kro::BackPack {

// How many reticles are shown for n candidates: max(5, floor(n x 2/3)).
[[nodiscard]] int ReticleCount(int candidateCount);

// The candidates to offer, as indices into the candidate list, in the order
// they were chosen. unlockedNeighbours[i] is candidate i's number of unlocked
// neighbours.
[[nodiscard]] std::vector<int> ChooseReticles(std::span<const int> unlockedNeighbours);

}  // namespace kro::BackPack
