// PermanentUpgradeUI - the permanent upgrade shop's screen as the scene sets
// it up: its canvas group (the shop's opacity and input), the close button,
// the lamp sprites for a level not bought and bought, the row template and
// the parent the rows go under, and the list's scroll bar.
//
// listContents is empty in the scene; the shop's manager appends one row per
// upgrade type at the first opening. The row template is an asset (not
// owned); the sprites are shared assets.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
class CanvasGroup;
class Scrollbar;
struct Sprite;
class UiRect;
}  // namespace platform

namespace kro::Title {

class PermanentUpgradeListContent;

class PermanentUpgradeUI : public platform::ClonedComponent<PermanentUpgradeUI, platform::Behaviour> {
public:
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Button* closeButton = nullptr;
    std::shared_ptr<platform::Sprite> rampOff;
    std::shared_ptr<platform::Sprite> rampOn;
    const PermanentUpgradeListContent* listContentPrefab = nullptr;
    std::vector<PermanentUpgradeListContent*> listContents;
    platform::Scrollbar* scrollbar = nullptr;
    platform::UiRect* listContentRoot = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Title
