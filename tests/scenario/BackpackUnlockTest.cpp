/*
 * Plays the backpack scene's unlock phase, in which the player opens locked grid tiles for as many
 * unlocks as the save owes. The tests write the save in memory before loading the scene, because
 * the state right after loading already depends on it. Touches and frames then drive the scene,
 * and the outcome is read from its stat object, the live save and, where persistence matters, the
 * stored save.
 */
#include <algorithm>

#include "BackpackFixture.h"
#include "backpack/grid/BackPackComponent.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/placement/TemporaryComponent.h"
#include "backpack/ui/GamePlayUI.h"
#include "framework/Entity.h"
#include "framework/backpack/EntityComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace kro::scenario {
namespace {

using platform::Vec3i;

class BackpackUnlock : public BackpackFixture {
protected:
    void Prepare(int owed) {
        Common::SaveData& save = Save();
        save.tutorialState = Common::TutorialState::Finish;
        save.mainGame.backPackInitialized = true;
        save.mainGame.openableBlockCount = owed;
        save.mainGame.stockWeaponDatas = {{0, 0, {1, 0, 0}}};
    }

    // Reads the offer from the tiles whose reticle is showing, so the result is a snapshot and has
    // to be taken again after a tap. It may be empty, so callers that use front() need an unlock
    // still pending.
    [[nodiscard]] std::vector<Vec3i> Offered() const {
        std::vector<Vec3i> cells;
        for (const auto& [cell, tile] : Stat().gridTilesDic) {
            if (tile->reticleObject->ActiveSelf()) cells.push_back(cell);
        }
        return cells;
    }
};

TEST_F(BackpackUnlock, OwedUnlocksOfferTwoThirdsOfTheCandidatesAndSpendOnePerTap) {
    Prepare(2);
    LoadScene();
    EXPECT_FALSE(Stat().finishedUnlock);
    EXPECT_FALSE(Stat().gamePlayUI->IsNextButtonShown());
    const std::vector<Vec3i> offered = Offered();
    // Each of the block's four sides touches three tiles, corners excluded, which makes 4 x 3 = 12
    // candidates, and two thirds of 12 is 8.
    EXPECT_EQ(offered.size(), 8U) << "12 tiles touch the 3 x 3 block";

    // A locked tile without a reticle is not offered: the tap does nothing.
    TapCell({3, 0, 3});
    EXPECT_TRUE(Stat().TileAt({3, 0, 3})->isLock);
    EXPECT_EQ(Save().mainGame.openableBlockCount, 2);

    const BackPack::BackPackLevel before = Stat().currentBackPack->level;
    const platform::Vec3 parentBefore = Stat().gridParent->GetTransform().Position();
    TapCell(offered.front());
    EXPECT_FALSE(Stat().TileAt(offered.front())->isLock);
    EXPECT_EQ(StoredSave().mainGame.openableBlockCount, 1);
    // The map holds the lock flag per cell, so an opened tile is stored as false; a null element
    // would mean the tap never reached the stored save.
    const auto saved = StoredSave().mainGame.gridTileStatus.GetElement(offered.front());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->value);
    EXPECT_EQ(Stat().currentBackPack->level.GetTotalUpLevel(), before.GetTotalUpLevel() + 1)
        << "a tile next to the 3 x 3 block lies outside its extent";
    EXPECT_NE(Stat().gridParent->GetTransform().Position(), parentBefore);

    TapCell(Offered().front());
    EXPECT_EQ(StoredSave().mainGame.openableBlockCount, 0);
    EXPECT_TRUE(Stat().finishedUnlock);
    EXPECT_TRUE(Offered().empty());
    EXPECT_TRUE(StepUntil([this] { return Stat().playable; })) << "the stage expansion ends";
    EXPECT_TRUE(Stat().gamePlayUI->IsNextButtonShown());
}

TEST_F(BackpackUnlock, NothingOwedEndsThePhaseAtOnceAndHidesTheCounter) {
    Prepare(0);
    LoadScene();
    EXPECT_TRUE(Stat().finishedUnlock);
    EXPECT_TRUE(Offered().empty());
    EXPECT_FALSE(Stat().gamePlayUI->unlockableNumbersRoot->ActiveSelf());
}

TEST_F(BackpackUnlock, UnlocksOwedWithEveryTileOpenStaySavedForLater) {
    Prepare(3);
    // Opens 9 x 9 = 81 cells, x and z from -4 to 4, so no locked tile is left to offer and the
    // three unlocks cannot be spent. The level expected below has the same bounds.
    for (int z = -4; z <= 4; ++z) {
        for (int x = -4; x <= 4; ++x) Save().mainGame.gridTileStatus.Add({x, 0, z}, false);
    }
    LoadScene();
    EXPECT_TRUE(Stat().finishedUnlock);
    EXPECT_EQ(Save().mainGame.openableBlockCount, 3);
    EXPECT_EQ(Stat().currentBackPack->level, (BackPack::BackPackLevel{4, -4, -4, 4}));
}

TEST_F(BackpackUnlock, AParkedWeaponStaysOutOfSightUntilThePhaseEnds) {
    Prepare(1);
    Save().mainGame.temporaryWeapon = 4;
    LoadScene();
    Tessel::Entity* slotEntity = nullptr;
    for (const auto& root : engine->Current().Roots()) {
        if (platform::SceneObject* area = root->FindDescendant("TemporaryArea")) {
            slotEntity = area->GetComponent<BackPack::EntityComponent>()->owner();
        }
    }
    ASSERT_NE(slotEntity, nullptr);
    const BackPack::GridWeaponComponent* parked =
        slotEntity->GetComponent<BackPack::TemporaryComponent>()->putWeapon;
    ASSERT_NE(parked, nullptr);
    // While the phase lasts the weapon is kept above y = 1000, and the end of the phase brings it
    // below 10. With one unlock owed, a single tap takes it from one to the other.
    EXPECT_GT(parked->owner()->transform->Position().y, 1000.0F);
    TapCell(Offered().front());
    EXPECT_TRUE(Stat().finishedUnlock);
    EXPECT_LT(parked->owner()->transform->Position().y, 10.0F);
}

TEST_F(BackpackUnlock, WithoutMoneyTheFreeRerollStaysPressableAndNoOfferCanBeTaken) {
    Prepare(0);
    LoadScene();
    ASSERT_EQ(Stat().currentMoney, 0);
    EXPECT_TRUE(Stat().gamePlayUI->IsRerollInteractable());
    EXPECT_TRUE(Stat().gamePlayUI->freeRoot->ActiveSelf());
    EXPECT_FALSE(Stat().gamePlayUI->moneyRoot->ActiveSelf());
    touches.Down(PriceTagPoint(0));
    Step(3);
    EXPECT_FALSE(Stat().isTouchingWeapon) << "not affordable from its price tag";
    // The touch is lifted and a frame stepped so that the next press starts a new touch instead of
    // continuing the one on the price tag.
    touches.Up();
    Step();
    touches.Down(WeaponScreenPoint(*ShopWeapon(0)));
    Step(3);
    EXPECT_FALSE(Stat().isTouchingWeapon) << "nor from its model";
    touches.Up();
    Step();
    TapButton(*Stat().gamePlayUI->rerollButton);
    ASSERT_TRUE(StepUntil([this] { return Stat().playable; }));
    EXPECT_FALSE(Stat().gamePlayUI->IsRerollInteractable()) << "the free one is used and money is short";
    EXPECT_EQ(Save().mainGame.money, 0);
}

}  // namespace
}  // namespace kro::scenario
