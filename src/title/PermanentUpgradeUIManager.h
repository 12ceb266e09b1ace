// PermanentUpgradeUIManager - the title's permanent upgrade shop, the third
// title manager.
//
// The title's upgrade button opens the shop: the box animates open ("isOpen"),
// the main camera flies from its pose at set-up to upgradeCameraPos, the
// title panels fade out behind a growing blur and the shop fades in; the
// shop's close button plays it all back. The rows (one per upgrade type, in
// resource order) are built at the first opening of a title visit and
// refreshed at every opening and after every purchase; a row's button buys
// the next level through PermanentUpgradeType::TryUpgrade, which spends the
// save's gems and writes the save (the gem display then counts down on its
// own). The transitions are sequences run on the title's entry behaviour.
// Times are seconds of scaled frame time.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Sequence.h"
#include "platform/render/Material.h"
#include "platform/render/NameHash.h"
#include "title/ATitleManager.h"

namespace kro::Common {
class PermanentUpgradeType;
}  // namespace kro::Common

namespace kro::Title {

class PermanentUpgradeListContent;

class PermanentUpgradeUIManager : public ATitleManager {
public:
    static constexpr std::string_view MAXTEXT = "MAX";
    static constexpr std::string_view NEXTTEXT = "Next: ";  // before what the next level gives
    static constexpr std::string_view DIAMONTTEXT =
        "<sprite=0>  ";  // the gem icon of the price label's sprites
    static constexpr float blurMax = 15.0F;
    static constexpr int PROPERTYID_BLUR = platform::NameHash("_Blur");
    static constexpr int kIsOpenParameter = platform::NameHash("isOpen");
    static constexpr float kCameraMoveSeconds = 0.75F;
    static constexpr float kTitlePanelsSeconds = 0.5F;
    static constexpr float kShopSeconds = 0.75F;

    bool uiSetupped = false;  // the rows of this visit exist

    // Wires the upgrade and close buttons; takes one frame.
    [[nodiscard]] platform::Sequence Setup() override;

    void OpenUpgradeUI();
    void CloseUpgradeUI();
    // Brings every row in step with the save: level, what the next level gives, lamps, price or "MAX",
    // affordability.
    void RefreshListContents();

    [[nodiscard]] platform::Sequence CameraMoveToUpgradeModeIE(bool moveToUpgradeMode, float time);
    [[nodiscard]] platform::Sequence TitleUIsChangeActivate(bool nextIsActive, float time);
    [[nodiscard]] platform::Sequence PermanentUIChangeActivate(bool nextIsActive, float time);

private:
    void SetupListContents();
    void RefreshListContent(PermanentUpgradeListContent& row) const;
    [[nodiscard]] std::string EffectLine(const Common::PermanentUpgradeType& type, int level) const;
    void TryUpgrade(const PermanentUpgradeListContent& row);
    void SetBlur(float blur);

    platform::PropertyBlock propertyBlock;
};

}  // namespace kro::Title
