/*
 * Passes the backdrop's image pointer through the clone map.
 */
#include "battle/ui/EndCanvases.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void WindowEffectCanvas::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(darkBGImage);
}

}  // namespace kro::Battle
