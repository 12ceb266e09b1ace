// BackPackScene - the builder of "BackPackScene": the scene camera with its
// two poses and the capture camera, a grid of 9 x 9 tiles (columns and rows
// -4 ... 4, one world unit per cell, the 3 x 3 block around (0, 0, 0)
// unlocked), the backpack model, the shop with three slots, the sell area,
// the temporary slot and the rotate area, the overlays, and GameMain with its
// GameStat filled in. RegisterBackPackScene puts it into the scene loader.
#pragma once

#include "platform/core/Scene.h"

namespace kro::content {

inline constexpr int kBackPackGridReach = 4;  // cells on either side of (0, 0, 0)

void BuildBackPackScene(platform::Scene& scene);
void RegisterBackPackScene();

}  // namespace kro::content
