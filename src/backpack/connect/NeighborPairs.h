// NeighborPairs - the orthogonally adjacent pairs among the cells a weapon
// covers, each pair once, in order of first discovery: for each cell in list
// order and each direction in order, the cell one step away joins the pair
// when it is in the list too and the pair was not found the other way round.
// Pairs are index pairs into the cell list. Pure; any thread.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace kro::BackPack {

using IndexPair = std::pair<int, int>;

// Clears out and fills it; out keeps its capacity, so a warm caller allocates nothing.
void GetNeighborPairs(std::span<const platform::Vec3i> cells, std::span<const platform::Vec2i> directions,
                      std::vector<IndexPair>& out);

}  // namespace kro::BackPack
