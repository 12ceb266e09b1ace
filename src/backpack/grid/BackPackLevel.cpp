/*
 * Keeps the arithmetic of the extent: loading widens the limits straight to each cell and centres
 * once at the end, while play grows them a step at a time and reports the matching half-cell move.
 * The model scale is derived from the same four limits.
 */
#include "backpack/grid/BackPackLevel.h"

#include <algorithm>
#include <cstdlib>

namespace kro::BackPack {

int BackPackLevel::GetTotalUpLevel() const {
    // Four limits of size 1 cancel the 4, so upLevel 3 with leftLevel -2 gives 3 + 1 + 2 + 1 - 4 =
    // 3.
    return upLevel + std::abs(downLevel) + std::abs(leftLevel) + rightLevel - 4;
}

int BackPackLevel::GetVerticalUpLevel() const {
    return upLevel - downLevel - 2;
}

int BackPackLevel::GetHorizontalUpLevel() const {
    return rightLevel - leftLevel - 2;
}

void BackPackLevel::FitUnlockedCell(const platform::Vec3i& cell, int maxHoriLevel) {
    if (cell.x > rightLevel && cell.x <= maxHoriLevel) rightLevel = cell.x;
    if (cell.x < leftLevel && cell.x >= -maxHoriLevel) leftLevel = cell.x;
    upLevel = std::max(upLevel, cell.z);
    downLevel = std::min(downLevel, cell.z);
}

platform::Vec3 BackPackLevel::CentreOffset() const {
    // Columns -1 ... 3 give x = -0.5 * 2 = -1, the same as two steps to the right in GrowTowards.
    return {-0.5F * static_cast<float>(leftLevel + rightLevel), 0.0F,
            -0.5F * static_cast<float>(upLevel + downLevel)};
}

bool BackPackLevel::GrowTowards(const platform::Vec3i& cell, int maxHoriLevel, platform::Vec3& parentMove) {
    bool grew = false;
    if (cell.x > rightLevel && cell.x <= maxHoriLevel) {
        ++rightLevel;
        parentMove.x -= 0.5F;
        grew = true;
    }
    if (cell.x < leftLevel && cell.x >= -maxHoriLevel) {
        --leftLevel;
        parentMove.x += 0.5F;
        grew = true;
    }
    if (cell.z > upLevel) {
        ++upLevel;
        parentMove.z -= 0.5F;
        grew = true;
    }
    if (cell.z < downLevel) {
        --downLevel;
        parentMove.z += 0.5F;
        grew = true;
    }
    return grew;
}

platform::Vec3 BackPackModelScale(const BackPackLevel& level, const BackPackScaleSettings& settings,
                                  const platform::Vec3& currentScale) {
    // Columns -3 ... 3 give 3 + 3 - 2 = 4, which keeps x at its default; -3 ... 4 adds one
    // interval.
    const int columns = std::abs(level.leftLevel) + level.rightLevel - 2;
    const int rows = level.upLevel + std::abs(level.downLevel) - 2;
    // The model is drawn wide enough for four extra columns; only rows deepen it from the start.
    const float x =
        settings.defaultXScale + settings.xExpandInterval * static_cast<float>(std::max(columns, 4) - 4);
    const float z = settings.defaultZScale + settings.zExpandInterval * static_cast<float>(rows);
    return {x, currentScale.y, z};
}

}  // namespace kro::BackPack
