/*
 * Writes the hint sentence, shows or hides its panel, and points the overlay's parts at their
 * copies when the overlay is cloned.
 */
#include "backpack/tutorial/TutorialUI.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace kro::BackPack {

void TutorialUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(fingerUIRoot);
    map.RemapInPlace(arrowUIRoot);
    map.RemapInPlace(finishArrowUIRoot);
    map.RemapInPlace(fingerUIAnimator);
    map.RemapInPlace(blackMaskImage);
    map.RemapInPlace(hintText);
    map.RemapInPlace(hintRoot);
}

void TutorialUI::ShowHint(std::string_view sentence) const {
    if (hintText != nullptr) hintText->text.assign(sentence);
    // Label and panel are tested apart, so an overlay with only one of them still works.
    if (hintRoot != nullptr) hintRoot->SetActive(!sentence.empty());
}

}  // namespace kro::BackPack
