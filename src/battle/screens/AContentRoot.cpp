/*
 * Gives result panels an empty reveal step to override and repoints `bg` after cloning.
 */
#include "battle/screens/AContentRoot.h"

#include "platform/core/CloneMap.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {

void AContentRoot::OnShow(SystemBaseItems& /*systemBaseItems*/) {}

void AContentRoot::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(bg);
}

}  // namespace kro::Battle
