/*
 * Redirects the screen's object references when it is cloned, including rows already listed. The
 * lamp sprites are left out, being assets that copies share.
 */
#include "title/PermanentUpgradeUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Title {

void PermanentUpgradeUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(canvasGroup);
    map.RemapInPlace(closeButton);
    map.RemapInPlace(listContentPrefab);
    for (auto*& row : listContents) map.RemapInPlace(row);
    map.RemapInPlace(scrollbar);
    map.RemapInPlace(listContentRoot);
}

}  // namespace kro::Title
