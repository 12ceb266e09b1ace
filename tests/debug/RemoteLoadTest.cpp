/*
 * Downloads the master sheets from the local server and checks which data the game reads
 * afterwards. Accessors such as stageDatas() give the downloaded table where there is one and the
 * built-in table otherwise, while fields with a leading underscore stay built-in; the tests
 * compare the two. Sheets, failures and endpoint settings must be arranged before a scene loads,
 * because that starts the download. A broken sheet may cost only the table built from it, must be
 * logged, and must not keep the game from starting.
 */
#include <algorithm>

#include "DebugFixture.h"
#include "backpack/GameMain.h"
#include "backpack/ui/GamePlayUI.h"
#include "content/debug/DebugContent.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "debug/DebugSettings.h"
#include "debug/DebugUI.h"
#include "platform/analytics/ServiceSettings.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"

namespace kro::testing {
namespace {

using GameDebug::DebugManager;
namespace Layouts = GameDebug::Layouts;

Common::ResourcesData& Resources() {
    return *Common::Singleton::Current()->resourceData;
}

const Common::EnemyDefinition& Enemies() {
    return *content::debug::MakeDebugSetting()->enemyDefinition;
}

// Replaces cell `cell` of a comma-separated record.
std::string WithCell(const std::string& line, std::size_t cell, const std::string& value) {
    // Cells count from 0, and at() throws if the record has no such cell. Cell 1 of "a,b,c" set to
    // "x" gives "a,x,c". The split is a plain one, so the record must not rely on quoted commas.
    auto cells = Tessel::Common::CSVReader::SplitPlain(line);
    cells.at(cell) = value;
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i == 0 ? "" : ",") + cells[i];
    return out;
}

class RemoteLoad : public DebugFixture {
protected:
    void SetUp() override {
        DebugFixture::SetUp();
        ServeShippedSheets();
    }
    // Replaces six of the sheets SetUp has served, each with a value that is easy to recognise.
    // The other four stay as shipped.
    void ServeChangedSheets() {
        // The empty record between the two prices has to be passed over without an error and
        // without taking a place in the price list.
        sheets.Serve("RerollPriceMaster",
                     SpreadsheetText(Layouts::RerollPrice, {"1,First,777", "", "2,Second,888"}));
        // Works on a copy, here and for the tables below, so the shipped data stays as it was
        // read.
        auto items = shipped.items.lines;
        items[0] = WithCell(items[0], 3, "123");  // Handgun tier 1
        sheets.Serve("ItemMaster", SpreadsheetText(Layouts::ItemStatuses, items));
        auto tiers = shipped.enemyTiers.lines;
        tiers[0] = WithCell(tiers[0], 3, "3.5");
        sheets.Serve("TierMaster", SpreadsheetText(Layouts::EnemyTiers, tiers));
        auto floors = shipped.floorSettings.lines;
        floors[0] = WithCell(floors[0], 1, "33");
        sheets.Serve("FloorSettingMaster", SpreadsheetText(Layouts::FloorSettingTable, floors));
        auto levels = shipped.levelSetting;
        // Row 0 is the header, so this is the first level's requirement; it turns up as
        // nextLevelRequire[0].
        levels.at(1).at(1) = "7";
        sheets.Serve("LevelSettingMaster", SpreadsheetText(levels));
        auto upgrades = shipped.permanentUpgrades.lines;
        // After the first two cells come two runs of five cells each, and the empty ones at the
        // end of a run are dropped. The load is expected to give a maximum level of 3 and the
        // prices 11, 22 and 33.
        upgrades[0] = "1,3,1,2,3,,,11,22,33,,";
        sheets.Serve("PermanentUpgradeMaster", SpreadsheetText(Layouts::PermanentUpgradeTable, upgrades));
    }
};

TEST_F(RemoteLoad, ReplacesEveryTableAndTheGameReadsTheDownloads) {
    ServeChangedSheets();
    // Read before the load, so that the later comparison can show the built-in record kept its
    // price.
    const int builtInPrice = Resources()._itemStatuses.at(0)->price;
    LoadScene("TitleScene");
    EXPECT_TRUE(log->Contains("DEBUGMODE START"));
    // The message shows the last log line. The check for an empty log is needed because back() on
    // an empty list is undefined.
    EXPECT_EQ(log->ErrorCount(), 0) << (log->Lines().empty() ? "" : log->Lines().back().text);

    EXPECT_EQ(Resources().shopPriceData.GetPrice(1), 777);
    // Just two prices are served. A number past the last one gets the last price, so 5 gives 888.
    EXPECT_EQ(Resources().shopPriceData.GetPrice(5), 888);
    EXPECT_EQ(Resources().itemStatuses()[0]->price, 123);
    EXPECT_EQ(Resources()._itemStatuses.at(0)->price, builtInPrice) << "the built-in record is not changed";
    ASSERT_EQ(Resources().stageDatas().size(), 1U);
    const Common::StageData& stage = Resources().stageDatas()[0];
    EXPECT_EQ(stage.name, "DevelopStage");
    EXPECT_FLOAT_EQ(stage.floorDatas.at(0).battleTime, 33);
    EXPECT_NE(stage.floorDatas.at(0).stageEnvironment, nullptr);
    EXPECT_EQ(stage.playerLevelSetting.nextLevelRequire.at(0), 7);
    EXPECT_EQ(stage.floorDatas.size(), Resources()._stageDatas.at(0).floorDatas.size());
    EXPECT_FLOAT_EQ(Enemies().enemyTierDefinitions()[0].hpMultiplier, 3.5F);
    // A material is an object that a sheet cannot carry, so the downloaded tier takes over the
    // pointer of the built-in tier at the same place.
    EXPECT_EQ(Enemies().enemyTierDefinitions()[0].material, Enemies()._enemyTierDefinitions.at(0).material);
    ASSERT_EQ(Enemies().definedEnemyList().size(), Enemies()._definedEnemyList.size());
    EXPECT_NE(Enemies().definedEnemyList()[0], Enemies()._definedEnemyList[0])
        << "status copies, not the templates";
    EXPECT_EQ(Enemies().enemySetTables().size(), Enemies()._enemySetTables.size());
    EXPECT_EQ(Resources().permanentUpgradeTypes()[0].upgradeDefinition.maxLevel, 3);
    EXPECT_EQ(Resources().permanentUpgradeTypes()[0].upgradeDefinition.requireOfNextLevel,
              (std::vector<int>{11, 22, 33}));
    const auto& lottery = Resources().weaponLotteryData();
    // Fatal, because the next lines read places 0 and 1.
    ASSERT_GE(lottery.size(), 2U);
    EXPECT_TRUE(lottery[0].empty()) << "the header's place";
    EXPECT_EQ(lottery[1][0], "0");

    // One request per sheet; they run side by side, so in no set order.
    auto requests = sheets.Requests();
    std::vector<std::string> expected;
    for (const char* sheet : {"EnemySetTableMaster", "EnemySetAppearMaster", "FloorSettingMaster",
                              "LevelSettingMaster", "ItemMaster", "EnemyMaster", "TierMaster",
                              "WeaponLotteryMaster", "RerollPriceMaster", "PermanentUpgradeMaster"}) {
        expected.push_back(std::string("/d/kro-master-data/gviz/tq?tqx=out:csv&sheet=") + sheet);
    }
    std::sort(requests.begin(), requests.end());
    std::sort(expected.begin(), expected.end());
    // The lists must match exactly, so a sheet that is requested twice fails the test just like
    // one that is left out.
    EXPECT_EQ(requests, expected);
}

TEST_F(RemoteLoad, HoldsTheSceneWhileEachTableLoadsThenStartsIt) {
    // LoadNow returns before the remote load is done. LoadScene would step past the states this
    // test wants to see.
    ASSERT_TRUE(engine->LoadNow("TitleScene"));
    platform::SceneObject* title = engine->Current().Find("TitleMain");
    ASSERT_NE(title, nullptr);
    GameDebug::DebugUI& ui = *Manager().debugUI;
    // Starts with the text shown before the first frame, which a loop that looks only after each
    // step would miss.
    std::vector<std::string> texts{ui.debugLoadProceedText->text};
    std::vector<std::string> downloading;  // "Data Downloading...\nk/10" while the sheets arrive
    bool heldThroughout = true;
    while (!Manager().isRemoteDataLoaded()) {
        // Checked before the step, because the step that completes the load also starts the title.
        heldThroughout = heldThroughout && !title->ActiveSelf();
        Step();
        const std::string& shown = ui.debugLoadProceedText->text;
        // Kept apart because the download counts differ from run to run: several sheets can arrive
        // within one frame, so some counts are never shown. The other texts come in a fixed order
        // and are compared exactly.
        auto& list = shown.starts_with("Data Downloading...") ? downloading : texts;
        // A text that stays for several frames is recorded once.
        if (list.empty() || list.back() != shown) list.push_back(shown);
        // Ends the test if the display keeps changing without the load finishing.
        ASSERT_LT(texts.size() + downloading.size(), 40U);
    }
    EXPECT_TRUE(heldThroughout);
    ASSERT_FALSE(downloading.empty());
    // Compared as numbers: as text "10/10" sorts before "9/10".
    std::vector<int> counts;
    for (const std::string& shown : downloading) {
        // The number follows the line break, and stoi stops at the slash: "Data
        // Downloading...\n7/10" gives 7. Without a line break, npos + 1 wraps to 0 and stoi throws
        // on the leading letters.
        counts.push_back(std::stoi(shown.substr(shown.find('\n') + 1)));
    }
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << "the count only goes up";
    EXPECT_TRUE(downloading.back().ends_with("/10"));
    // The sheets arrive in no set order, but the tables are built one after another in this order
    // once the downloads are over.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Singleton Loading...", "Data Loading...\nStageData",
                         "Data Loading...\nItemStatuses", "Data Loading...\nEnemyStatuses",
                         "Data Loading...\nEnemyTiers", "Data Loading...\nWeaponLottery",
                         "Data Loading...\nRerollPrice", "Data Loading...\nPermanentUpgrade", "Complete!"}));
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_FALSE(ui.debugLoadImageRoot->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(ui.debugLoadImageRoot->alpha, 0);
    EXPECT_TRUE(engine->Current().Find("Main Camera")->ActiveSelf());
}

TEST_F(RemoteLoad, TheBackpackShopShowsTheDownloadedRerollPrice) {
    ServeChangedSheets();
    Save().tutorialState = Common::TutorialState::Finish;
    Save().mainGame.money = 500;
    LoadScene("BackPackScene");
    const auto* main = engine->Current().Find("GameMain")->GetComponent<BackPack::GameMain>();
    // Waits for the unlocking to finish as well as for the master system, then gives the display
    // two more frames to show the price.
    ASSERT_TRUE(
        StepUntil([main] { return main->GetMasterSystem() != nullptr && main->gameStat.finishedUnlock; }));
    Step(2);
    EXPECT_EQ(main->gameStat.gamePlayUI->rerollPriceText->text, "777");
}

// One way for a sheet to go wrong: how to arrange it on the server, and the words the log must
// then contain. The name becomes part of the test name, so it has to be unique and may use only
// letters, digits and underscores.
struct FailureCase {
    const char* name;
    std::function<void(SheetServer&)> arrange;
    const char* reason;
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class RemoteLoadFailure : public RemoteLoad, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RemoteLoadFailure, KeepsTheBuiltInPricesLogsTheSheetAndStartsTheGame) {
    // SetUp has already served good sheets, so this spoils a single one. It has to happen before
    // LoadScene, which starts the downloads.
    GetParam().arrange(sheets);
    LoadScene("TitleScene");
    const auto* loaded = Common::DownloadedMasterData::Current();
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->loadedRerollPrices.has_value());
    // With no downloaded prices the accessor falls back to the built-in list, so both sides must
    // be equal.
    EXPECT_EQ(Resources().shopPriceData.priceDatas()[0], Resources().shopPriceData._priceDatas.at(0));
    EXPECT_TRUE(loaded->loadedWeaponLotteryData.has_value()) << "the sheet before it still loaded";
    EXPECT_TRUE(loaded->loadedPermanentUpgradeTypes.has_value()) << "and the one after it";
    EXPECT_EQ(log->Count("sheet \"RerollPriceMaster\" failed"), 1);
    // The lambda is called on the spot to put the whole log into the message. GoogleTest evaluates
    // this part only when the check fails.
    EXPECT_TRUE(log->Contains(GetParam().reason)) << [this] {
        std::string lines;
        for (const auto& line : log->Lines()) lines += line.text + "\n";
        return lines;
    }();
    EXPECT_TRUE(log->Contains("the reroll prices keep the built-in data"));
    // One bad sheet may cause one error in all, so neither the fallback nor the other tables add
    // another.
    EXPECT_EQ(log->ErrorCount(), 1);
    EXPECT_TRUE(engine->Current().Find("TitleMain")->ActiveSelf());
}

// All the cases spoil RerollPriceMaster, which is why the test body can name that sheet and check
// its neighbours.
INSTANTIATE_TEST_SUITE_P(
    Sheets, RemoteLoadFailure,
    ::testing::Values(
        FailureCase{"ServerError",
                    [](SheetServer& s) { s.Fail("RerollPriceMaster", SheetServer::Failure::ServerError); },
                    "HTTP 500"},
        FailureCase{"Hang", [](SheetServer& s) { s.Fail("RerollPriceMaster", SheetServer::Failure::Hang); },
                    "1500 ms"},
        FailureCase{"TenMegabytes",
                    [](SheetServer& s) { s.Fail("RerollPriceMaster", SheetServer::Failure::Huge); },
                    "larger than the limit"},
        FailureCase{"Binary",
                    [](SheetServer& s) { s.Fail("RerollPriceMaster", SheetServer::Failure::Binary); },
                    "the answer is not text"},
        FailureCase{"RowsThatDoNotParse",
                    [](SheetServer& s) {
                        // The last price ends in the letter O, not a zero. It is the second record
                        // below one leading row, hence row 3 counted from 1, and the third value
                        // in the record, hence cell 2 counted from 0.
                        s.Serve("RerollPriceMaster",
                                SpreadsheetText(Layouts::RerollPrice, {"1,First,10", "2,Second,2O"}));
                    },
                    "RerollPriceMaster row 3 cell 2 (price)"},
        FailureCase{
            "NoRecords",
            [](SheetServer& s) { s.Serve("RerollPriceMaster", SpreadsheetText(Layouts::RerollPrice, {})); },
            "no records in column 3 from row 2"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(RemoteLoad, AStageIsReplacedOnlyWhenAllItsSheetsLoad) {
    auto floors = shipped.floorSettings.lines;
    floors.pop_back();  // the last floor of the spawn sheet has no environment now
    sheets.Serve("FloorSettingMaster", SpreadsheetText(Layouts::FloorSettingTable, floors));
    // Fails a second sheet of the same stage. The enemy sets come from a sheet that still loads,
    // so they must be replaced even though the stage is not.
    sheets.Fail("LevelSettingMaster", SheetServer::Failure::ServerError);
    LoadScene("TitleScene");
    const auto* loaded = Common::DownloadedMasterData::Current();
    EXPECT_FALSE(loaded->loadedStageData.has_value());
    EXPECT_TRUE(loaded->loadedEnemySetTables.has_value()) << "the enemy sets are a table of their own";
    EXPECT_EQ(Resources().stageDatas()[0].name, Resources()._stageDatas.at(0).name);
    EXPECT_TRUE(log->Contains("sheet \"LevelSettingMaster\" failed: the server answered HTTP 500"));

    // The same floors with every level in place: the missing environment is what fails now.
    engine.reset();
    // Drops the messages of the first load, so the checks below can be met only by the second one.
    log->Clear();
    engine = std::make_unique<platform::Engine>();
    // Only the debug tools are installed again; the new engine can still load the scenes that
    // InstallGame set up.
    content::debug::InstallDebugTools();
    // Serves every sheet afresh, which also lifts the failure set on LevelSettingMaster. It has to
    // come before the shortened floor sheet, which it would otherwise overwrite.
    ServeShippedSheets();
    sheets.Serve("FloorSettingMaster", SpreadsheetText(Layouts::FloorSettingTable, floors));
    LoadScene("TitleScene");
    EXPECT_FALSE(Common::DownloadedMasterData::Current()->loadedStageData.has_value());
    EXPECT_TRUE(log->Contains("has no record, so it has no environment"));
}

TEST_F(RemoteLoad, WithoutAnEndpointEveryTableStaysBuiltIn) {
    // Changing the endpoint after SetUp still takes effect, because it is read when the remote
    // load runs.
    platform::Settings::Set(GameDebug::DebugSettings::SheetEndpoint.name, "");
    LoadScene("TitleScene");
    EXPECT_TRUE(sheets.Requests().empty());
    // One message for each of the ten sheets; none of them may fail silently.
    EXPECT_EQ(log->Count("no sheet endpoint is set"), 10);
    EXPECT_EQ(Resources().stageDatas()[0].name, Resources()._stageDatas.at(0).name);
    EXPECT_TRUE(engine->Current().Find("TitleMain")->ActiveSelf());
}

TEST_F(RemoteLoad, OnlyWebAddressesAreFetched) {
    // The scheme is checked first, so an endpoint that names a local folder is refused and the
    // items stay built-in.
    platform::Settings::Set(GameDebug::DebugSettings::SheetEndpoint.name, "file:///etc/");
    LoadScene("TitleScene");
    EXPECT_TRUE(log->Contains("not \"file\""));
    EXPECT_FALSE(Common::DownloadedMasterData::Current()->loadedItemStatuses.has_value());
}

TEST_F(RemoteLoad, FramesGoOnAndCountTheSheetsWhileTheyDownload) {
    sheets.Fail("RerollPriceMaster", SheetServer::Failure::Hang);  // answers only after the 1.5 s timeout
    ASSERT_TRUE(engine->LoadNow("TitleScene"));
    // Thirty frames pass while one sheet is still without an answer. If the download blocked the
    // frame, the load would already be over here and the next checks would fail.
    Step(30);
    ASSERT_NE(Manager().debugUI, nullptr);
    EXPECT_FALSE(Manager().isRemoteDataLoaded());
    const std::string& shown = Manager().debugUI->debugLoadProceedText->text;
    EXPECT_NE(shown.find("Data Downloading...\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("/10"), std::string::npos) << shown;
    // This time the load is followed to its end, past the point where the hanging sheet reaches
    // its time limit. The item table must be there in spite of it.
    LoadScene("TitleScene");
    EXPECT_TRUE(log->Contains("1500 ms"));
    EXPECT_TRUE(Common::DownloadedMasterData::Current()->loadedItemStatuses.has_value());
}

TEST_F(RemoteLoad, APlainHttpEndpointIsRefusedUnlessTheSettingsAllowIt) {
    // The test server speaks plain http and the fixture allows that, so withdrawing the permission
    // alone has to stop all ten downloads before a request is sent.
    platform::Settings::Set(GameDebug::DebugSettings::SheetAllowPlainHttp.name, "false");
    LoadScene("TitleScene");
    EXPECT_TRUE(sheets.Requests().empty()) << "nothing was sent in the clear";
    EXPECT_EQ(log->Count("plain http is refused"), 10);
    EXPECT_FALSE(Common::DownloadedMasterData::Current()->loadedItemStatuses.has_value());
}

TEST_F(RemoteLoad, NothingRunsWhenDevelopModeIsOff) {
    // SetUp has already installed the tools with the setting on, so the engine is thrown away and
    // built again after the setting has changed.
    engine.reset();
    platform::Settings::Set(GameDebug::DebugSettings::DevelopMode.name, "false");
    engine = std::make_unique<platform::Engine>();
    content::debug::InstallDebugTools();
    // Returns as soon as the scene is loaded, because there is no manager whose remote load it
    // could wait for.
    LoadScene("TitleScene");
    EXPECT_EQ(DebugManager::instance, nullptr);
    EXPECT_EQ(Common::DownloadedMasterData::Current(), nullptr);
    EXPECT_FALSE(log->Contains("DEBUGMODE START"));
    EXPECT_TRUE(sheets.Requests().empty());
    // With no remote load to hold it, the title is active straight away.
    EXPECT_TRUE(engine->Current().Find("TitleMain")->ActiveSelf());
    EXPECT_EQ(engine->Persistent().Find("DebugManager"), nullptr);
}

}  // namespace
}  // namespace kro::testing
