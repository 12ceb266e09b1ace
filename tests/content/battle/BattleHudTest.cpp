// The battle's money, gem and experience displays as the scene's canvas
// builder lays them out, driven by the real currency and experience systems.
#include <algorithm>
#include <string>

#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/rewards/CurrencySystem.h"
#include "battle/rewards/ExperienceSystem.h"
#include "battle/ui/CommonBar.h"
#include "battle/ui/PlayerExperienceUI.h"
#include "content/CurrencyTypes.h"
#include "content/battle/BattleCanvases.h"
#include "content/battle/BattleContent.h"
#include "data/currency/CurrencyContent.h"
#include "data/currency/CurrencyUI.h"
#include "data/save/SaveData.h"
#include "framework/Entity.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

// Runs the currency and experience systems against the canvases from MakeBattleUi, with a save
// that opens the floor at level 1 with no experience. Tests grant items and then read the label
// texts and bar fills a player would see.
class BattleHudTest : public BattleFixture {
protected:
    BattleHudTest() {
        content::battle::InstallBattleTemplates();
        battle().currencyType_Money = &content::MoneyType();
        battle().currencyTYpe_Gem = &content::GemType();
        resources._stageDatas[0].playerLevelSetting.nextLevelRequire = {10, 20, 30};
        resources._stageDatas[0].getOpenableStockWhenLevelUp = 2;
        kro::Common::SaveData& save = kro::Common::Singleton::Current()->saveData;
        // The lasting total differs from the run's own gem count of 3 below, so a display reading
        // the wrong one shows up.
        save.gem = 12345;
        save.mainGame.money = 1000;
        save.mainGame.gem = 3;
        save.mainGame.level = 1;
        save.mainGame.exp = 0;
        save.mainGame.expMax = 10;
        // The canvases are in place before the systems are initialized, because the opening texts
        // are checked without running a frame first.
        ui = content::battle::MakeBattleUi(*canvasHolder);
        Build<ExperienceSystem, CurrencySystem>();
        stat.stageData = &resources._stageDatas[0];
        master->InitializeAllSystem();
    }

    // Gives the text on the counter of one currency. An absent canvas, counter or label yields a
    // bracketed placeholder, so the comparison fails with a readable message instead of following
    // a null pointer.
    [[nodiscard]] std::string Shown(const kro::Common::CurrencyType& type) const {
        if (canvasHolder->currencyUI == nullptr) return "(no currency canvas)";
        const kro::Common::CurrencyContent* counter = canvasHolder->currencyUI->Find(&type);
        return counter != nullptr && counter->amountText != nullptr ? counter->amountText->text : "(none)";
    }
    // Dereferences without a check, so a test asserts that the canvas exists before using it.
    [[nodiscard]] const PlayerExperienceUI& Experience() const { return *canvasHolder->playerExperienceUI; }
    // What the item drop system does for a collected orb: grant, then announce.
    void CollectOrb(int amount) {
        DropItemComponent pickup;
        pickup.itemGetAttribute.Emplace<Item_EXPOrb>().getAmount = amount;
        pickup.itemGetAttribute.Item()->Get(items());
        // The announcement comes after the grant, so whoever listens finds the experience already
        // added.
        events().onGetItem.Raise(collector, pickup);
    }

    content::battle::BattleUi ui;
    Tessel::Entity collector{nullptr};
};

TEST_F(BattleHudTest, TheFloorOpensWithItsMoneyItsGemsAndTheLastingGemTotal) {
    ASSERT_NE(canvasHolder->currencyUI, nullptr);
    EXPECT_EQ(Shown(content::MoneyType()), "1.0K");
    EXPECT_EQ(Shown(content::GemType()), "3");
    ASSERT_NE(canvasHolder->currencyUI->outGameGemUI, nullptr);
    EXPECT_EQ(canvasHolder->currencyUI->outGameGemUI->amountText->text, "12.3K");
    // Both displays must be in the list of in-play canvases; membership is compared by object
    // address, not by name.
    const auto& inPlay = canvasHolder->gameCanvasList;
    for (const platform::SceneObject* hud :
         {&canvasHolder->currencyUI->Object(), &canvasHolder->playerExperienceUI->Object()}) {
        EXPECT_NE(std::find(inPlay.begin(), inPlay.end(), hud), inPlay.end())
            << hud->name << " must hide with the other in-play canvases";
    }
}

TEST_F(BattleHudTest, AMoneyPickupCountsTheCounterUpInShortForm) {
    Item_Money pickup;
    pickup.getAmount = 500;
    pickup.Get(items());
    // The count takes one second, or eight frames of 0.125 s, to go from 1000 to 1500, so the
    // first check catches it midway.
    Frame(4);  // half a second: half the way, 1250, shown with its half rounded to even
    EXPECT_EQ(Shown(content::MoneyType()), "1.2K");
    Frame(4);
    EXPECT_EQ(Shown(content::MoneyType()), "1.5K");
    EXPECT_EQ(Shown(content::GemType()), "3") << "the other counter stays";
}

TEST_F(BattleHudTest, AnOrbMovesTheBarAndEachLevelUpShowsTheBadgeWithItsCount) {
    ASSERT_NE(canvasHolder->playerExperienceUI, nullptr);
    const CommonBar& bar = *Experience().expBar;
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.0F);
    EXPECT_FALSE(Experience().levelUpText->Object().ActiveSelf()) << "no level-up yet";

    // Level 1 needs 10 experience, so 4 fills the bar to 0.4 without a level-up.
    CollectOrb(4);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.4F);
    EXPECT_FLOAT_EQ(bar.AnimateFill(), 0.0F) << "the trailing fill follows over the next frames";
    Frame();
    EXPECT_GT(bar.AnimateFill(), 0.0F);
    EXPECT_LT(bar.AnimateFill(), 0.4F);
    EXPECT_FALSE(Experience().levelUpText->Object().ActiveSelf());

    // 4 + 6 meets the requirement of 10 exactly: the level rises with nothing left over, which is
    // why the bar reads 0 and not 1.
    CollectOrb(6);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.0F) << "the new level starts empty";
    EXPECT_TRUE(Experience().levelUpText->Object().ActiveSelf());
    EXPECT_EQ(Experience().levelUpAmountText->text, "+1");
    EXPECT_TRUE(Experience().levelUpAmountText->Object().ActiveInHierarchy());

    // Level 2 needs 20, so this orb brings exactly one more level. The badge shows the running
    // count of level-ups, +2, not the gain of the latest orb.
    CollectOrb(20);
    EXPECT_EQ(Experience().levelUpAmountText->text, "+2");
}

}  // namespace
}  // namespace kro::Battle::testing
