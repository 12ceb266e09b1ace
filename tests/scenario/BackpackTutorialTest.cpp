#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "BackpackFixture.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/tutorial/TutorialUI.h"
#include "backpack/ui/GamePlayUI.h"
#include "content/backpack/HoldAim.h"
#include "data/save/Base64.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenComposer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/CanvasCheck.h"

namespace kro::scenario {
namespace {

using Common::TutorialState;

class BackpackTutorial : public BackpackFixture {
protected:
    void SetUp() override {
        BackpackFixture::SetUp();
        // The departure is checked up to the load; an empty scene stands in for the battle meanwhile.
        if (const auto* battle = platform::SceneLoader::Find("BattleScene")) realBattle = *battle;
        platform::SceneLoader::Register("BattleScene", [](platform::Scene&) {});
        // A new run as the title starts it, after its first floor.
        Common::SaveData& save = Save();
        save.mainGame.money = 400;
        save.mainGame.currentFloor = 1;
        save.mainGame.openableBlockCount = 2;
        save.mainGame.backPackInitialized = true;
        save.mainGame.stockWeaponDatas = {{0, 0, {1, 0, 0}}};
    }

    void TearDown() override {
        if (realBattle) platform::SceneLoader::Register("BattleScene", realBattle);
        BackpackFixture::TearDown();
    }

    // The sentence the tutorial shows now; empty while its panel is hidden.
    [[nodiscard]] std::string Hint() const {
        const BackPack::TutorialUI& ui = *Stat().tutorialUI;
        return ui.hintRoot->ActiveInHierarchy() ? ui.hintText->text : std::string();
    }

    [[nodiscard]] bool Locked(const platform::Vec3i& cell) const {
        const auto element = StoredSave().mainGame.gridTileStatus.GetElement(cell);
        return element == nullptr || element->value;
    }

    platform::SceneLoader::Builder realBattle;
};

TEST_F(BackpackTutorial, FirstVisitWalksFromUnlockToFinishAndLeavesForBattle) {
    LoadScene();
    ASSERT_EQ(Stat().tutorialGridTiles.size(), 2U);
    EXPECT_FALSE(Stat().finishedUnlock);
    EXPECT_THAT(Hint(), ::testing::HasSubstr("unlock"));

    TapCell({2, 0, 1});  // not offered yet: the tutorial asks for (2, 0, 0) first
    EXPECT_TRUE(Locked({2, 0, 1}));
    TapCell({2, 0, 0});
    EXPECT_FALSE(Locked({2, 0, 0}));
    EXPECT_EQ(StoredSave().tutorialState, TutorialState::Unlock);
    TapCell({2, 0, 1});
    EXPECT_FALSE(Locked({2, 0, 1}));
    EXPECT_TRUE(Stat().finishedUnlock);
    EXPECT_EQ(StoredSave().tutorialState, TutorialState::Hold);
    EXPECT_EQ(StoredSave().mainGame.openableBlockCount, 2) << "tutorial unlocks are free";
    EXPECT_THAT(Hint(), ::testing::HasSubstr("Drag your weapon"));

    BackPack::GridWeaponComponent* starter = WeaponAt({1, 0, 0});
    ASSERT_NE(starter, nullptr);
    // In this step only tiles take the weapon: dropped on the temporary slot it flies back.
    DragFingerTo(WeaponScreenPoint(*starter), content::ScreenPointOf(Stat(), AreaWorld("TemporaryArea")));
    EXPECT_EQ(starter->putState, BackPack::WeaponState::BackPack);
    EXPECT_EQ(starter->gridPosition, platform::Vec3i(1, 0, 0));
    DragToCell(WeaponScreenPoint(*starter), {0, 0, 0});  // not the asked cell: the step goes on
    EXPECT_EQ(StoredSave().tutorialState, TutorialState::Hold);
    DragToCell(WeaponScreenPoint(*starter), {-1, 0, 1});
    EXPECT_EQ(starter->gridPosition, platform::Vec3i(-1, 0, 1));
    EXPECT_EQ(StoredSave().tutorialState, TutorialState::Shop);
    EXPECT_THAT(Hint(), ::testing::HasSubstr("Buy a weapon"));

    BackPack::GridWeaponComponent* offered = ShopWeapon(2);
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->itemStatus->displayName, "Running Shoes");
    DragToCell(PriceTagPoint(2), {0, 0, -1});
    EXPECT_EQ(offered->putState, BackPack::WeaponState::BackPack);
    const int offeredID = offered->itemStatus->ID;  // the weapon's object goes with the scene
    EXPECT_EQ(StoredSave().tutorialState, TutorialState::Finish);
    EXPECT_TRUE(Stat().gamePlayUI->IsNextButtonShown());
    EXPECT_THAT(Hint(), ::testing::HasSubstr("NEXT"));
    EXPECT_THAT(kro::testing::CheckLoadedCanvases(), ::testing::IsEmpty());
    {
        // The finish mask dims the screen but not NEXT: its pixels keep the button's own colour.
        platform::ScreenComposer::Shared().Compose(platform::RenderTarget::Screen());
        const auto corners = Stat().gamePlayUI->nextButton->Rect()->WorldCorners();
        const platform::Color32 pixel = platform::RenderTarget::Screen().ColorTexture().GetPixel(
            static_cast<int>(corners[0].x) + 12, static_cast<int>((corners[0].y + corners[1].y) / 2));
        const platform::Color32 own =
            Stat().gamePlayUI->nextButton->Object().GetComponent<platform::UiImage>()->color.ToColor32();
        EXPECT_NEAR(pixel.r, own.r, 3);
        EXPECT_NEAR(pixel.g, own.g, 3);
    }

    // Where the capture camera sees the starting weapon's body and an empty unlocked tile.
    const platform::Camera& capture = *Stat().gridCaptureCamera;
    const platform::Vec3 weaponPixel =
        capture.WorldToScreen(CellWorld({-1, 0, 1}) + platform::Vec3(0.3F, 0.45F, 0.3F));
    const platform::Vec3 tilePixel = capture.WorldToScreen(CellWorld({1, 0, 1}));
    TapButton(*Stat().gamePlayUI->nextButton);
    ASSERT_TRUE(StepUntil([this] { return engine->Current().Name() == "BattleScene"; }));

    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.mainGame.money, 300);
    ASSERT_EQ(stored.mainGame.stockWeaponDatas.size(), 2U);
    EXPECT_EQ(stored.mainGame.stockWeaponDatas[0].weaponID, 0);
    EXPECT_EQ(stored.mainGame.stockWeaponDatas[0].position, platform::Vec3i(-1, 0, 1));
    EXPECT_EQ(stored.mainGame.stockWeaponDatas[1].weaponID, offeredID);
    EXPECT_EQ(stored.mainGame.stockWeaponDatas[1].position, platform::Vec3i(0, 0, -1));
    EXPECT_EQ(stored.mainGame.temporaryWeapon, -1);
    EXPECT_EQ(stored.mainGame.gridTileStatus.Count(), 81);
    const auto png = Common::DecodeBase64(stored.mainGame.backPackPNGBinary);
    ASSERT_TRUE(png.has_value());
    platform::Texture picture;
    ASSERT_TRUE(picture.DecodePng(*png));
    EXPECT_EQ(picture.Width(), 320);
    // The handgun's body is blue-grey, a free tile sand-coloured.
    const platform::Color32 weapon =
        picture.GetPixel(static_cast<int>(weaponPixel.x), static_cast<int>(weaponPixel.y));
    const platform::Color32 tile =
        picture.GetPixel(static_cast<int>(tilePixel.x), static_cast<int>(tilePixel.y));
    EXPECT_GT(weapon.b, weapon.r);
    EXPECT_GT(tile.r, tile.b);
}

}  // namespace
}  // namespace kro::scenario
