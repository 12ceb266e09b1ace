/*
 * Checks the panel that shows the backpack picture kept in the save as Base64 text holding a PNG.
 * The picture goes from text to bytes to texture, and the tests follow it to the raw image on the
 * panel. They also check what is left on the panel and in the log when a step of that path fails.
 */
#include "ScreensFixture.h"
#include "battle/screens/BackPackInfoUI.h"
#include "data/save/Base64.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiRawImage.h"

namespace kro::Battle::testing {
namespace {

class BackPackInfoUITest : public ScreensFixture {
protected:
    BackPackInfoUITest() {
        // No battle systems are built, because the panel works from the save data alone.
        Build<>();
        platform::UiRect& rect = Rect("BackPack");
        panel = &rect.Object().AddComponent<BackPackInfoUI>();
        panel->backPackInfoImage =
            &Rect("Picture", &rect.Object()).Object().AddComponent<platform::UiRawImage>();
    }
    BackPackInfoUI* panel = nullptr;
};

TEST_F(BackPackInfoUITest, ShowsTheSavedPictureAtItsOwnSize) {
    // Width and height differ and one corner has its own colour, so swapped sides or a flipped
    // picture would show up in the pixel checks.
    platform::Texture picture(3, 2, {10, 20, 30, 255});
    picture.SetPixel(2, 1, {200, 100, 50, 255});
    Save().mainGame.backPackPNGBinary = kro::Common::EncodeBase64(picture.EncodePng());
    EXPECT_TRUE(panel->ShouldActivate(items()));
    panel->SetupContentUI(items());
    const auto& shown = panel->backPackInfoImage->texture;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), 3);
    EXPECT_EQ(shown->Height(), 2);
    EXPECT_EQ(shown->GetPixel(2, 1), (platform::Color32{200, 100, 50, 255}));
    EXPECT_EQ(shown->GetPixel(0, 0), (platform::Color32{10, 20, 30, 255}));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BackPackInfoUITest, ABrokenPictureLeavesThePanelEmptyWithAClearError) {
    // Valid Base64 around bytes that are not a PNG. The other text already fails as Base64, so the
    // two cases stop at different steps.
    const std::string notPng = kro::Common::EncodeBase64(std::vector<std::uint8_t>{1, 2, 3, 4, 5});
    for (const std::string& text : {std::string("this is not base64 at all!"), notPng}) {
        log.Clear();
        // Puts an old picture in place first, so the null check proves that a failure clears it.
        panel->backPackInfoImage->texture = std::make_shared<platform::Texture>(1, 1);
        EXPECT_FALSE(panel->ShowPicture(text)) << text;
        EXPECT_EQ(panel->backPackInfoImage->texture, nullptr) << text;
        EXPECT_TRUE(log.Contains("[BackPackInfoUI]")) << text;
    }
}

TEST_F(BackPackInfoUITest, NoPictureYetIsNotAnError) {
    EXPECT_FALSE(panel->ShowPicture(""));
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace kro::Battle::testing
