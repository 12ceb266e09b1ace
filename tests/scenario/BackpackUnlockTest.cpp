#include <algorithm>

#include "BackpackFixture.h"
#include "backpack/grid/BackPackComponent.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/ui/GamePlayUI.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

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
    for (int z = -4; z <= 4; ++z) {
        for (int x = -4; x <= 4; ++x) Save().mainGame.gridTileStatus.Add({x, 0, z}, false);
    }
    LoadScene();
    EXPECT_TRUE(Stat().finishedUnlock);
    EXPECT_EQ(Save().mainGame.openableBlockCount, 3);
    EXPECT_EQ(Stat().currentBackPack->level, (BackPack::BackPackLevel{4, -4, -4, 4}));
}

}  // namespace
}  // namespace kro::scenario
