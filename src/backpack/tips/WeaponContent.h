// WeaponContent - one content of the weapon tip panel: background, item name
// and tier, and the panel's size in reference pixels (1080 x 1920). The gun
// and buff item contents fill their own lines in OnOpen; every content is
// shown by its OnOpen and hidden by OnClose. Behaviours on the content roots;
// the images and labels are parts of the content's tree (remapped on copies).
// Copies come through the derived contents' Clone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class TextLabel;
class UiImage;
struct Sprite;
}  // namespace platform

namespace kro::Common {
class AItemStatus;
class ResourcesData;
}  // namespace kro::Common

namespace kro::BackPack {

class GameStat;

class WeaponContent : public platform::Behaviour {
public:
    static constexpr const char* weaponTierStr = "Tier {0}";

    platform::UiImage* backgroundImage = nullptr;
    platform::TextLabel* weaponNameText = nullptr;
    platform::TextLabel* weaponTierText = nullptr;
    float tipWidth = 400;  // reference pixels
    float tipHeight = 300;

    virtual void OnOpen(const kro::Common::AItemStatus& itemStatus,
                        const kro::Common::ResourcesData& resourceData, GameStat& gameStat);
    void OnClose();

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    // Background of the tier from the sprites by tier - 1 (left as it is past the end), tier and name texts.
    void SetHeader(const kro::Common::AItemStatus& itemStatus,
                   const std::vector<const platform::Sprite*>& sprites);
    void Show();

    std::string textBuilder;  // reused by every text the content prints
};

// out = pattern with its "{0}" replaced by value (the pattern as it is without one).
void FormatText(std::string& out, std::string_view pattern, std::string_view value);

// Shows a process-lifetime sprite of the resources in an image (none for nullptr).
void ShowSprite(platform::UiImage& image, const platform::Sprite* sprite);

}  // namespace kro::BackPack
