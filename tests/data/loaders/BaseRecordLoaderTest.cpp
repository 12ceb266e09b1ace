/*
 * Checks the import of the item catalog and of the upgrade types from CSV lines. The caller passes
 * the lines, a source that gives the sheet's name and first row for messages and, for items, the
 * list of gun kinds it knows. Each catalog entry pairs an item with the name of its attack
 * pattern. Bad input throws a MasterDataError, and for the catalog the tests also check that the
 * message names the row and, where one is at fault, the cell.
 */
#include <gtest/gtest.h>

#include "data/loaders/BaseRecordLoader.h"

namespace {

using kro::Common::BaseRecordLoader;
using kro::Common::MasterDataError;
using kro::Common::SheetSource;
using Lines = std::vector<std::string>;

// 2 is the row of the first line passed in, so a fault in the second line is reported as row 3.
const SheetSource kCatalog{"item_catalog.csv", 2};
const std::vector<std::string> kGunKinds{"HandGun", "ShotGun"};

TEST(ItemCatalog, BuildsItemsWithTheirShapesPerRotation) {
    // The cells are ID, asset name, display name, tier, kind, attack pattern, shapes, shop offset,
    // temporary scale and temporary offset. In the shapes, a bar parts the rotations, a semicolon
    // the squares and a colon x from y, so 0:0;1:0|0:0;0:-1 is two rotations of two squares each.
    const auto entries = BaseRecordLoader::ImportItemCatalog(
        Lines{"4,Shotgun_T1_ID4,Shotgun,1,Gun,ShotGun,0:0;1:0|0:0;0:-1,-0.5:0:0,0.7:0.7:0.7,0:0.5:0",
              "16,Scope_T1_ID16,Scope,1,Attachment,,0:0,0:0:0,1:1:1,0:0:0"},
        kCatalog, kGunKinds);
    ASSERT_EQ(entries.size(), 2U);
    const auto& shotgun = *entries[0].item;
    EXPECT_NE(dynamic_cast<const kro::Common::GunStatus*>(&shotgun), nullptr);
    EXPECT_EQ(entries[0].attackPattern, "ShotGun");
    EXPECT_EQ(shotgun.ID, 4);
    EXPECT_EQ(shotgun.name, "Shotgun_T1_ID4");
    const auto& grid = *shotgun.gridWeaponData;
    ASSERT_EQ(grid.gridWeaponPositions.size(), 2U);
    EXPECT_EQ(grid.gridWeaponPositions[1].gridPositions,
              (std::vector<platform::Vec2i>{platform::Vec2i(0, 0), platform::Vec2i(0, -1)}));
    EXPECT_EQ(grid.shopOffset, platform::Vec3(-0.5F, 0, 0));
    EXPECT_EQ(grid.temporaryScale, platform::Vec3(0.7F, 0.7F, 0.7F));
    EXPECT_EQ(grid.temporaryOffset, platform::Vec3(0, 0.5F, 0));
    EXPECT_FALSE(grid.isBuff);
    // An attachment counts as a buff and may leave its attack pattern empty.
    EXPECT_TRUE(entries[1].item->gridWeaponData->isBuff);
    EXPECT_TRUE(entries[1].attackPattern.empty());
}

TEST(ItemCatalog, BadRecordsFailNamingTheCell) {
    const std::string ok = "0,Handgun_T1_ID0,Handgun,1,Gun,HandGun,0:0,0:0:0,1:1:1,0:0:0";
    // Each bad line follows the good one and breaks one rule. The asset name has to carry the ID,
    // so Handgun_T2 fails for ID 1. IDs and tiers of one display name rise together by one: after
    // ID 0 with tier 1, both ID 2 with tier 2 and ID 1 with tier 3 fail.
    const std::pair<std::string, const char*> cases[] = {
        {"1,Handgun_T2,Handgun,2,Gun,HandGun,0:0,0:0:0,1:1:1,0:0:0", "row 3 cell 1 (asset name)"},
        {"0,X_ID0,Handgun,2,Gun,HandGun,0:0,0:0:0,1:1:1,0:0:0", "row 3 cell 0 (ID): ID 0 is used twice"},
        {"1,Handgun_T2_ID1,Handgun,2,Gun,Laser,0:0,0:0:0,1:1:1,0:0:0", "row 3 cell 5 (attack pattern)"},
        {"1,Handgun_T2_ID1,Handgun,2,Tool,,0:0,0:0:0,1:1:1,0:0:0", "row 3 cell 4 (kind)"},
        {"1,Handgun_T2_ID1,Handgun,2,Gun,HandGun,0:0;1,0:0:0,1:1:1,0:0:0", "row 3 cell 6 (shapes)"},
        {"1,Handgun_T2_ID1,Handgun,2,Gun,HandGun,0:0,0:0,1:1:1,0:0:0", "row 3 cell 7 (shopOffset)"},
        {"2,Handgun_T2_ID2,Handgun,2,Gun,HandGun,0:0,0:0:0,1:1:1,0:0:0", "row 3: the tiers of \"Handgun\""},
        {"1,Handgun_T3_ID1,Handgun,3,Gun,HandGun,0:0,0:0:0,1:1:1,0:0:0", "row 3: the tiers of \"Handgun\""},
        {"1,Handgun_T2_ID1,Handgun,2,Gun,HandGun,0:0,0:0:0,1:1:1", "row 3: has 9 cells"},
    };
    for (const auto& [bad, message] : cases) {
        try {
            (void)BaseRecordLoader::ImportItemCatalog(Lines{ok, bad}, kCatalog, kGunKinds);
            // Reached only when the import did not throw; it records the failure and the loop goes
            // on with the next case.
            ADD_FAILURE() << "imported: " << bad;
        } catch (const MasterDataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// The loader knows no gun kind of its own: a pattern is good when the caller's list names it.
TEST(ItemCatalog, AcceptsExactlyTheGunKindsItIsGiven) {
    const Lines laser{"0,Laser_T1_ID0,Laser,1,Gun,Laser,0:0,0:0:0,1:1:1,0:0:0"};
    EXPECT_EQ(
        BaseRecordLoader::ImportItemCatalog(laser, kCatalog, std::vector<std::string>{"HandGun", "Laser"})
            .front()
            .attackPattern,
        "Laser");
    EXPECT_THROW((void)BaseRecordLoader::ImportItemCatalog(laser, kCatalog, kGunKinds), MasterDataError);
    // An empty list allows no pattern at all; it does not mean that any will do.
    EXPECT_THROW((void)BaseRecordLoader::ImportItemCatalog(laser, kCatalog, {}), MasterDataError);
}

TEST(UpgradeTypeCatalog, NamesAreUniqueAndAttributesKnown) {
    const auto types =
        BaseRecordLoader::ImportUpgradeTypes(Lines{"MaxHP,MaxHPUp", "Tier,InitTierUp"}, {"u", 2});
    ASSERT_EQ(types.size(), 2U);
    EXPECT_EQ(types[1].typeName, "Tier");
    EXPECT_TRUE(types[1].attribute);
    // A repeated name fails even with a different attribute, and so do an unknown attribute and an
    // empty name.
    EXPECT_THROW((void)BaseRecordLoader::ImportUpgradeTypes(Lines{"A,MaxHPUp", "A,InitTierUp"}, {"u", 2}),
                 MasterDataError);
    EXPECT_THROW((void)BaseRecordLoader::ImportUpgradeTypes(Lines{"A,Flying"}, {"u", 2}), MasterDataError);
    EXPECT_THROW((void)BaseRecordLoader::ImportUpgradeTypes(Lines{",MaxHPUp"}, {"u", 2}), MasterDataError);
}

}  // namespace
