// PermanentUpgradeListContent - one row of the permanent upgrade shop: the
// upgrade's icon and name, what the next level gives (with its number), one
// lamp per level (lit up to the bought level) beside the level reached, and
// the buy button with the price of the next level or "MAX".
//
// Rows are copies of the shop's row template, made by the shop's manager at
// the first opening in a title visit; the manager fills and refreshes them.
// targetUpgradeType points into the resource record (read-only, not owned).
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
class TextLabel;
class UiImage;
}  // namespace platform

namespace kro::Common {
class PermanentUpgradeType;
}

namespace kro::Title {

class PermanentUpgradeListContent
    : public platform::ClonedComponent<PermanentUpgradeListContent, platform::Behaviour> {
public:
    platform::UiImage* upgradeImage = nullptr;
    platform::TextLabel* nameText = nullptr;
    platform::TextLabel* effectText = nullptr;  // one line on what the upgrade does (may be empty)
    platform::TextLabel* levelText = nullptr;   // "Lv 2/5"
    platform::Button* upgradeButton = nullptr;
    platform::TextLabel* requireNumText = nullptr;  // the price label
    std::vector<platform::UiImage*> lamps;          // one per level, in level order
    const Common::PermanentUpgradeType* targetUpgradeType = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Title
