/*
 * Buys permanent upgrades with gems and applies their values to a save or a running game. The
 * purchase tests hand the saved level of one type to TryUpgrade and look for the outcome in four
 * places: the live save, the stored save text, the log and the report hook. The other tests skip
 * the purchase and call ApplyPermanentUpgrade on attributes directly, with a local SaveData or a
 * recording target. Levels count from 1 throughout: level n takes the value at index n - 1, and
 * level 0 means not bought and changes nothing.
 */
#include <gtest/gtest.h>

#include "data/save/SaveDocument.h"
#include "data/upgrades/BackPackUpgrades.h"
#include "data/upgrades/BattleUpgrades.h"
#include "data/upgrades/EntryUpgrades.h"
#include "platform/core/Log.h"
#include "tests/data/SingletonFixture.h"

namespace {

using namespace kro::Common::PermanentUpgrades;
using kro::Common::AItemStatus;
using kro::Common::GunStatus;
using kro::Common::PermanentUpgradeType;
using kro::Common::SaveData;
using kro::Common::SaveDocument;

class PermanentUpgrade : public kro::testing::SingletonFixture {
protected:
    void SetUp() override {
        SingletonFixture::SetUp();
        type.typeName = "MaxHP";
        // Two levels at most. The price at index n buys level n + 1, so going from 0 to 1 costs
        // 100 and from 1 to 2 costs 250.
        type.upgradeDefinition = {2, {100, 250}};
        type.attribute.Emplace<MaxHPUp>().additionalMaxHP = {10, 25};
        singleton->saveData.permanentUpgrades.Add("MaxHP", 0);
        // The hook is a static of the type and captures this fixture, so it must not outlive the
        // test; TearDown clears it.
        PermanentUpgradeType::reportUpgrade = [this](const PermanentUpgradeType& upgraded, int level,
                                                     int seconds) {
            reports.push_back({upgraded.typeName, level, seconds});
        };
    }
    void TearDown() override {
        PermanentUpgradeType::reportUpgrade = nullptr;
        SingletonFixture::TearDown();
    }
    // Refers to the entry inside the save, so a test can set the level in place and hand that same
    // entry to TryUpgrade. SetUp has to add the entry first.
    int& SavedLevel() { return singleton->saveData.permanentUpgrades.GetElement("MaxHP")->value; }
    // Parses the stored text instead of looking at the live save, which proves that a purchase was
    // written. The store must already hold a GameSave entry, because the result is dereferenced
    // unchecked.
    [[nodiscard]] SaveData Stored() const { return SaveDocument::Read(*Store().GetString("GameSave")); }

    struct Report {
        std::string name;
        int level;
        int seconds;
    };
    PermanentUpgradeType type;
    std::vector<Report> reports;
};

TEST_F(PermanentUpgrade, PriceEqualToTheGemsBuysTheLevelAndSavesIt) {
    singleton->Initialized();
    // Exactly the price of level 1, the lowest amount that still buys: 100 - 100 leaves 0.
    singleton->saveData.gem = 100;
    // The report is expected to end in 42 for this moment. The fraction is cut off; rounding would
    // give 43.
    kro::Common::DateTime::SetNowForTesting(Seconds(1'700'000'042.9));
    EXPECT_TRUE(type.TryUpgrade(SavedLevel()));
    EXPECT_EQ(singleton->saveData.gem, 0);
    EXPECT_EQ(SavedLevel(), 1);
    const SaveData stored = Stored();
    EXPECT_EQ(stored.gem, 0);
    EXPECT_EQ(stored.permanentUpgrades.GetElement("MaxHP")->value, 1);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].name, "MaxHP");
    EXPECT_EQ(reports[0].level, 1);
    EXPECT_EQ(reports[0].seconds, 42);
}

TEST_F(PermanentUpgrade, MaximumLevelOrTooFewGemsBuysNothing) {
    // Plenty of gems, so in the first half only the maximum level can be the reason for the
    // refusal.
    singleton->saveData.gem = 1000;
    SavedLevel() = 2;
    EXPECT_FALSE(type.TryUpgrade(SavedLevel()));
    EXPECT_EQ(SavedLevel(), 2);
    SavedLevel() = 1;
    // One gem short of the 250 that level 2 costs, with the level now below the maximum.
    singleton->saveData.gem = 249;
    EXPECT_FALSE(type.TryUpgrade(SavedLevel()));
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_EQ(singleton->saveData.gem, 249);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(Store().HasKey("GameSave"));
}

TEST_F(PermanentUpgrade, LevelWithoutAPriceIsRefused) {
    // Three levels but a single price. Level 1 is below the maximum and 10 gems would cover the
    // listed price, so the refusal comes from the missing price at index 1.
    type.upgradeDefinition = {3, {1}};
    singleton->saveData.gem = 10;
    SavedLevel() = 1;
    platform::LogCapture log;
    EXPECT_FALSE(type.TryUpgrade(SavedLevel()));
    EXPECT_EQ(singleton->saveData.gem, 10);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(PermanentUpgrade, MaxHPUpRaisesTheMaximumAndRefills) {
    SaveData save;
    save.mainGame.hp = 40;
    save.mainGame.hpMax = 100;
    // Casting to a reference throws std::bad_cast if the attribute lacks this interface, so a
    // wrong type fails the test here.
    const auto& attribute = dynamic_cast<const IPermanentUpgrade_ApplyEntry&>(*type.attribute.Item());
    attribute.ApplyPermanentUpgrade(0, save);
    EXPECT_EQ(save.mainGame.hp, 40);
    // Level 2 takes the second value alone: 100 + 25 = 125. Adding up both levels would give 135.
    // The hit points then go from 40 to the new maximum.
    attribute.ApplyPermanentUpgrade(2, save);
    EXPECT_EQ(save.mainGame.hpMax, 125);
    EXPECT_EQ(save.mainGame.hp, 125);
}

TEST_F(PermanentUpgrade, InitMoneyUpAddsTheValueOfTheLevel) {
    InitMoneyUp money;
    money.SetValue({"50", "120"});
    SaveData save;
    save.mainGame.money = 300;
    money.ApplyPermanentUpgrade(0, save);
    EXPECT_EQ(save.mainGame.money, 300);
    // 300 + 50 = 350; the level 0 call before it added nothing.
    money.ApplyPermanentUpgrade(1, save);
    EXPECT_EQ(save.mainGame.money, 350);
}

std::shared_ptr<AItemStatus> Gun(int id, const std::string& name) {
    auto gun = std::make_shared<GunStatus>();
    gun->ID = id;
    gun->displayName = name;
    return gun;
}

TEST_F(PermanentUpgrade, InitTierUpPicksTheSameItemThatManyIDsHigher) {
    // A Shotgun and a Handgun share ID 2, so an ID alone does not name an item. The Handguns run
    // from ID 0 to 3.
    resources._itemStatuses = {Gun(0, "Handgun"), Gun(1, "Handgun"), Gun(2, "Shotgun"), Gun(2, "Handgun"),
                               Gun(3, "Handgun")};
    SaveData save;
    save.mainGame.stockWeaponDatas.push_back({0, 0, platform::Vec3i(1, 0, 0)});
    // No values are set, because this attribute uses the level itself as the number of tiers: ID 0
    // at level 2 becomes 2.
    const InitTierUp tier;
    tier.ApplyPermanentUpgrade(0, save);
    EXPECT_EQ(save.mainGame.stockWeaponDatas[0].weaponID, 0);
    tier.ApplyPermanentUpgrade(2, save);
    EXPECT_EQ(save.mainGame.stockWeaponDatas[0].weaponID, 2);

    save.mainGame.stockWeaponDatas[0].weaponID = 1;
    platform::LogCapture log;
    tier.ApplyPermanentUpgrade(5, save);  // only two tiers above: raised as far as they go
    EXPECT_EQ(save.mainGame.stockWeaponDatas[0].weaponID, 3);
    // One error for the whole shortfall, although three of the five tiers (IDs 4, 5 and 6) do not
    // exist.
    EXPECT_EQ(log.ErrorCount(), 1);

    // No item has this ID, so there is nothing to raise: the weapon stays and a second error is
    // added to the same capture.
    save.mainGame.stockWeaponDatas[0].weaponID = 42;
    tier.ApplyPermanentUpgrade(1, save);
    EXPECT_EQ(save.mainGame.stockWeaponDatas[0].weaponID, 42);
    EXPECT_EQ(log.ErrorCount(), 2);
}

// Keeps each call in a list instead of just the last value, so a test also sees how often the
// target was called.
struct RecordingTarget : IPermanentUpgradeBattleTarget, IPermanentUpgradeBackPackTarget {
    void SetGunsAdditionalDamage(int additionalDamage) override { damage.push_back(additionalDamage); }
    void AddPlayerMoveSpeed(float additionalSpeed) override { speed.push_back(additionalSpeed); }
    void SetAdditionalSellingPrice(int amount) override { selling.push_back(amount); }
    std::vector<int> damage;
    std::vector<float> speed;
    std::vector<int> selling;
};

TEST_F(PermanentUpgrade, BattleAndBackPackAttributesHandTheirLevelValueToTheTarget) {
    BaseDamageUp damage;
    damage.SetValue({"2", "4", "6"});
    PlayerSpeedUp speed;
    speed.SetValue({"0.5", "1"});
    ItemSellingPriceUp selling;
    selling.SetValue({"5", "10"});
    RecordingTarget target;
    // Level 0 must not reach the target at all. Handing over a 0 would make the list {0, 4} where
    // {4} is expected.
    damage.ApplyPermanentUpgrade(0, target);
    damage.ApplyPermanentUpgrade(2, target);
    speed.ApplyPermanentUpgrade(1, target);
    selling.ApplyPermanentUpgrade(2, target);
    EXPECT_EQ(target.damage, std::vector<int>{4});
    EXPECT_EQ(target.speed, std::vector<float>{0.5F});
    EXPECT_EQ(target.selling, std::vector<int>{10});

    platform::LogCapture log;
    damage.ApplyPermanentUpgrade(5, target);  // beyond the data: the last value, reported
    EXPECT_EQ(target.damage.back(), 6);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(PermanentUpgrade, SetValueParsesByKindAndKeepsTheOldValuesOnAFormatError) {
    PlayerSpeedUp speed;
    speed.SetValue({"0.5", "2"});
    EXPECT_EQ(speed.additionalBaseSpeed, (std::vector<float>{0.5F, 2.0F}));
    // The first text parses and the second does not. The list must still start with 0.5
    // afterwards, so no part of a bad input may be taken over.
    EXPECT_THROW(speed.SetValue({"0.75", "fast"}), ValueFormatError);
    EXPECT_EQ(speed.additionalBaseSpeed, (std::vector<float>{0.5F, 2.0F}));

    BaseDamageUp damage;
    MaxHPUp hp;
    InitMoneyUp money;
    ItemSellingPriceUp selling;
    for (APermanentUpgradeAttribute* attribute :
         std::initializer_list<APermanentUpgradeAttribute*>{&damage, &hp, &money, &selling}) {
        try {
            // Positions count from 0, so the error for "0.5" carries 1; the valid "3" before it is
            // position 0.
            attribute->SetValue({"3", "0.5"});
            ADD_FAILURE() << "an integer attribute took 0.5";
        } catch (const ValueFormatError& error) {
            EXPECT_EQ(error.position, 1U);
        }
    }
    InitTierUp tier;
    // The tier attribute takes its amount from the level, so it has no number to parse and accepts
    // any text.
    EXPECT_NO_THROW(tier.SetValue({"anything"}));
}

// The shop shows what a level gives with the text of the very value the apply uses.
TEST_F(PermanentUpgrade, LevelValueTextIsTheValueTheLevelApplies) {
    BaseDamageUp damage;
    damage.SetValue({"2", "4", "6"});
    PlayerSpeedUp speed;
    speed.SetValue({"0.2", "0.45", "1"});
    InitTierUp tier;
    struct Case {
        const APermanentUpgradeAttribute* attribute;
        int level;
        std::string text;
    };
    const std::vector<Case> cases{
        {&damage, 1, "2"},   {&damage, 3, "6"}, {&damage, 0, ""},
        {&damage, 7, "6"},   // beyond the data: the last value, as the apply uses
        {&speed, 1, "0.2"},  // the shortest text, not 0.200000
        {&speed, 2, "0.45"}, {&speed, 3, "1"},  {&tier, 2, "2"},  // tiers raised: the level
        {&tier, 0, ""},
    };
    // Level 7 is beyond the three damage values. Applying such a level logs an error, whereas
    // asking for its text must not.
    platform::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(c.attribute->LevelValueText(c.level), c.text) << "level " << c.level;
    }
    EXPECT_EQ(MaxHPUp{}.LevelValueText(1), "") << "no values, nothing to show";
    EXPECT_EQ(log.ErrorCount(), 0) << "showing a level is no data fault";
}

}  // namespace
