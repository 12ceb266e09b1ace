/*
 * Passes the floor number and clock labels through the clone map.
 */
#include "battle/ui/ProgressUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void ProgressUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(fieldNumberText);
    map.RemapInPlace(remainTimeText);
}

}  // namespace kro::Battle
