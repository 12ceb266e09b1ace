/*
 * Holds what the tip contents share: filling the header, switching the content's object on and
 * off, and remapping the header parts on copies. A derived content calls SetHeader and then Show
 * from its own OnOpen; the base OnOpen shows nothing.
 */
#include "backpack/tips/WeaponContent.h"

#include "data/master/ItemStatus.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace kro::BackPack {

void WeaponContent::OnOpen(const kro::Common::AItemStatus& /*itemStatus*/,
                           const kro::Common::ResourcesData& /*resourceData*/, GameStat& /*gameStat*/) {}

void WeaponContent::OnClose() {
    Object().SetActive(false);
}

void WeaponContent::SetHeader(const kro::Common::AItemStatus& itemStatus,
                              const std::vector<const platform::Sprite*>& sprites) {
    // Tiers count from 1, sprites from 0: tier 3 takes sprites[2]. Tier 0 gives -1 and fails the
    // range test, yet its text is still written.
    const int tierIndex = itemStatus.tier - 1;
    if (backgroundImage != nullptr && tierIndex >= 0 && tierIndex < static_cast<int>(sprites.size()))
        ShowSprite(*backgroundImage, sprites[static_cast<std::size_t>(tierIndex)]);
    if (weaponTierText != nullptr) {
        textBuilder.assign(std::to_string(itemStatus.tier));
        FormatText(weaponTierText->text, weaponTierStr, textBuilder);
    }
    if (weaponNameText != nullptr) weaponNameText->text.assign(itemStatus.displayName);
}

void WeaponContent::Show() {
    Object().SetActive(true);
}

void WeaponContent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(backgroundImage);
    map.RemapInPlace(weaponNameText);
    map.RemapInPlace(weaponTierText);
}

void FormatText(std::string& out, std::string_view pattern, std::string_view value) {
    // Cleared before the inputs are read, so neither pattern nor value may view out's own text.
    out.clear();
    const std::size_t slot = pattern.find("{0}");
    if (slot == std::string_view::npos) {
        out.append(pattern);
        return;
    }
    out.append(pattern.substr(0, slot));
    out.append(value);
    // Skips the 3 characters of "{0}"; only the first slot is replaced.
    out.append(pattern.substr(slot + 3));
}

void ShowSprite(platform::UiImage& image, const platform::Sprite* sprite) {
    image.sprite = sprite;
}

}  // namespace kro::BackPack
