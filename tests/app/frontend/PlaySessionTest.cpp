// The front end's answers to the player around a real battle: pause, the
// panel's buttons, speed, focus, and the settings they write.
#include <gtest/gtest.h>

#include "app/frontend/KeyboardStick.h"
#include "app/frontend/PlaySession.h"
#include "battle/GameMain.h"
#include "platform/audio/AudioService.h"
#include "platform/core/FrameClock.h"
#include "platform/render/MouseTouchSource.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowPresenter.h"
#include "scenario/BattleFixture.h"

namespace kro::app {
namespace {

using platform::FrameClock;
using platform::Key;
using platform::WindowEvent;
using Type = WindowEvent::Type;

// Runs each test against a loaded battle scene and hands the session its events directly through
// Handle, which answers true when the session keeps an event for itself and false when it is the
// game's.
class PlaySessionTest : public scenario::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        StartNewRun();
        LoadScene();
        // The scene is loaded first, since the session is built on the running engine. Settings
        // start at their defaults, which the speed and volume checks count on.
        session =
            std::make_unique<PlaySession>(*engine, window, audio, stick, mouse, Settings{}, settingsPath);
    }
    void TearDown() override {
        session.reset();
        // The clock's pause and speed are static, so a test that ends paused or at double speed
        // would otherwise pass that state on to the next one in the process.
        FrameClock::SetPaused(false);
        FrameClock::SetGameSpeed(1);
        BattleFixture::TearDown();
    }
    bool Press(platform::Key key) { return session->Handle({Type::KeyDown, key, {}}); }
    bool Click(platform::Vec2 at) { return session->Handle({Type::MouseDown, platform::Key::Other, at}); }
    // Lays the panel out again from the current screen size and speed, so that a click lands where
    // the button is now, and returns the centre of the first item with that action. ADD_FAILURE is
    // used for a missing button because FAIL cannot return from a function that gives back a
    // value.
    platform::Vec2 PanelButton(MenuAction action) {
        const MenuState paused{true, session->CurrentSettings().speed, false};
        for (const auto& item :
             PauseMenu::PanelItems(platform::Screen::Width(), platform::Screen::Height(), paused))
            if (item.action == action) return item.area.Center();
        ADD_FAILURE() << "no such button";
        return {};
    }
    // Reads the file again on each call, so the tests see what was written and not what the
    // session holds in memory.
    Settings Stored() {
        std::string problem;
        return LoadSettings(settingsPath, problem);
    }

    platform::WindowPresenter window;  // never opened: the session must not need a window to decide
    platform::AudioService audio;      // never opened: no device in tests
    platform::MouseTouchSource mouse;
    // Must stay below mouse, which it is built from: members are initialised in the order they are
    // declared.
    KeyboardStick stick{mouse};
    std::filesystem::path settingsPath = dataDir.Path() / "settings.json";
    std::unique_ptr<PlaySession> session;
};

TEST_F(PlaySessionTest, PauseFreezesTheFloorsClockUntilResumed) {
    const auto timeLeft = [this] { return Main().gameStat.battleTime; };
    Step(30);
    const auto before = timeLeft();
    EXPECT_TRUE(Press(Key::Escape));
    Step(120);
    EXPECT_EQ(timeLeft(), before) << "no game time passes while paused";
    EXPECT_TRUE(Click(PanelButton(MenuAction::Resume)));
    EXPECT_FALSE(session->Paused());
    Step(30);
    // Only a change is asserted, whichever way the clock counts.
    EXPECT_NE(timeLeft(), before);
}

TEST_F(PlaySessionTest, TheCornerButtonFocusLossAndPPauseAndPausedClicksReachNoGame) {
    const platform::Rect corner =
        PauseMenu::PauseButton(platform::Screen::Width(), platform::Screen::Height());
    EXPECT_FALSE(Click({corner.XMax() + 40, corner.y})) << "a click beside the button is the game's";
    EXPECT_TRUE(Click(corner.Center()));
    EXPECT_TRUE(FrameClock::Paused());
    EXPECT_TRUE(Click({5, 5})) << "the paused game hears no clicks";
    // The corner click has already paused the game, so this press resumes it.
    EXPECT_TRUE(Press(Key::P));
    EXPECT_FALSE(FrameClock::Paused());
    session->Handle({Type::FocusLost, Key::Other, {}});
    EXPECT_TRUE(FrameClock::Paused());
    session->Handle({Type::FocusGained, Key::Other, {}});
    EXPECT_TRUE(FrameClock::Paused()) << "coming back, the player resumes when ready";
}

TEST_F(PlaySessionTest, SpeedAndSoundToggleAndAreWrittenToTheSettings) {
    EXPECT_TRUE(Press(Key::F));
    EXPECT_EQ(FrameClock::GameSpeed(), 2.0F);
    EXPECT_EQ(Stored().speed, 2);
    Press(Key::Escape);
    EXPECT_TRUE(Click(PanelButton(MenuAction::ToggleSpeed)));
    EXPECT_EQ(FrameClock::GameSpeed(), 1.0F);
    EXPECT_TRUE(Click(PanelButton(MenuAction::ToggleMute)));
    EXPECT_TRUE(audio.Muted());
    // The key still works with the panel open and the sound muted: one press from the default
    // volume leaves 0.7, and the mute stays on.
    Press(Key::Minus);
    const Settings stored = Stored();
    EXPECT_EQ(stored.speed, 1);
    EXPECT_TRUE(stored.muted);
    EXPECT_NEAR(stored.volume, 0.7F, 1e-4F);
}

TEST_F(PlaySessionTest, RestartRunSavesTheRunAsOverAndGoesToTheTitle) {
    Press(Key::Escape);
    EXPECT_TRUE(Click(PanelButton(MenuAction::RestartRun)));
    EXPECT_FALSE(FrameClock::Paused());
    // This checks the save in memory and the next line the stored one; an empty scene name marks
    // the run as over.
    EXPECT_TRUE(Save().currentScene.empty());
    EXPECT_TRUE(StoredSave().currentScene.empty()) << "written, as the result screen's restart writes it";
    Step(2);
    EXPECT_EQ(engine->Current().Name(), "TitleScene");
}

TEST_F(PlaySessionTest, QuitAsksTheEngineToQuit) {
    Press(Key::Escape);
    EXPECT_TRUE(Click(PanelButton(MenuAction::Quit)));
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_FALSE(FrameClock::Paused()) << "the scenes save on quit as they would running";
}

}  // namespace
}  // namespace kro::app
