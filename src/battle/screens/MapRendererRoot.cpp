/*
 * Repoints the references of the map set and its pedestals after cloning, so that an instance
 * works on its own camera, figure and template.
 */
#include "battle/screens/MapRendererRoot.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void DaizaRoot::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(daizaRenderer);
    map.RemapInPlace(nextLineRenderer);
    map.RemapInPlace(mapNumText);
}

void MapRendererRoot::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(mapRenderCamera);
    map.RemapInPlace(stickManDeadAnimator);
    map.RemapInPlace(daizaList);
    map.RemapInPlace(daizaRootBase);
}

}  // namespace kro::Battle
