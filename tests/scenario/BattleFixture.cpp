/*
 * Sets up and drives a headless battle: it points storage at a temporary directory, loads the
 * master data, lets the test shape the save and the first floor, then loads the scene and steps it
 * frame by frame. Save and master data are reached through one shared singleton, so a test edits
 * them before LoadScene, and TearDown puts back what outlives the test.
 */
#include "BattleFixture.h"

#include "battle/GameMain.h"
#include "content/Game.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "framework/battle/MasterSystem.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"

namespace kro::scenario {
namespace {

void RunToEnd(platform::Sequence sequence) {
    while (sequence.MoveNext()) {
    }
}

constexpr int kHandgunID = 0;
constexpr int kShotgunID = 4;

}  // namespace

void BattleFixture::SetUp() {
    platform::SetDataDirectory(dataDir.Path());
    Common::Singleton::ResetForTesting();
    platform::Random::Seed(20261223);
    engine = std::make_unique<platform::Engine>();
    content::InstallGame();
    RunToEnd(Common::Singleton::Init());
    originalStage = Common::Singleton::Current()->resourceData->_stageDatas.at(0);
    platform::TouchInput::SetSource(&touches);
}

// The order matters: the stage is restored through the singleton's resource data, and only then is
// the singleton reset. The touch source is detached because it points at a member of this fixture.
void BattleFixture::TearDown() {
    Battle::GameMain::debugManagerExists = nullptr;
    platform::TouchInput::SetSource(nullptr);
    pilot.reset();
    engine.reset();
    Common::Singleton::Current()->resourceData->_stageDatas.at(0) = originalStage;
    Common::Singleton::ResetForTesting();
    platform::SetDataDirectory({});
}

Common::SaveData& BattleFixture::Save() const {
    return Common::Singleton::Current()->saveData;
}

// Parses the stored text afresh, so the result does not follow later writes. With nothing stored
// it is a default save, which a check for a default value cannot tell from a real one.
Common::SaveData BattleFixture::StoredSave() const {
    const auto text = platform::PreferencesStore::Shared().GetString(Common::Singleton::SaveDataPath);
    return text ? Common::SaveDocument::Read(*text) : Common::SaveData{};
}

Common::FloorData& BattleFixture::FirstFloor() const {
    return Common::Singleton::Current()->resourceData->_stageDatas.at(0).floorDatas.at(0);
}

// Replaces the whole run, so changes to it, such as clearing the weapons, must come after this
// call.
void BattleFixture::StartNewRun(int hitPoints) {
    Common::SaveData::MainGameData run;
    run.currentFloor = 0;
    run.level = 1;
    run.expMax =
        Common::Singleton::Current()->resourceData->stageDatas()[0].playerLevelSetting.nextLevelRequire.at(0);
    run.hp = run.hpMax = hitPoints;
    run.stockWeaponDatas = {{kHandgunID, 0, {0, 0, 0}}, {kShotgunID, 0, {1, 0, 0}}};
    Save().mainGame = run;
    Save().currentScene = "BattleScene";
}

void BattleFixture::QuietFirstFloor() const {
    Common::FloorData& floor = FirstFloor();
    floor.fixSpawnVeriations.clear();
    floor.spawnEnemies.clear();
    floor.battleTime = 120.0F;
}

void BattleFixture::OpenSystems() {
    Battle::GameMain::debugManagerExists = [] { return true; };
}

Battle::SystemBaseItems& BattleFixture::Items() const {
    return Main().GetMasterSystem()->GetSystemBaseItems();
}

// A pilot has to be chosen before this call, as only here is it told of the scene. A failed ASSERT
// leaves this function but not the test that called it.
void BattleFixture::LoadScene() {
    ASSERT_TRUE(engine->LoadNow("BattleScene"));
    if (pilot) {
        bot::PilotContext context{engine->Current(), touches, [](const std::string&) {}, progress};
        pilot->OnSceneEntered(context);
    }
    ASSERT_TRUE(StepUntil([this] { return Main().updater != nullptr && Main().updater->IsEnabled(); }, 600));
}

void BattleFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (pilot) {
            bot::PilotContext context{engine->Current(), touches, [](const std::string&) {}, progress};
            pilot->OnFrame(context, platform::FrameClock::kHeadlessDeltaTime);
        }
        engine->Step(platform::FrameClock::kHeadlessDeltaTime);
    }
}

// Checks before each step and once more after the last, so a condition that already holds costs no
// frame, and a limit of 2 gives at most three checks around two steps.
bool BattleFixture::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

Battle::GameMain& BattleFixture::Main() const {
    platform::SceneObject* object = engine->Current().Find("GameMain");
    return *object->GetComponent<Battle::GameMain>();
}

}  // namespace kro::scenario
