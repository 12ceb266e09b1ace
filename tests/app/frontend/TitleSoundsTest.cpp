// The title's upgrade rows sound as the player meets them: a row too dear
// answers a tap with the refusal sound, a row the player can pay for clicks.
// The rows are made as the title starts, after the scene has loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/frontend/GameSounds.h"
#include "app/frontend/SoundCues.h"
#include "content/Game.h"
#include "content/bot/WidgetTaps.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "framework/startup/FadeLayer.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TouchInput.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"
#include "support/TempDir.h"
#include "title/PermanentUpgradeListContent.h"
#include "title/PermanentUpgradeUI.h"
#include "title/TitleMain.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"

namespace kro::app {
namespace {

// Row needs both kinds of row in the shop, so this has to cover the cheapest upgrade's price and
// stay below the dearest one's.
constexpr int kGems = 5;  // enough for some first levels, not for all

// Starts the game headless on the title with the upgrade shop open, then lets a test tap rows and
// count the sounds played. Frames run only through StepUntil, which lets GameSounds follow after
// each one.
class TitleSounds : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before audio.Open below, so that SDL uses its dummy driver and no sound device is
        // needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::SetDataDirectory(dataDir.Path());
        Common::Singleton::ResetForTesting();
        platform::Random::Seed(99);
        engine = std::make_unique<platform::Engine>();
        content::InstallGame();
        platform::TouchInput::SetSource(&touches);
        RegisterCueSounds(audio);
        ASSERT_TRUE(audio.Open()) << audio.FailureReason();
        // The save is stored before the title is loaded, so that the scene starts from its gems
        // and finished tutorial.
        Common::SaveData save;
        save.firstPlayDate = 1;
        save.currentScene = "TitleScene";
        save.tutorialState = Common::TutorialState::Finish;
        save.hadGotGem = true;
        save.gem = kGems;
        platform::PreferencesStore::Shared().SetString(std::string(Common::Singleton::SaveDataPath),
                                                       Common::SaveDocument::Write(save));
        ASSERT_TRUE(engine->LoadNow("TitleScene"));
        // Told of the scene before any frame runs, so the rows made later, as the title starts,
        // come after this call.
        sounds.SceneChanged(engine->Current());
        // The first tap waits until the title is set up and the fade layer is gone.
        ASSERT_TRUE(StepUntil([this] { return Main().isSetup && !Main().fadeLayer->Object().ActiveSelf(); }));
        Tap(*Main().titleStat->titleUI->upgradeButton);
        ASSERT_TRUE(StepUntil([this] { return Shop().canvasGroup->interactable; }));
    }
    void TearDown() override {
        audio.Close();
        // The source is a member of this fixture, so the static input must let go of its address
        // before the fixture is destroyed.
        platform::TouchInput::SetSource(nullptr);
        engine.reset();
        Common::Singleton::ResetForTesting();
        platform::SetDataDirectory({});
        unsetenv("SDL_AUDIODRIVER");
    }

    [[nodiscard]] Title::TitleMain& Main() const {
        return *engine->Current().Find("TitleMain")->GetComponent<Title::TitleMain>();
    }
    [[nodiscard]] Title::PermanentUpgradeUI& Shop() const { return *Main().titleStat->permanentUpgradeUI; }
    // A row counts as affordable when its button is interactable, and the first match is returned.
    // Ask again after a purchase, since the gems left may change the answer.
    [[nodiscard]] Title::PermanentUpgradeListContent& Row(bool affordable) const {
        const auto& rows = Shop().listContents;
        const auto row =
            std::ranges::find_if(rows, [affordable](const Title::PermanentUpgradeListContent* each) {
                return each->upgradeButton->IsInteractable() == affordable;
            });
        EXPECT_NE(row, rows.end());
        return **row;
    }
    bool StepUntil(const std::function<bool()>& condition) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // After 600 frames the wait gives up and the caller gets false.
        for (int i = 0; i < 600 && !condition(); ++i) {
            engine->Step(platform::FrameClock::kHeadlessDeltaTime);
            sounds.AfterFrame();
        }
        return condition();
    }
    void Tap(const platform::ObjectComponent& widget) {
        bot::TapWidget(touches, *widget.Object().GetComponent<platform::UiRect>());
        // Waits until the scripted touches are used up, so that AfterFrame has run for the frames
        // that carried them. A failed assertion leaves only Tap, not the calling test.
        ASSERT_TRUE(StepUntil([this] { return touches.Idle(); }));
    }
    [[nodiscard]] int Plays(std::string_view name) const { return audio.Plays(std::string(name)); }

    kro::testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedTouchSource touches;
    platform::AudioService audio;
    GameSounds sounds{audio};
};

TEST_F(TitleSounds, ARowTooDearSoundsItsRefusalAndARowPaidForClicks) {
    // Opening the shop was itself a tap, so clicks are compared with this count and not with zero.
    const int taps = Plays(cue::kTap);
    Tap(*Row(false).upgradeButton);
    EXPECT_EQ(Plays(cue::kRefusal), 1);
    EXPECT_EQ(Plays(cue::kTap), taps) << "a refused row does not click";

    Tap(*Row(true).upgradeButton);
    EXPECT_EQ(Plays(cue::kTap), taps + 1);
    EXPECT_EQ(Plays(cue::kRefusal), 1) << "a row paid for is no refusal";
}

}  // namespace
}  // namespace kro::app
