/*
 * Points a clone's scene references at the clone's own objects; the currency type, curves and
 * plain values stay as copied.
 */
#include "title/TitleStat.h"

#include "platform/core/CloneMap.h"

namespace kro::Title {

void TitleStat::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(currencyUI);
    map.RemapInPlace(upgradeBoxAnimator);
    map.RemapInPlace(permanentUpgradeUI);
    map.RemapInPlace(upgradeCameraPos);
    map.RemapInPlace(blurImage);
    map.RemapInPlace(titleUI);
    map.RemapInPlace(humanRenderer);
}

}  // namespace kro::Title
