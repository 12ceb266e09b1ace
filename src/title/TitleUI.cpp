/*
 * Points a cloned title screen's widgets at the clone's own; the panels are taken by reference so
 * the list entries themselves change.
 */
#include "title/TitleUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Title {

void TitleUI::RemapReferences(const platform::CloneMap& map) {
    for (auto*& group : titleCanvasGroups) map.RemapInPlace(group);
    map.RemapInPlace(titleImage);
    map.RemapInPlace(startButton);
    map.RemapInPlace(upgradeButton);
    map.RemapInPlace(humanAnimationButton);
    map.RemapInPlace(humanAnimator);
    map.RemapInPlace(upgradeBoxTransform);
}

}  // namespace kro::Title
