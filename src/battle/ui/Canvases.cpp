/*
 * Passes every canvas pointer held by the scene's canvas holder through a clone map, including the
 * entries of the in-play list.
 */
#include "battle/ui/Canvases.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void Canvases::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(windowEffectCanvas);
    map.RemapInPlace(floorClearCanvas);
    map.RemapInPlace(failedCanvas);
    map.RemapInPlace(clearCanvas);
    // Iterates by reference so that the list's own slots are rewritten; a copied pointer would
    // leave them unchanged.
    for (auto*& canvas : gameCanvasList) map.RemapInPlace(canvas);
    map.RemapInPlace(currencyUI);
    map.RemapInPlace(spawnEffectUI);
    map.RemapInPlace(playerExperienceUI);
    map.RemapInPlace(progressUI);
    map.RemapInPlace(playerStatusUI);
    map.RemapInPlace(damageTextUI);
    map.RemapInPlace(playerHPUI);
    map.RemapInPlace(tutorialUI);
}

}  // namespace kro::Battle
