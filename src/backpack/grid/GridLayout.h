// GridLayout - the scene component that turns world positions into backpack
// cells and back.
//
// Cells are centred on whole numbers of the layout's own space: cell (x, y, z)
// covers local x - 0.5 ... x + 0.5 (and likewise for y and z, scaled by
// cellSize). The layout sits under the grid parent together with the tiles,
// so moving the parent to re-centre the backpack never changes a cell. One
// cell is one world unit wide along x and z in the shipped scene.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"

namespace kro::BackPack {

class GridLayout : public platform::ClonedComponent<GridLayout> {
public:
    platform::Vec3 cellSize{1, 1, 1};

    [[nodiscard]] platform::Vec3i WorldToCell(const platform::Vec3& world) const;
    // World position of the middle of a cell.
    [[nodiscard]] platform::Vec3 CellToWorld(const platform::Vec3i& cell) const;
};

}  // namespace kro::BackPack
