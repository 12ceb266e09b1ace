/*
 * Plays the backpack screen by touch and button tap and checks how weapons, money and the save
 * change. SetUp fills the save first and then loads the scene, so the tests share one starting
 * arrangement. A typical test presses on a weapon, moves the finger, lets go and steps frames
 * until the movement has settled, then compares the live state from Stat with the save read
 * through StoredSave. The cases follow a weapon between shop, grid, parking slot and sale, and end
 * with rerolls and with leaving the screen.
 */
#include <algorithm>

#include "BackpackFixture.h"
#include "backpack/areas/InteractiveAreaComponent.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/placement/TemporaryComponent.h"
#include "backpack/ui/GamePlayUI.h"
#include "content/backpack/HoldAim.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/Entity.h"
#include "framework/backpack/EntityComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"

namespace kro::scenario {
namespace {

using BackPack::GridWeaponComponent;
using BackPack::WeaponState;
using platform::Vec3i;

constexpr int kShotgunID = 4;          // two cells, two rotations
constexpr int kSellingPriceBonus = 5;  // the selling-price upgrade at level 1

// A visit of a run whose tutorial is done: a handgun at (1, 0, 0), a shotgun
// lying on (-1, 0, 0) and (0, 0, 0), nothing owed, the selling-price upgrade owned.
class BackpackArrange : public BackpackFixture {
protected:
    void SetUp() override {
        BackpackFixture::SetUp();
        // The save is filled in completely before LoadScene, because the scene restores its
        // weapons and upgrade from it.
        Common::SaveData& save = Save();
        save.tutorialState = Common::TutorialState::Finish;
        save.mainGame.money = 500;
        save.mainGame.currentFloor = 0;
        save.mainGame.backPackInitialized = true;
        save.mainGame.stockWeaponDatas = {{0, 0, {1, 0, 0}}, {kShotgunID, 0, {-1, 0, 0}}};
        save.permanentUpgrades.Add("SellingPrice", 1);
        LoadScene();
    }

    [[nodiscard]] std::vector<Common::StockWeaponData> StoredStock() const {
        return StoredSave().mainGame.stockWeaponDatas;
    }
    [[nodiscard]] bool Used(const Vec3i& cell) const { return Stat().TileAt(cell)->isUsing; }
    // The lowest colour alpha any renderer of the weapon's footprint draws with.
    static float FootprintAlpha(const GridWeaponComponent& weapon) {
        // Tiers count from 1 and the footprints from 0. A tier without a footprint makes at()
        // throw instead of reading past the list.
        const platform::SceneObject* footprint =
            weapon.weaponGridObjects.at(static_cast<std::size_t>(weapon.itemStatus->tier - 1));
        // Stays at 1 when no renderer has a property block, which then reads as an unfaded
        // footprint.
        float alpha = 1.0F;
        platform::PropertyBlock block;
        for (const platform::Renderer* renderer :
             footprint->GetComponentsInChildren<platform::Renderer>(true)) {
            renderer->GetPropertyBlock(block);
            if (renderer->HasPropertyBlock())
                alpha = std::min(alpha, block.GetColor(platform::kColorProperty).a);
        }
        return alpha;
    }
    [[nodiscard]] platform::Vec2 AreaPoint(const std::string& name) const {
        return content::ScreenPointOf(Stat(), AreaWorld(name));
    }
};

TEST_F(BackpackArrange, RestoresTheSavedArrangementOnItsTiles) {
    ASSERT_EQ(Stat().stockWeapons.size(), 2U);
    EXPECT_EQ(Stat().additionalSellingPrice, kSellingPriceBonus);
    EXPECT_TRUE(Used({1, 0, 0}));
    EXPECT_TRUE(Used({-1, 0, 0}));
    EXPECT_TRUE(Used({0, 0, 0}));
    EXPECT_FALSE(Used({0, 0, 1}));
}

TEST_F(BackpackArrange, BuyingChargesOnceWhenTheWeaponIsPutOnTheGrid) {
    GridWeaponComponent* offered = ShopWeapon(0);
    ASSERT_NE(offered, nullptr);
    const int price = offered->itemStatus->price;
    ASSERT_LE(price, 500);

    touches.Down(PriceTagPoint(0));
    Step(3);
    ASSERT_TRUE(Stat().isTouchingWeapon);
    EXPECT_EQ(Save().mainGame.money, 500) << "nothing is paid on pick-up";
    EXPECT_LT(FootprintAlpha(*offered), 1.0F) << "a held shop weapon shows a faded footprint";
    touches.Up();
    Step(30);  // released over nothing: back to its slot, still unpaid
    EXPECT_EQ(offered->putState, WeaponState::Shop);
    EXPECT_EQ(ShopWeapon(0), offered);

    DragToCell(PriceTagPoint(0), {0, 0, -1});
    ASSERT_EQ(offered->putState, WeaponState::BackPack);
    EXPECT_EQ(FootprintAlpha(*offered), 1.0F) << "a bought weapon's footprint is whole again";
    // The scene's own amount and the stored one must both drop by the same price.
    EXPECT_EQ(Stat().currentMoney, 500 - price);
    EXPECT_EQ(StoredSave().mainGame.money, 500 - price);
    EXPECT_EQ(ShopWeapon(0), nullptr) << "the slot stays empty until a reroll";
    const auto stock = StoredStock();
    // Two restored weapons plus the new one, which is appended last.
    ASSERT_EQ(stock.size(), 3U);
    EXPECT_EQ(stock[2].weaponID, offered->itemStatus->ID);
    EXPECT_EQ(stock[2].position, Vec3i(0, 0, -1));

    // Moving it again costs nothing more.
    DragToCell(WeaponScreenPoint(*offered), {-1, 0, 1});
    EXPECT_EQ(StoredSave().mainGame.money, 500 - price);
}

TEST_F(BackpackArrange, AWeaponTurnedOnTheRotateAreaIsPutInItsNewRotation) {
    GridWeaponComponent* shotgun = WeaponAt({-1, 0, 0});
    ASSERT_NE(shotgun, nullptr);
    ASSERT_EQ(shotgun->ShapeCount(), 2);
    const platform::Vec2 press = WeaponScreenPoint(*shotgun);
    touches.Down(press);
    Step();
    const platform::Vec2 overArea = content::FingerForHover(Stat(), AreaWorld("RotateArea"));
    MoveFinger(press, overArea);
    // The finger rests on the area for four frames, and the weapon is to turn once, from index 0
    // to 1.
    touches.Hold(4);
    Step(4);
    EXPECT_EQ(shotgun->rotateIndex, 1);
    EXPECT_TRUE(shotgun->isRotated);
    // Upright (0, 0) and (0, -1) at (-1, 0, 1): the tiles its old place freed.
    MoveFinger(overArea, content::FingerForHover(Stat(), CellWorld({-1, 0, 1})), 16);
    touches.Hold(20);
    Step(20);
    touches.Up();
    Step(30);
    // isRotated is on while the turned weapon is carried and off once it has been put down;
    // rotateIndex keeps the turn.
    EXPECT_FALSE(shotgun->isRotated);
    EXPECT_EQ(shotgun->gridPosition, Vec3i(-1, 0, 1));
    EXPECT_EQ(shotgun->rotateIndex, 1);
    // The upright shape covers (-1, 0, 1) and, through its offset (0, -1), also (-1, 0, 0). That
    // second tile was its own before the drag, so the drop fits only because picking the weapon up
    // freed it. (0, 0, 0) is no longer covered.
    EXPECT_TRUE(Used({-1, 0, 1}));
    EXPECT_TRUE(Used({-1, 0, 0}));
    EXPECT_FALSE(Used({0, 0, 0}));
    const auto stock = StoredStock();
    ASSERT_EQ(stock.size(), 2U);
    EXPECT_EQ(stock[1].weaponID, kShotgunID);
    EXPECT_EQ(stock[1].rotateIndex, 1);
    EXPECT_EQ(stock[1].position, Vec3i(-1, 0, 1));
}

TEST_F(BackpackArrange, AReleaseOverNothingFliesBackAndKeepsItsTilesTaken) {
    GridWeaponComponent* handgun = WeaponAt({1, 0, 0});
    ASSERT_NE(handgun, nullptr);
    const platform::Vec2 press = WeaponScreenPoint(*handgun);
    touches.Down(press);
    Step();
    EXPECT_FALSE(Used({1, 0, 0})) << "picked up: its tile is free while held";
    MoveFinger(press, {540, 1700});
    touches.Up();
    Step();
    EXPECT_TRUE(Used({1, 0, 0})) << "taken again at once, before the flight ends";
    EXPECT_TRUE(handgun->isEffect);
    Step(30);
    EXPECT_FALSE(handgun->isEffect);
    EXPECT_EQ(handgun->gridPosition, Vec3i(1, 0, 0));
    // A cancelled drag leaves both weapons in the saved list.
    EXPECT_EQ(StoredStock().size(), 2U);
}

TEST_F(BackpackArrange, ParkingAndSellingFollowTheSlotAndPayAFifthPlusTheUpgrade) {
    GridWeaponComponent* shotgun = WeaponAt({-1, 0, 0});
    ASSERT_NE(shotgun, nullptr);
    DragFingerTo(WeaponScreenPoint(*shotgun), AreaPoint("TemporaryArea"));
    EXPECT_EQ(shotgun->putState, WeaponState::Temporary);
    EXPECT_FALSE(Used({-1, 0, 0}));
    Common::SaveData stored = StoredSave();
    // A parked weapon is saved by ID in its own field and leaves the stock list, so one entry
    // remains there. An empty slot is saved as -1.
    EXPECT_EQ(stored.mainGame.temporaryWeapon, kShotgunID);
    ASSERT_EQ(stored.mainGame.stockWeaponDatas.size(), 1U);
    EXPECT_EQ(stored.mainGame.money, 500) << "parking is free";

    // The slot is taken: the handgun is not parked, it flies back.
    GridWeaponComponent* handgun = WeaponAt({1, 0, 0});
    DragFingerTo(WeaponScreenPoint(*handgun), AreaPoint("TemporaryArea"));
    EXPECT_EQ(handgun->putState, WeaponState::BackPack);
    EXPECT_EQ(StoredSave().mainGame.temporaryWeapon, kShotgunID);

    // The parked shotgun, sold from the slot.
    DragFingerTo(WeaponScreenPoint(*shotgun), AreaPoint("SellArea"));
    // The fraction is dropped: a price of 23 would bring 4 + 5 = 9. The weapon can still be read
    // after the sale because it goes back to the pool and is not destroyed.
    const int sale = shotgun->itemStatus->price / 5 + kSellingPriceBonus;
    stored = StoredSave();
    EXPECT_EQ(stored.mainGame.money, 500 + sale);
    EXPECT_EQ(stored.mainGame.temporaryWeapon, -1);
    // Still one: the shotgun had left the list when it was parked, so the sale removes nothing
    // more.
    EXPECT_EQ(stored.mainGame.stockWeaponDatas.size(), 1U);
    EXPECT_FALSE(shotgun->owner()->gameObject->ActiveSelf()) << "back in the pool";
}

TEST_F(BackpackArrange, AParkedWeaponPutBackOnTheGridIsNotChargedAgain) {
    GridWeaponComponent* shotgun = WeaponAt({-1, 0, 0});
    ASSERT_NE(shotgun, nullptr);
    DragFingerTo(WeaponScreenPoint(*shotgun), AreaPoint("TemporaryArea"));
    ASSERT_EQ(shotgun->putState, WeaponState::Temporary);

    DragToCell(WeaponScreenPoint(*shotgun), {-1, 0, 1});
    ASSERT_EQ(shotgun->putState, WeaponState::BackPack);
    EXPECT_EQ(shotgun->gridPosition, Vec3i(-1, 0, 1));
    // The weapon was already owned when it was parked, so taking it out of the slot leaves the
    // money unchanged.
    EXPECT_EQ(Stat().currentMoney, 500);
    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.mainGame.money, 500);
    // The weapon moves from the slot field back into the stock list, so it is not saved in both.
    EXPECT_EQ(stored.mainGame.temporaryWeapon, -1);
    EXPECT_EQ(stored.mainGame.stockWeaponDatas.size(), 2U);
}

TEST_F(BackpackArrange, HoldingAShopWeaponLightsUpOnlyTheRotateArea) {
    // The area component sits on the entity, not on the scene object, so the lookup goes through
    // EntityComponent and its owner. Comparing sprite pointers is enough, as both candidates come
    // from the area's own data.
    auto shows = [this](const std::string& name, bool active) {
        const auto* area = engine->Current()
                               .Find(name)
                               ->GetComponent<BackPack::EntityComponent>()
                               ->owner()
                               ->GetComponent<BackPack::InteractiveAreaComponent>();
        return area->spriteRenderer->sprite ==
               (active ? area->data->activeSprite : area->data->inactiveSprite).get();
    };
    touches.Down(PriceTagPoint(0));
    Step(3);
    ASSERT_TRUE(Stat().isTouchingWeapon);
    EXPECT_TRUE(shows("RotateArea", true));
    EXPECT_TRUE(shows("SellArea", false));
    EXPECT_TRUE(shows("TemporaryArea", false));
    touches.Up();
    // Gives the shop weapon time to return to its slot before another one is picked up.
    Step(30);
    GridWeaponComponent* handgun = WeaponAt({1, 0, 0});
    touches.Down(WeaponScreenPoint(*handgun));
    Step(3);
    EXPECT_TRUE(shows("SellArea", true)) << "a bought weapon may be sold";
    EXPECT_TRUE(shows("TemporaryArea", true));
    touches.Up();
    Step(30);
}

TEST_F(BackpackArrange, AShopWeaponDroppedOnTheSellAreaIsNeitherSoldNorPaid) {
    GridWeaponComponent* offered = ShopWeapon(1);
    ASSERT_NE(offered, nullptr);
    // A weapon that has not been paid for cannot be sold, so the drop ends like a release over
    // nothing and it returns to its slot.
    DragFingerTo(PriceTagPoint(1), AreaPoint("SellArea"));
    EXPECT_EQ(offered->putState, WeaponState::Shop);
    EXPECT_EQ(ShopWeapon(1), offered);
    EXPECT_EQ(Stat().currentMoney, 500);
}

TEST_F(BackpackArrange, RerollsAreFreeFirstThenPricedByLevelFromTheFloor) {
    const auto& prices = Common::Singleton::Current()->resourceData->shopPriceData;
    // Waits until the scene is playable again, so that the next tap does not fall into a reroll
    // still running. A failed ASSERT_TRUE leaves only the lambda.
    auto reroll = [this] {
        TapButton(*Stat().gamePlayUI->rerollButton);
        ASSERT_TRUE(StepUntil([this] { return Stat().playable; }));
        Step();
    };
    // Taken before the reroll replaces the offer in slot 0; the pooled object stays readable
    // afterwards.
    GridWeaponComponent* before = ShopWeapon(0);
    reroll();
    EXPECT_EQ(Save().mainGame.money, 500) << "the scene's free reroll";
    EXPECT_NE(ShopWeapon(0), nullptr);
    EXPECT_FALSE(before->owner()->gameObject->ActiveSelf()) << "the old offer went back to the pool";
    // Floor 0: levels 0 and 1 both cost the first price, level 2 the second.
    int expected = 500;
    // Payments add up: after each pass the balance is 500 less the prices of level 0 up to the
    // current one.
    for (int level : {0, 1, 2}) {
        reroll();
        expected -= prices.GetPrice(level);
        EXPECT_EQ(StoredSave().mainGame.money, expected) << level;
    }
    EXPECT_EQ(prices.GetPrice(0) + prices.GetPrice(1) + prices.GetPrice(2), 500 - expected);
}

TEST_F(BackpackArrange, LeavingSellsTheParkedWeaponBeforeThePictureAndClearsTheSlot) {
    GridWeaponComponent* shotgun = WeaponAt({-1, 0, 0});
    DragFingerTo(WeaponScreenPoint(*shotgun), AreaPoint("TemporaryArea"));
    ASSERT_EQ(StoredSave().mainGame.temporaryWeapon, kShotgunID);
    // The test steps no frames of its own after the tap, so sale, slot and picture must be stored
    // by the time TapButton returns.
    TapButton(*Stat().gamePlayUI->nextButton);
    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.mainGame.temporaryWeapon, -1);
    // The same amount as a sale on the sell area, so leaving with a parked weapon costs the player
    // nothing extra.
    EXPECT_EQ(stored.mainGame.money, 500 + shotgun->itemStatus->price / 5 + kSellingPriceBonus);
    EXPECT_FALSE(stored.mainGame.backPackPNGBinary.empty());
    EXPECT_FALSE(Stat().playable);
}

}  // namespace
}  // namespace kro::scenario
