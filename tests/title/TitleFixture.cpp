/*
 * Builds the surroundings the title scene needs, feeds it a save and a scripted finger, and moves
 * time only by stepping the engine. Much of what SetUp prepares is static and outlives a test, so
 * TearDown undoes it and SetUp also clears the Singleton and the scene list first. The stepping
 * helpers all end in Step, which makes a run independent of the real clock. Main and Stat reach
 * into the current scene and work only while the title is loaded.
 */
#include "TitleFixture.h"

#include "content/bot/WidgetTaps.h"
#include "content/title/TitleScene.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/FrameClock.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/UiRect.h"

namespace kro::testing {

using Common::SaveData;
using Common::Singleton;

void TitleFixture::SetUp() {
    Singleton::ResetForTesting();
    platform::SetDataDirectory(dir.Path());
    platform::SceneLoader::Clear();
    content::title::RegisterTitleScene();
    // Empty scenes under the names the title leads to, so that leaving it can be tested without
    // their content.
    for (const char* name : {"BattleScene", "BackPackScene"}) {
        platform::SceneLoader::Register(name, [](platform::Scene&) {});
    }
    Common::StageData stage;
    // The first entry is the experience needed at level 1: a new run starts with an expMax of 12.
    stage.playerLevelSetting.nextLevelRequire = {12, 30, 60};
    resources->_stageDatas.push_back(stage);
    platform::ResourceRegistry::Register<Common::ResourcesData>(std::string(Singleton::ResourceDataPath),
                                                                resources);
    platform::TouchInput::SetSource(&touches);
}

void TitleFixture::TearDown() {
    // The source is a member of this fixture, so the static pointer to it must go before the
    // fixture does.
    platform::TouchInput::SetSource(nullptr);
    Singleton::ResetForTesting();
    platform::ResourceRegistry::Remove(Singleton::ResourceDataPath);
    platform::SceneLoader::Clear();
    platform::SetDataDirectory({});
}

void TitleFixture::StoreSave(const SaveData& save) {
    platform::PreferencesStore::Shared().SetString(std::string(Singleton::SaveDataPath),
                                                   Common::SaveDocument::Write(save));
}

SaveData TitleFixture::StoredSave() {
    return Common::SaveDocument::Read(
        *platform::PreferencesStore::Shared().GetString(std::string(Singleton::SaveDataPath)));
}

SaveData TitleFixture::ReturningPlayer() {
    SaveData save;
    // A date other than 0 marks a player who has started before, and the scene name keeps the
    // title from resuming a run.
    save.firstPlayDate = 1;
    save.currentScene = "TitleScene";
    save.tutorialState = Common::TutorialState::Finish;
    return save;
}

void TitleFixture::ShowTitle(const SaveData& save) {
    StoreSave(save);
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(StepUntil([this] { return Main().isSetup && !Main().fadeLayer->Object().ActiveSelf(); }));
}

void TitleFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(platform::FrameClock::kHeadlessDeltaTime);
}

void TitleFixture::StepSeconds(float seconds) {
    // Adding one half rounds to the nearest frame: a quotient of 23.9999 gives 24 steps, where
    // plain truncation would give 23.
    Step(static_cast<int>(seconds / platform::FrameClock::kHeadlessDeltaTime + 0.5F));
}

bool TitleFixture::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        Step();
    }
    // Looks once more, so that a condition met by the very last step still counts.
    return condition();
}

int TitleFixture::RunUntilTitleLeft(int maxFrames) {
    int frames = 0;
    while (engine.Current().Name() == "TitleScene" && frames < maxFrames) {
        Step();
        ++frames;
    }
    // Reaching the limit is not reported, so callers check the scene's name as well.
    return frames;
}

void TitleFixture::Tap(const platform::ObjectComponent& widget) {
    const auto* rect = widget.Object().GetComponent<platform::UiRect>();
    ASSERT_NE(rect, nullptr) << widget.Object().name << " has no rectangle to tap";
    bot::TapWidget(touches, *rect);
    ASSERT_TRUE(StepUntil([this] { return touches.Idle(); }, 10));
    // One more frame after the finger has gone idle, before the caller looks at the result.
    Step();
}

Title::TitleMain& TitleFixture::Main() {
    return *engine.Current().Find("TitleMain")->GetComponent<Title::TitleMain>();
}

}  // namespace kro::testing
