/*
 * Checks which master data table a reader gets: the one built into ResourcesData or
 * EnemyDefinition, or the one held by the DownloadedMasterData that is currently installed. The
 * views look for a download at the time of the call, so one object can answer with built-in rows
 * first and downloaded rows a few lines later. Price lookup and the parsing of the raw weapon
 * lottery text are covered as well.
 */
#include <gtest/gtest.h>

#include "data/master/DownloadedMasterData.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ResourcesData.h"

namespace {

using kro::Common::DownloadedMasterData;
using kro::Common::ResourcesData;
using kro::Common::ShopPriceData;
using kro::Common::StageData;

// The parsed rows are cached in the object. Replacing the raw text afterwards changes neither the
// address nor the size, so a reference taken once stays usable. The header line counts as row 0.
TEST(ResourcesData, WeaponLotteryIsParsedOnFirstUseAndKept) {
    ResourcesData resources;
    resources.weaponLotteryRawCSV = "ID,F1,Name\n0,5,Handgun\n";
    const auto& rows = resources.weaponLotteryData();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1], (Tessel::Common::CSVRow{"0", "5", "Handgun"}));
    resources.weaponLotteryRawCSV = "changed";
    EXPECT_EQ(&resources.weaponLotteryData(), &rows);
    EXPECT_EQ(resources.weaponLotteryData().size(), 2U);
}

class DownloadedTables : public ::testing::Test {
protected:
    // The fixture lends its own member through a static pointer, so TearDown has to clear it
    // before the member is destroyed.
    void SetUp() override { DownloadedMasterData::SetCurrent(&downloaded); }
    void TearDown() override { DownloadedMasterData::SetCurrent(nullptr); }
    DownloadedMasterData downloaded;
};

TEST_F(DownloadedTables, ViewsPreferTheTablesThatWereDownloaded) {
    ResourcesData resources;
    resources._stageDatas.resize(3);
    resources._itemStatuses.push_back(std::make_shared<kro::Common::GunStatus>());
    resources.shopPriceData._priceDatas = {10, 20};
    resources.weaponLotteryRawCSV = "ID\n0\n";
    kro::Common::EnemyDefinition enemies;
    enemies._enemySetTables.resize(4);

    EXPECT_EQ(resources.stageDatas().size(), 3U);  // nothing downloaded yet: built-in tables
    EXPECT_EQ(resources.itemStatuses().size(), 1U);
    EXPECT_EQ(enemies.enemySetTables().size(), 4U);

    downloaded.loadedStageData = StageData{"DevelopStage", {}, 2, {}};
    // An empty table that was downloaded still wins over the built-in one; presence decides, not
    // size.
    downloaded.loadedItemStatuses.emplace();
    downloaded.loadedRerollPrices = std::vector<int>{99};
    downloaded.loadedWeaponLotteryData = Tessel::Common::CSVRows{{}, {"7", "1", "x"}};
    downloaded.loadedEnemySetTables.emplace(1);
    ASSERT_EQ(resources.stageDatas().size(), 1U);
    EXPECT_EQ(resources.stageDatas()[0].name, "DevelopStage");
    EXPECT_TRUE(resources.itemStatuses().empty());
    EXPECT_EQ(resources.shopPriceData.GetPrice(1), 99);
    EXPECT_EQ(resources.weaponLotteryData()[1][0], "7");
    EXPECT_EQ(enemies.enemySetTables().size(), 1U);
    EXPECT_EQ(resources.permanentUpgradeTypes().size(), 0U);  // not downloaded: built-in (empty here)
}

TEST(ShopPriceData, GetPriceClampsTheLevelToTheTable) {
    ShopPriceData prices;
    prices._priceDatas = {10, 20, 30};
    // Levels count from 1, so level 2 reads index 1 and gives 20. Level -3 is raised to the first
    // entry and level 100 lowered to the last.
    const std::pair<int, int> cases[] = {{-3, 10}, {0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 30}, {100, 30}};
    for (const auto& [level, price] : cases) EXPECT_EQ(prices.GetPrice(level), price) << level;
    // An empty table has no entry to clamp to.
    EXPECT_THROW((void)ShopPriceData().GetPrice(1), std::logic_error);
}

}  // namespace
