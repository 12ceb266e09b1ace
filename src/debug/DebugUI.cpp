/*
 * Redirects the overlay's widget pointers when the overlay is copied.
 */
#include "debug/DebugUI.h"

#include "platform/core/CloneMap.h"

namespace kro::GameDebug {

// A widget pointer added to DebugUI needs its own line here, or the copy would keep pointing at
// the template's widget.
void DebugUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(debugLoadImageRoot);
    map.RemapInPlace(debugLoadProceedText);
    map.RemapInPlace(debugMenuActivateButton);
    map.RemapInPlace(debugMenuRoot);
    map.RemapInPlace(moneyChangeField);
    map.RemapInPlace(gemChangeField);
    map.RemapInPlace(stopGameButton);
    map.RemapInPlace(resetSaveDataButton);
    map.RemapInPlace(forceLevelUpButton);
    map.RemapInPlace(forceClearButton);
    map.RemapInPlace(killCountRoot);
    map.RemapInPlace(killCountText);
}

}  // namespace kro::GameDebug
