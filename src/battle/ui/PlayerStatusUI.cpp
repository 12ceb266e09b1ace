/*
 * Passes the status panel's root pointer through the clone map.
 */
#include "battle/ui/PlayerStatusUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void PlayerStatusUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(playerStatusRoot);
}

}  // namespace kro::Battle
