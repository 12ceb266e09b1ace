/*
 * Turns the saved Base64 text into a texture for the panel's image. Setup passes the run's stored
 * string to ShowPicture, which clears the image first and assigns the new texture only after both
 * decoding steps succeed.
 */
#include "battle/screens/BackPackInfoUI.h"

#include "battle/BattleResourcesAccess.h"
#include "data/save/Base64.h"
#include "data/save/SaveData.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiRawImage.h"

namespace kro::Battle {

bool BackPackInfoUI::ShouldActivate(SystemBaseItems& /*systemBaseItems*/) {
    return true;
}

void BackPackInfoUI::SetupContentUI(SystemBaseItems& /*systemBaseItems*/) {
    ShowPicture(SaveDataOf().mainGame.backPackPNGBinary);
}

bool BackPackInfoUI::ShowPicture(std::string_view base64Png) {
    if (backPackInfoImage == nullptr) return false;
    // Cleared before any early return, so a failed call cannot leave the previous picture showing.
    backPackInfoImage->texture = nullptr;
    // A run that never reached the backpack scene has no picture yet: nothing to decode, nothing wrong.
    if (base64Png.empty()) return false;
    const auto bytes = kro::Common::DecodeBase64(base64Png);
    auto texture = std::make_shared<platform::Texture>(kPictureSize, kPictureSize);
    // The order matters: `*bytes` may be read only once the Base64 step is known to have
    // succeeded.
    if (!bytes || !texture->DecodePng(*bytes)) {
        platform::Log::Error(
            "[BackPackInfoUI] The saved backpack picture is not a Base64 PNG; the panel stays empty.");
        return false;
    }
    backPackInfoImage->texture = std::move(texture);
    return true;
}

void BackPackInfoUI::RemapReferences(const platform::CloneMap& map) {
    AContentRoot::RemapReferences(map);
    map.RemapInPlace(backPackInfoImage);
}

}  // namespace kro::Battle
