/*
 * Points a cloned tutorial canvas at its own copies of the referenced rects.
 */
#include "battle/tutorial/TutorialUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void TutorialUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(safeAreaFixer);
    map.RemapInPlace(moveFingerRoot);
}

}  // namespace kro::Battle
