/*
 * Plays part of a backpack visit, rebuilds the engine and the singleton as a new start would, and
 * checks what came back. Restart keeps the data directory, so progress has to travel through the
 * stored save. The first test covers an unlock and a purchase, the second the tutorial's steps.
 */
#include "BackpackFixture.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "content/Game.h"
#include "data/save/Singleton.h"

namespace kro::scenario {
namespace {

using platform::Vec3i;

// Quitting at any moment and starting again resumes with the state of the last save.
class BackpackResume : public BackpackFixture {
protected:
    // Drops the engine before the singleton, as TearDown does, then repeats the start and loads
    // the scene. Pointers to weapons or tiles taken earlier must not be used afterwards.
    void Restart() {
        engine.reset();
        Common::Singleton::ResetForTesting();
        engine = std::make_unique<platform::Engine>();
        content::InstallGame();
        auto init = Common::Singleton::Init();
        while (init.MoveNext()) {
        }
        LoadScene();
    }
};

TEST_F(BackpackResume, AQuitAfterUnlockingAndBuyingRestartsWithTheSavedBackpack) {
    Common::SaveData& save = Save();
    save.tutorialState = Common::TutorialState::Finish;
    save.mainGame.money = 600;
    // Allows one unlock, which the tap below uses up.
    save.mainGame.openableBlockCount = 1;
    save.mainGame.backPackInitialized = true;
    save.mainGame.stockWeaponDatas = {{0, 0, {1, 0, 0}}};
    LoadScene();
    Vec3i unlocked{0, 0, 0};
    for (const auto& [cell, tile] : Stat().gridTilesDic) {
        // The active reticle marks a tile on offer; if several are active, the last one visited is
        // taken.
        if (tile->reticleObject->ActiveSelf()) unlocked = cell;
    }
    TapCell(unlocked);
    ASSERT_TRUE(StepUntil([this] { return Stat().playable; }));
    BackPack::GridWeaponComponent* offered = ShopWeapon(0);
    ASSERT_NE(offered, nullptr);
    // Copied now because the offered weapon goes away with the old scene.
    const int id = offered->itemStatus->ID;
    const int price = offered->itemStatus->price;
    DragToCell(PriceTagPoint(0), {0, 0, -1});
    ASSERT_EQ(offered->gridPosition, Vec3i(0, 0, -1));
    const int rotation = offered->rotateIndex;

    Restart();
    // Only the purchase costs money; the unlock uses up an opening instead.
    EXPECT_EQ(Stat().currentMoney, 600 - price);
    EXPECT_FALSE(Stat().TileAt(unlocked)->isLock);
    EXPECT_TRUE(Stat().finishedUnlock) << "the unlock was spent before the quit";
    BackPack::GridWeaponComponent* restored = WeaponAt({0, 0, -1});
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->itemStatus->ID, id);
    EXPECT_EQ(restored->rotateIndex, rotation);
    EXPECT_TRUE(Stat().TileAt({0, 0, -1})->isUsing);
    // The starting weapon and the bought one.
    EXPECT_EQ(Stat().stockWeapons.size(), 2U);
}

TEST_F(BackpackResume, AQuitDuringTheTutorialResumesItsStep) {
    Save().mainGame.money = 400;
    Save().mainGame.backPackInitialized = true;
    Save().mainGame.stockWeaponDatas = {{0, 0, {1, 0, 0}}};
    LoadScene();
    TapCell({2, 0, 0});
    TapCell({2, 0, 1});
    // Two unlocks complete the first step, and the stored state must already say so before the
    // quit.
    ASSERT_EQ(StoredSave().tutorialState, Common::TutorialState::Hold);

    Restart();
    EXPECT_TRUE(Stat().tutorialGridTiles.empty());
    EXPECT_TRUE(Stat().finishedUnlock);
    EXPECT_EQ(Save().tutorialState, Common::TutorialState::Hold);
    // The weapon is looked up anew after the restart, and dropping it on the asked cell moves the
    // tutorial on to the shop.
    DragToCell(WeaponScreenPoint(*WeaponAt({1, 0, 0})), Stat().tutorialHoldPosition);
    EXPECT_EQ(StoredSave().tutorialState, Common::TutorialState::Shop);

    Restart();
    EXPECT_EQ(Save().tutorialState, Common::TutorialState::Shop);
    ASSERT_NE(ShopWeapon(2), nullptr);
    EXPECT_EQ(ShopWeapon(2)->itemStatus->displayName, "Running Shoes")
        << "the shop offers the tutorial weapons again";
    EXPECT_NE(WeaponAt(Stat().tutorialHoldPosition), nullptr);
}

}  // namespace
}  // namespace kro::scenario
