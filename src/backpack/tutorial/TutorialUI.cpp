#include "backpack/tutorial/TutorialUI.h"

#include "platform/core/CloneMap.h"

namespace kro::BackPack {

void TutorialUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(fingerUIRoot);
    map.RemapInPlace(arrowUIRoot);
    map.RemapInPlace(finishArrowUIRoot);
    map.RemapInPlace(fingerUIAnimator);
    map.RemapInPlace(blackMaskImage);
}

}  // namespace kro::BackPack
