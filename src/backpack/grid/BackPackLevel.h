// BackPackLevel - the backpack's extent in grid cells: the unlocked area lies
// within columns leftLevel ... rightLevel and rows downLevel ... upLevel.
// The initial extent is the 3 x 3 block around cell (0, 0, 0).
//
// Columns may grow only up to maxHoriLevel on either side; rows have no
// bound. Every step of growth moves the grid parent half a world unit the
// other way so that the middle of the extent stays where cell (0, 0, 0) was
// (one cell is one world unit). Plain value; owned by BackPackComponent.
#pragma once

#include "platform/core/Math.h"

namespace kro::BackPack {

struct BackPackLevel {
    int upLevel = 1;
    int downLevel = -1;
    int leftLevel = -1;
    int rightLevel = 1;

    // Growth steps in all four directions (0 for the initial extent).
    [[nodiscard]] int GetTotalUpLevel() const;
    // Rows beyond three.
    [[nodiscard]] int GetVerticalUpLevel() const;
    // Columns beyond three.
    [[nodiscard]] int GetHorizontalUpLevel() const;

    // Widens the extent to take in an unlocked cell found at load (columns
    // only within maxHoriLevel, rows always). The grid parent is centred
    // afterwards with CentreOffset.
    void FitUnlockedCell(const platform::Vec3i& cell, int maxHoriLevel);
    // World offset that puts the middle of the extent where cell (0, 0, 0) was.
    [[nodiscard]] platform::Vec3 CentreOffset() const;

    // Grows by at most one column and one row towards a cell just unlocked.
    // Adds the grid parent's move to parentMove; false when nothing grew.
    bool GrowTowards(const platform::Vec3i& cell, int maxHoriLevel, platform::Vec3& parentMove);

    friend bool operator==(const BackPackLevel&, const BackPackLevel&) = default;
};

// How the backpack model is scaled for an extent: its smallest size and what
// each level of growth adds (x per column beyond four extra, z per extra row).
struct BackPackScaleSettings {
    float defaultXScale = 200.0F;
    float defaultZScale = 100.0F;
    float xExpandInterval = 20.0F;
    float zExpandInterval = 10.0F;
};

// The model scale for an extent; y is taken over from the current scale.
[[nodiscard]] platform::Vec3 BackPackModelScale(const BackPackLevel& level,
                                                const BackPackScaleSettings& settings,
                                                const platform::Vec3& currentScale);

}  // namespace kro::BackPack
