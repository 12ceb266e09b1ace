#include <algorithm>

#include "BackpackFixture.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "backpack/ui/GamePlayUI.h"
#include "content/bot/BackpackPilot.h"
#include "content/bot/BotProfile.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace kro::scenario {
namespace {

using platform::Vec3i;

class BackpackPilot : public BackpackFixture {
protected:
    void SetUp() override {
        BackpackFixture::SetUp();
        if (const auto* battle = platform::SceneLoader::Find("BattleScene")) realBattle = *battle;
        platform::SceneLoader::Register("BattleScene", [](platform::Scene&) {});
        bot::RegisterBackpackPilot();
        pilot = bot::CreatePilot("BackPackScene");
    }
    void TearDown() override {
        pilot.reset();
        if (realBattle) platform::SceneLoader::Register("BattleScene", realBattle);
        BackpackFixture::TearDown();
    }

    void EnterScene() {
        LoadScene();
        bot::PilotContext context{engine->Current(), touches, Report(), progress};
        pilot->OnSceneEntered(context);
    }
    // Lets the pilot act every frame until the condition holds.
    bool FlyUntil(const std::function<bool()>& condition, int frameLimit = 3000) {
        for (int frame = 0; frame < frameLimit && !condition(); ++frame) {
            bot::PilotContext context{engine->Current(), touches, Report(), progress};
            pilot->OnFrame(context, platform::FrameClock::kHeadlessDeltaTime);
            Step();
        }
        return condition();
    }
    [[nodiscard]] bool Reported(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    [[nodiscard]] bool ReportedLine(std::string_view line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    [[nodiscard]] bool Left() const { return engine->Current().Name() == "BattleScene"; }
    std::function<void(const std::string&)> Report() {
        return [this](const std::string& line) { lines.push_back(line); };
    }

    std::unique_ptr<bot::Pilot> pilot;
    bot::AutoplayProgress progress;
    std::vector<std::string> lines;
    platform::SceneLoader::Builder realBattle;
};

TEST_F(BackpackPilot, PlaysTheFirstVisitsTutorialThroughTouchesAndLeaves) {
    Save().mainGame.money = 400;
    Save().mainGame.backPackInitialized = true;
    Save().mainGame.stockWeaponDatas = {{0, 0, {1, 0, 0}}};
    EnterScene();
    ASSERT_TRUE(FlyUntil([this] { return engine->Current().Name() == "BattleScene"; }));
    EXPECT_TRUE(Reported("backpack: unlocked tile (2, 0) as the tutorial asks"));
    EXPECT_TRUE(Reported("backpack: tutorial - moved the starting weapon"));
    EXPECT_TRUE(Reported("backpack: tutorial - bought Running Shoes"));
    EXPECT_TRUE(Reported("backpack: pressed NEXT"));
    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.tutorialState, Common::TutorialState::Finish);
    EXPECT_GE(stored.mainGame.stockWeaponDatas.size(), 2U);
    EXPECT_FALSE(stored.mainGame.backPackPNGBinary.empty());
}

TEST_F(BackpackPilot, TurnsAWeaponOnTheRotateAreaWhenOnlyAnotherRotationFits) {
    Save().tutorialState = Common::TutorialState::Finish;
    Save().mainGame.money = 5000;
    Save().mainGame.backPackInitialized = true;
    // Handguns everywhere in the 3 x 3 block but the upright pair (1, 0, 0) and (1, 0, 1).
    for (const Vec3i cell :
         {Vec3i{-1, 0, -1}, {0, 0, -1}, {1, 0, -1}, {-1, 0, 0}, {0, 0, 0}, {-1, 0, 1}, {0, 0, 1}}) {
        Save().mainGame.stockWeaponDatas.push_back({0, 0, cell});
    }
    EnterScene();
    // Offer only a lying two-cell weapon: reroll until one is drawn, then empty the other slots.
    auto lyingPair = [this]() -> int {
        for (int slot = 0; slot < 3; ++slot) {
            const BackPack::GridWeaponComponent* weapon = ShopWeapon(slot);
            if (weapon != nullptr && weapon->ShapeCount() == 2 && weapon->Shape(0).size() == 2) return slot;
        }
        return -1;
    };
    for (int tries = 0; tries < 20 && lyingPair() < 0; ++tries) {
        TapButton(*Stat().gamePlayUI->rerollButton);
        ASSERT_TRUE(StepUntil([this] { return Stat().playable; }));
    }
    const int slot = lyingPair();
    ASSERT_GE(slot, 0);
    BackPack::GridWeaponComponent* pair = ShopWeapon(slot);
    for (auto& showCase : Stat().weaponShopComponent->weaponShopCases) {
        if (showCase.gridWeaponComponent != pair) showCase.gridWeaponComponent = nullptr;
    }
    ASSERT_TRUE(FlyUntil([pair] { return pair->putState == BackPack::WeaponState::BackPack; }));
    EXPECT_TRUE(Reported("turned on the rotate area to rotation 1"));
    EXPECT_EQ(pair->rotateIndex, 1);
    EXPECT_EQ(pair->gridPosition, Vec3i(1, 0, 1));
}

TEST_F(BackpackPilot, EndsTheShopTutorialWithAnotherOfferWhenThePointedOneIsTooDear) {
    Save().tutorialState = Common::TutorialState::Shop;
    Save().mainGame.money = 400;
    Save().mainGame.currentFloor = 1;
    Save().mainGame.backPackInitialized = true;
    Save().mainGame.stockWeaponDatas = {{0, 0, {-1, 0, 1}}};
    EnterScene();
    // The finger's slot now holds an offer beyond the player's money; the other slots stay affordable.
    BackPack::GridWeaponComponent* pointed = ShopWeapon(2);
    ASSERT_NE(pointed, nullptr);
    for (const auto& item : Common::Singleton::Current()->resourceData->itemStatuses()) {
        if (item->displayName == "Handgun" && item->price > 400) pointed->itemStatus = item;
    }
    ASSERT_GT(pointed->itemStatus->price, 400);
    ASSERT_TRUE(FlyUntil([this] { return Left(); }));
    EXPECT_FALSE(Reported("cannot afford"));
    EXPECT_TRUE(Reported("backpack: tutorial - bought"));
    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.tutorialState, Common::TutorialState::Finish);
    EXPECT_GE(stored.mainGame.stockWeaponDatas.size(), 2U);
}

struct TradeCase {
    const char* name;
    int money;
    std::vector<int> freeCells;  // of the 3x3 grid, row by row; the rest hold tier 1 handguns
    int parks;
    std::size_t sales;
};

class BackpackPilotTrade : public BackpackPilot, public ::testing::WithParamInterface<TradeCase> {
protected:
    void TearDown() override {
        bot::SetCurrentProfile(bot::BotKind::Average);
        BackpackPilot::TearDown();
    }
};

// The third field's shop offers a Scope (120, one cell) and Rocket Launchers (450 and 680, three cells in
// a line); the rest of the grid holds the cheapest weapon. With money for the Scope, a full grid makes the
// expert park a handgun to make room (leaving sells it) and free cells make it trade nothing away. With
// money for a Rocket Launcher and three free cells that hold no line, it parks the handgun that breaks
// the line, buys into the line and puts the handgun back in the third free cell.
TEST_P(BackpackPilotTrade, TheExpertParksAWeaponOnlyToMakeRoomForABetterOffer) {
    const TradeCase& c = GetParam();
    bot::SetCurrentProfile(bot::BotKind::Expert);
    pilot = bot::CreatePilot("BackPackScene");
    Save().tutorialState = Common::TutorialState::Finish;
    Save().mainGame.money = c.money;
    Save().mainGame.currentFloor = 2;
    Save().mainGame.backPackInitialized = true;
    for (int cell = 0; cell < 9; ++cell) {
        if (std::find(c.freeCells.begin(), c.freeCells.end(), cell) == c.freeCells.end())
            Save().mainGame.stockWeaponDatas.push_back({0, 0, {cell % 3 - 1, 0, cell / 3 - 1}});
    }
    const std::size_t handguns = Save().mainGame.stockWeaponDatas.size();
    EnterScene();
    ASSERT_TRUE(FlyUntil([this] { return Left(); }));
    EXPECT_EQ(progress.visit.parks, c.parks);
    EXPECT_EQ(progress.visit.sales.size(), c.sales) << "leaving sells the parked weapon, only that";
    EXPECT_FALSE(progress.visit.purchases.empty()) << "the park made no room, or the room went unused";
    const auto& stored = StoredSave().mainGame;
    const auto kept = std::count_if(stored.stockWeaponDatas.begin(), stored.stockWeaponDatas.end(),
                                    [](const auto& weapon) { return weapon.weaponID == 0; });
    EXPECT_EQ(static_cast<std::size_t>(kept), handguns - c.sales) << "a handgun went missing";
    EXPECT_EQ(stored.temporaryWeapon, -1);
}

INSTANTIATE_TEST_SUITE_P(Room, BackpackPilotTrade,
                         ::testing::Values(TradeCase{"FullGrid", 250, {}, 1, 1},
                                           TradeCase{"TwoFreeCells", 250, {0, 1}, 0, 0},
                                           TradeCase{"ThreeFreeCellsOutOfLine", 500, {0, 1, 8}, 1, 0}),
                         [](const ::testing::TestParamInfo<TradeCase>& info) { return info.param.name; });

struct RerollCase {
    int money;
    bool paysForReroll;
};

void PrintTo(const RerollCase& c, std::ostream* out) {
    *out << "money " << c.money << (c.paysForReroll ? ", pays for a reroll" : ", keeps its money");
}

class BackpackPilotReroll : public BackpackPilot, public ::testing::WithParamInterface<RerollCase> {};

// With a full backpack nothing can be bought; the free reroll is always taken, a paid one (20 on the
// third field) only when the cheapest weapon of the shop (100) is still affordable after it.
TEST_P(BackpackPilotReroll, PaysForARerollOnlyWhenTheMoneyLeftStillBuysTheCheapestOffer) {
    const RerollCase& c = GetParam();
    Save().tutorialState = Common::TutorialState::Finish;
    Save().mainGame.money = c.money;
    Save().mainGame.currentFloor = 2;
    Save().mainGame.backPackInitialized = true;
    for (int z = -1; z <= 1; ++z) {
        for (int x = -1; x <= 1; ++x) Save().mainGame.stockWeaponDatas.push_back({0, 0, {x, 0, z}});
    }
    EnterScene();
    ASSERT_TRUE(FlyUntil([this] { return Left(); }));
    EXPECT_TRUE(ReportedLine("backpack: rerolled the shop for free"));
    EXPECT_EQ(ReportedLine("backpack: rerolled the shop"), c.paysForReroll);
    EXPECT_EQ(StoredSave().mainGame.money, c.paysForReroll ? c.money - 20 : c.money);
}

INSTANTIATE_TEST_SUITE_P(MoneyAroundTheCheapestOffer, BackpackPilotReroll,
                         ::testing::Values(RerollCase{30, false}, RerollCase{119, false},
                                           RerollCase{120, true}, RerollCase{500, true}),
                         [](const ::testing::TestParamInfo<RerollCase>& info) {
                             return "Money" + std::to_string(info.param.money);
                         });

}  // namespace
}  // namespace kro::scenario
