/*
 * Converts between world positions and cells through the layout's own transform.
 */
#include "backpack/grid/GridLayout.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace kro::BackPack {

platform::Vec3i GridLayout::WorldToCell(const platform::Vec3& world) const {
    const platform::Vec3 local = GetTransform().InverseTransformPoint(world) / cellSize;
    // Floor, not a plain cast, which would cut towards zero: -0.7 gives floor(-0.2) = -1, and 0.5
    // goes to cell 1.
    return {static_cast<int>(std::floor(local.x + 0.5F)), static_cast<int>(std::floor(local.y + 0.5F)),
            static_cast<int>(std::floor(local.z + 0.5F))};
}

platform::Vec3 GridLayout::CellToWorld(const platform::Vec3i& cell) const {
    return GetTransform().TransformPoint(platform::Vec3(cell) * cellSize);
}

}  // namespace kro::BackPack
