// PlaySession - the window front end's answer to what the player does
// around the game: pause (Escape, P, the corner button, focus lost), the
// pause panel's buttons, 1x/2x speed (F), mute (M), volume (+/-), fullscreen
// (F11), the frame counter (F3) and the keys that steer.
//
// It owns the settings and writes them when they change. Pause and speed act
// on the frame clock; sound on the audio service; a restart goes the way the
// result screen's restart goes (the save forgets the scene of the run and is
// written, then the title loads); quit asks the engine to quit, so every
// scene saves what it saves on quit. The session never reaches into a scene.
#pragma once

#include <filesystem>

#include "app/frontend/FrameMeter.h"
#include "app/frontend/PauseMenu.h"
#include "app/frontend/Settings.h"
#include "platform/render/WindowEvent.h"

namespace platform {
class AudioService;
class Engine;
class MouseTouchSource;
class WindowPresenter;
}  // namespace platform

namespace kro::app {

class KeyboardStick;

class PlaySession {
public:
    PlaySession(platform::Engine& engine, platform::WindowPresenter& window, platform::AudioService& audio,
                KeyboardStick& stick, platform::MouseTouchSource& mouse, Settings settings,
                std::filesystem::path settingsPath);

    // A window event; true when the session used it (it then reaches no touch source).
    bool Handle(const platform::WindowEvent& event);
    // Applies the action of a panel button or key.
    void Do(MenuAction action);
    void SetPaused(bool paused);
    [[nodiscard]] bool Paused() const noexcept { return state.paused; }
    [[nodiscard]] const Settings& CurrentSettings() const noexcept { return settings; }
    [[nodiscard]] FrameMeter& Meter() noexcept { return meter; }

    // Draws the front end's own layer over the composed frame.
    void DrawOverlay();
    // Notes the window size for the settings (written when the session ends).
    void Finish();

private:
    void Save();
    void ApplySpeed() const;

    platform::Engine& engine;
    platform::WindowPresenter& window;
    platform::AudioService& audio;
    KeyboardStick& stick;
    platform::MouseTouchSource& mouse;
    Settings settings;
    std::filesystem::path settingsPath;
    MenuState state;
    FrameMeter meter;
    bool showMeter = false;
};

}  // namespace kro::app
