/*
 * Puts a complete headless game together for each debug test and takes it apart again. SetUp
 * writes the settings, creates the engine, installs the game and the debug tools, and runs the
 * singleton's start sequence to its end. Tests then serve sheets, call LoadScene, and step frames
 * until a condition holds. Much of the state is process-wide (data directory, settings, singleton,
 * time scale, touch source), so TearDown has to put it back or the next test would inherit it.
 */
#include "DebugFixture.h"

#include "content/AssetsDirectory.h"
#include "content/Game.h"
#include "content/debug/DebugContent.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "debug/DebugSettings.h"
#include "platform/analytics/ServiceSettings.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"

namespace kro::testing {
namespace {

using GameDebug::DebugSettings;
namespace Layouts = GameDebug::Layouts;

// Quotes inside the cell are not doubled, so a cell must not contain one.
std::string Quoted(const std::string& cell) {
    return "\"" + cell + "\"";
}

std::string Row(const std::vector<std::string>& cells) {
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) row += (i == 0 ? "" : ",") + Quoted(cells[i]);
    return row + "\n";
}

// Runs the sequence in one go, with no engine frame between its steps.
void RunToEnd(platform::Sequence sequence) {
    while (sequence.MoveNext()) {
    }
}

}  // namespace

std::string SpreadsheetText(const GameDebug::SheetLayout& layout, const std::vector<std::string>& lines) {
    // start.x is the number of rows above the records and start.y the column of the record,
    // counted from 0. A start of (1, 2) gives rows of three cells, one leading row, and each
    // record in the third cell.
    const auto width = static_cast<std::size_t>(layout.start.y) + 1;
    std::string text;
    for (int r = 0; r < layout.start.x; ++r) {
        std::vector<std::string> cells(width);
        cells[0] = "editor notes " + std::to_string(r);
        // Text in the record column above the first record, so a loader that starts a row too
        // early reads it as data. With a width of 1 it replaces the note written just before.
        cells[width - 1] = "record";
        text += Row(cells);
    }
    for (const std::string& line : lines) {
        std::vector<std::string> cells(width);
        cells[0] = "free column";
        // The record's own commas stay inside one quoted cell: "1,First,777" arrives as a single
        // cell that the loader has to split.
        cells[width - 1] = line;
        text += Row(cells);
    }
    return text;
}

std::string SpreadsheetText(const Tessel::Common::CSVRows& rows) {
    std::string text;
    for (const auto& row : rows) text += Row(row);
    return text;
}

void DebugFixture::SetUp() {
    // Created first and released last, so it also captures what is logged during set-up and
    // tear-down.
    log = std::make_unique<platform::LogCapture>();
    platform::SetDataDirectory(dataDir.Path());
    Common::Singleton::ResetForTesting();
    // A fixed seed makes each run draw the same random numbers.
    platform::Random::Seed(4242);
    // Has to be set before InstallDebugTools. A test that wants another value must build a new
    // engine and install the tools again.
    platform::Settings::Set(DebugSettings::DevelopMode.name, "true");
    platform::Settings::Set(DebugSettings::SheetEndpoint.name, sheets.Endpoint());
    platform::Settings::Set(DebugSettings::SheetAllowPlainHttp.name, "true");  // the loopback sheet server
    // The remote load tests look for "1500 ms" in the log, so change both together.
    platform::Settings::Set(DebugSettings::SheetTimeoutMilliseconds.name, "1500");
    // Far above any sheet the tests serve, and small enough that an oversized answer is refused long before
    // the timeout even on a busy machine (the oversized case must fail for its size, not its time).
    platform::Settings::Set(DebugSettings::SheetMaxBytes.name, "262144");
    shipped = Common::MasterSheets::Read(content::AssetsDirectory() / "master");
    engine = std::make_unique<platform::Engine>();
    content::InstallGame();
    content::debug::InstallDebugTools();
    RunToEnd(Common::Singleton::Init());
    platform::TouchInput::SetSource(&touches);
}

void DebugFixture::TearDown() {
    // The source is a member of this fixture and was passed by address, so it is withdrawn before
    // the fixture goes away.
    platform::TouchInput::SetSource(nullptr);
    engine.reset();
    // The stop button changes the time scale, which would otherwise carry over into the next test.
    platform::FrameClock::SetTimeScale(1);
    platform::Settings::ClearRecord();
    Common::Singleton::ResetForTesting();
    platform::SetDataDirectory({});
    log.reset();
}

void DebugFixture::ServeShippedSheets() {
    const auto setting = content::debug::MakeDebugSetting();
    const auto lotteryRows = Tessel::Common::CSVReader::LoadCSV(shipped.weaponLotteryRawCSV);
    std::vector<std::string> lottery;
    // Starts at 1 to leave out the header, since SpreadsheetText writes its own leading rows. Each
    // remaining row is joined back into one comma-separated record.
    for (std::size_t r = 1; r < lotteryRows.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < lotteryRows[r].size(); ++c)
            line += (c == 0 ? "" : ",") + lotteryRows[r][c];
        lottery.push_back(line);
    }
    sheets.Serve(setting->sheetName_EnemySetTableMaster,
                 SpreadsheetText(Layouts::EnemySetTable, shipped.enemySets.lines));
    sheets.Serve(setting->sheetName_EnemySetAppearMaster,
                 SpreadsheetText(Layouts::EnemyAppearTable, shipped.spawnSettings.lines));
    sheets.Serve(setting->sheetName_FloorSettingMaster,
                 SpreadsheetText(Layouts::FloorSettingTable, shipped.floorSettings.lines));
    // This sheet goes out as a plain table, header included and without padding.
    sheets.Serve(setting->sheetName_LevelSettingMaster, SpreadsheetText(shipped.levelSetting));
    sheets.Serve(setting->sheetName_ItemMaster, SpreadsheetText(Layouts::ItemStatuses, shipped.items.lines));
    sheets.Serve(setting->sheetName_EnemyMaster,
                 SpreadsheetText(Layouts::EnemyStatuses, shipped.enemies.lines));
    sheets.Serve(setting->sheetName_WeaponLotteryMaster, SpreadsheetText(Layouts::WeaponLottery, lottery));
    sheets.Serve(setting->sheetName_TierMaster,
                 SpreadsheetText(Layouts::EnemyTiers, shipped.enemyTiers.lines));
    sheets.Serve(setting->sheetName_RerollPriceMaster,
                 SpreadsheetText(Layouts::RerollPrice, shipped.rerollPrices.lines));
    sheets.Serve(setting->sheetName_PermanentUpgradeMaster,
                 SpreadsheetText(Layouts::PermanentUpgradeTable, shipped.permanentUpgrades.lines));
}

void DebugFixture::LoadScene(const std::string& name) {
    // A failed assertion leaves only this method; the calling test goes on.
    ASSERT_TRUE(engine->LoadNow(name));
    // Without the debug tools there is no manager and no remote load to wait for.
    if (GameDebug::DebugManager::instance == nullptr) return;
    ASSERT_TRUE(StepUntil([] { return GameDebug::DebugManager::instance->isRemoteDataLoaded(); }));
}

void DebugFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(platform::FrameClock::kHeadlessDeltaTime);
}

// Tests the condition before each step, so one that already holds costs no frame, and once more
// after the last step. A limit of 5 means at most five frames and six checks.
bool DebugFixture::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

GameDebug::DebugManager& DebugFixture::Manager() const {
    return *GameDebug::DebugManager::instance;
}

Common::SaveData& DebugFixture::Save() const {
    return Common::Singleton::Current()->saveData;
}

Common::SaveData DebugFixture::StoredSave() const {
    const auto text = platform::PreferencesStore::Shared().GetString(Common::Singleton::SaveDataPath);
    // With nothing stored the caller gets a default SaveData, the same as for a fresh save.
    return text ? Common::SaveDocument::Read(*text) : Common::SaveData{};
}

}  // namespace kro::testing
