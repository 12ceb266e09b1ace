/*
 * Finds neighbouring cells by stepping from each cell in each direction and looking the result up
 * in the same list.
 */
#include "backpack/connect/NeighborPairs.h"

#include <algorithm>

namespace kro::BackPack {

namespace {

// Returns the first match, or -1 when the cell is not in the list.
int IndexOf(std::span<const platform::Vec3i> cells, const platform::Vec3i& cell) {
    const auto found = std::find(cells.begin(), cells.end(), cell);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

}  // namespace

void GetNeighborPairs(std::span<const platform::Vec3i> cells, std::span<const platform::Vec2i> directions,
                      std::vector<IndexPair>& out) {
    out.clear();
    for (int t = 0; t < static_cast<int>(cells.size()); ++t) {
        for (const platform::Vec2i& direction : directions) {
            const platform::Vec3i& cell = cells[static_cast<std::size_t>(t)];
            // The direction's y moves along the cell's z, since the grid lies in the x-z plane.
            const int u = IndexOf(cells, {cell.x + direction.x, cell.y, cell.z + direction.y});
            // The second test keeps a zero direction from pairing a cell with itself.
            if (u < 0 || u == t) continue;
            const bool known = std::any_of(out.begin(), out.end(), [t, u](const IndexPair& p) {
                return (p.first == t && p.second == u) || (p.first == u && p.second == t);
            });
            // For neighbours 0 and 1, the step from 0 adds (0, 1); the step back from 1 finds that
            // pair reversed and adds nothing.
            if (!known) out.emplace_back(t, u);
        }
    }
}

}  // namespace kro::BackPack
