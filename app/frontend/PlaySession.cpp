/*
 * Runs the front end's side of a play session: it turns window events into menu actions, stick
 * input or settings changes, and draws the menu and meter over the frame. Handle() sees each event
 * first and returns true when it has dealt with it. The menu state mirrors the speed and sound in
 * the settings, so both are changed together, and each settings change is written to disk at once.
 * Finish() adds the window's size at the end.
 */
#include "app/frontend/PlaySession.h"

#include <algorithm>

#include "app/frontend/KeyboardStick.h"
#include "data/save/Singleton.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/MouseTouchSource.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowPresenter.h"

namespace kro::app {
namespace {
constexpr float kVolumeStep = 0.1F;
constexpr const char* kTitleScene = "TitleScene";
}  // namespace

using platform::Key;
using platform::WindowEvent;

PlaySession::PlaySession(platform::Engine& engine, platform::WindowPresenter& window,
                         platform::AudioService& audio, KeyboardStick& stick,
                         platform::MouseTouchSource& mouse, Settings settings,
                         std::filesystem::path settingsPath)
    : engine(engine),
      window(window),
      audio(audio),
      stick(stick),
      mouse(mouse),
      settings(settings),
      settingsPath(std::move(settingsPath)) {
    // The stored settings reach the menu state, the audio service and the frame clock here, so all
    // of them agree before the first event.
    state.speed = settings.speed;
    state.muted = settings.muted;
    audio.SetVolume(settings.volume);
    audio.SetMuted(settings.muted);
    ApplySpeed();
}

void PlaySession::ApplySpeed() const {
    platform::FrameClock::SetGameSpeed(static_cast<float>(state.speed));
}

void PlaySession::SetPaused(bool paused) {
    // A repeated request does nothing, so losing the focus while already paused does not release
    // the input again.
    if (paused == state.paused) return;
    state.paused = paused;
    platform::FrameClock::SetPaused(paused);
    if (paused) {
        // The game will not hear the releases of what is held now; it hears them when it runs on.
        mouse.ReleaseAll();
        stick.ReleaseKeys();
    }
}

void PlaySession::Do(MenuAction action) {
    switch (action) {
        case MenuAction::Pause:
            SetPaused(true);
            return;
        case MenuAction::Resume:
            SetPaused(false);
            return;
        case MenuAction::ToggleSpeed:
            // Any speed other than 2 becomes 2.
            state.speed = state.speed == 2 ? 1 : 2;
            settings.speed = state.speed;
            ApplySpeed();
            Save();
            return;
        case MenuAction::ToggleMute:
            state.muted = !state.muted;
            settings.muted = state.muted;
            audio.SetMuted(state.muted);
            Save();
            return;
        case MenuAction::RestartRun:
            // The clock's pause is not tied to a scene: without this the title scene would load
            // paused, with the panel still over it.
            SetPaused(false);
            // The saved scene name is cleared and written before the title loads, so the save no
            // longer names the scene of the abandoned run. Without a save singleton there is
            // nothing to clear, and only the title is loaded.
            if (kro::Common::Singleton::Current() != nullptr) {
                kro::Common::Singleton::Get().saveData.currentScene.clear();
                kro::Common::Singleton::Get().Save();
            }
            platform::SceneLoader::Load(kTitleScene);
            return;
        case MenuAction::Quit:
            SetPaused(false);
            engine.Quit();
            return;
        case MenuAction::None:
            return;
    }
}

bool PlaySession::Handle(const WindowEvent& event) {
    const int width = platform::Screen::Width();
    const int height = platform::Screen::Height();
    switch (event.type) {
        case WindowEvent::Type::FocusLost:
            SetPaused(true);
            return true;
        case WindowEvent::Type::FocusGained:
            return true;  // stays paused until the player resumes
        case WindowEvent::Type::KeyUp:
            // Releases go to the stick even while paused, unlike presses, so no key can stay held
            // through a pause.
            return stick.HandleKey(event.key, false);
        case WindowEvent::Type::KeyDown:
            break;
        case WindowEvent::Type::MouseDown: {
            // The menu is asked before the stick, so a press on the pause button does not also
            // steer.
            const MenuAction action = PauseMenu::Click(event.screen, width, height, state);
            if (action != MenuAction::None) {
                Do(action);
                return true;
            }
            // A press beside the panel's buttons is swallowed, so the paused game does not receive
            // it.
            if (state.paused) return true;
            stick.MousePressed();
            return false;
        }
        case WindowEvent::Type::MouseUp:
        case WindowEvent::Type::MouseMove:
            // While the game runs the mouse's moves and releases are left to the caller; while
            // paused they stop here.
            return state.paused;
    }
    // Only key presses get this far; every other event type has returned above.
    switch (event.key) {
        case Key::Escape:
        case Key::P:
            SetPaused(!state.paused);
            return true;
        case Key::F:
            Do(MenuAction::ToggleSpeed);
            return true;
        case Key::M:
            Do(MenuAction::ToggleMute);
            return true;
        case Key::F3:
            showMeter = !showMeter;
            return true;
        case Key::F11:
            window.SetFullscreen(!window.Fullscreen());
            // Read back from the window instead of assumed, so the setting records the mode it
            // reports.
            settings.fullscreen = window.Fullscreen();
            Save();
            return true;
        case Key::Plus:
        case Key::Minus:
            // Steps of a tenth, held within 0 to 1: from 0.95 a step up gives 1.0. The mute
            // setting is left as it is.
            settings.volume = std::clamp(
                settings.volume + (event.key == Key::Plus ? kVolumeStep : -kVolumeStep), 0.0F, 1.0F);
            audio.SetVolume(settings.volume);
            Save();
            return true;
        default:
            // While paused a steering key is neither held nor reported as handled.
            return !state.paused && stick.HandleKey(event.key, true);
    }
}

void PlaySession::DrawOverlay() {
    platform::RenderTarget& screen = platform::RenderTarget::Screen();
    platform::Painter& painter = screen.GetPainter();
    PauseMenu::Draw(painter, screen.Width(), screen.Height(), state);
    // Drawn after the menu, so the meter stays readable over the dimmed screen.
    if (showMeter) meter.Draw(painter, screen.Width(), screen.Height());
}

void PlaySession::Finish() {
    // A fullscreen or closed window says nothing about the size the player chose, so the stored
    // windowed size is kept then. The settings are saved either way.
    if (window.IsOpen() && !window.Fullscreen() && window.Width() > 0) {
        settings.windowWidth = window.Width();
        settings.windowHeight = window.Height();
    }
    Save();
}

void PlaySession::Save() {
    SaveSettings(settingsPath, settings);
}

}  // namespace kro::app
