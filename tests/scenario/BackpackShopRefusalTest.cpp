// A shop offer the player cannot pay for looks disabled and answers a press
// with a red shake of its price tag, and it is neither picked up nor paid.
#include "BackpackFixture.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/shop/ShopContentUI.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "data/master/ResourcesData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefusalShake.h"
#include "platform/ui/UiImage.h"

namespace kro::scenario {
namespace {

constexpr int kMoney = 30;  // less than any weapon the shop offers

// Prepares the save before loading the scene, so the shop opens with a player who is already too
// poor. Each test then starts from the loaded shop with the tutorial finished.
class BackpackShopRefusal : public BackpackFixture {
protected:
    void SetUp() override {
        BackpackFixture::SetUp();
        Common::SaveData& save = Save();
        save.tutorialState = Common::TutorialState::Finish;
        save.mainGame.money = kMoney;
        save.mainGame.currentFloor = 0;
        save.mainGame.backPackInitialized = true;
        save.mainGame.stockWeaponDatas = {{0, 0, {1, 0, 0}}};
        LoadScene();
    }

    [[nodiscard]] BackPack::ShopContentUI& Panel(int slot) const {
        return *Stat().weaponShopComponent->weaponShopCases.at(static_cast<std::size_t>(slot)).shopContentUI;
    }
    // The scene object of the price tag holds the button, the shake and the transform that the
    // tests read.
    [[nodiscard]] platform::SceneObject& Tag(int slot) const { return Panel(slot).priceTagImage->Object(); }
};

TEST_F(BackpackShopRefusal, ATooDearPriceTagLooksDisabledAndShakesRedWhenPressed) {
    BackPack::GridWeaponComponent* offered = ShopWeapon(0);
    ASSERT_NE(offered, nullptr);
    // Makes sure the offer really is too dear, so the checks below test a refusal.
    ASSERT_GT(offered->itemStatus->price, kMoney);
    const auto& button = *Tag(0).GetComponent<platform::Button>();
    EXPECT_FALSE(button.IsInteractable()) << "a tag too dear to press looks disabled";
    EXPECT_TRUE(Panel(0).priceTagCover->ActiveInHierarchy());
    const auto& shake = *Tag(0).GetComponent<platform::RefusalShake>();
    // Position and colour are copied before the press, to compare with once the shake is over.
    const platform::Vec3 rest = Tag(0).GetTransform().localPosition;
    const platform::Rgba white = Panel(0).priceTagImage->color;

    // The finger stays down while the shake is checked, which shows that the refusal answers the
    // press and does not wait for the release.
    touches.Down(PriceTagPoint(0));
    Step(3);
    EXPECT_TRUE(shake.Playing()) << "the press is refused where the finger is";
    EXPECT_NE(Tag(0).GetTransform().localPosition, rest) << "the tag shakes";
    EXPECT_GT(Panel(0).priceTagImage->color.r, Panel(0).priceTagImage->color.g) << "and flashes red";
    EXPECT_FALSE(Stat().isTouchingWeapon) << "nothing is picked up";
    touches.Up();
    // Runs enough frames for the shake to end before the tag is compared with its resting state.
    Step(40);
    EXPECT_FALSE(shake.Playing());
    EXPECT_EQ(Tag(0).GetTransform().localPosition, rest) << "the tag settles where it was";
    EXPECT_EQ(Panel(0).priceTagImage->color, white);
    EXPECT_EQ(Stat().currentMoney, kMoney);
}

// Uses the same drag from the price tag that buys a weapon when there is money, onto the cell (0,
// 0, -1). The weapon must keep its shop state and its slot, the cell must stay empty and the money
// must stay at 30.
TEST_F(BackpackShopRefusal, ATooDearWeaponDraggedOntoTheGridStaysInTheShopUnpaid) {
    BackPack::GridWeaponComponent* offered = ShopWeapon(1);
    ASSERT_NE(offered, nullptr);
    DragToCell(PriceTagPoint(1), {0, 0, -1});
    EXPECT_EQ(offered->putState, BackPack::WeaponState::Shop);
    // The slot must hold the very same weapon, not a new offer in its place.
    EXPECT_EQ(ShopWeapon(1), offered);
    EXPECT_EQ(WeaponAt({0, 0, -1}), nullptr);
    EXPECT_EQ(Stat().currentMoney, kMoney);
}

}  // namespace
}  // namespace kro::scenario
