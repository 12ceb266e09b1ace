// BackPackInfoUI - the result screen's picture of the backpack: the PNG the
// backpack scene stored (Base64) in the save's run data, decoded into a
// texture shown in backPackInfoImage. Always shown; a missing or broken
// picture leaves the panel empty and logs why.
#pragma once

#include <memory>
#include <string_view>

#include "battle/screens/AContentRoot.h"

namespace platform {
class Texture;
class UiRawImage;
}  // namespace platform

namespace kro::Battle {

class BackPackInfoUI : public platform::ClonedComponent<BackPackInfoUI, AContentRoot>,
                       public IResultCanvasContentRoot {
public:
    static constexpr int kPictureSize = 256;  // the texture's size before the PNG gives it its own

    platform::UiRawImage* backPackInfoImage = nullptr;

    [[nodiscard]] bool ShouldActivate(SystemBaseItems& systemBaseItems) override;
    void SetupContentUI(SystemBaseItems& systemBaseItems) override;
    // Decodes a Base64 PNG into the image; false (image left empty, error logged) when it is not one.
    bool ShowPicture(std::string_view base64Png);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
