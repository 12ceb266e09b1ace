// kro play - the game in a desktop window, the mouse standing in for a finger
// and the keys for the stick, with the front end's pause panel, speed, sound
// and settings around it. The window may have any shape; the game's picture
// in it is portrait (see PictureSize).
//
// Frames are timed by the clock (capped so a stall does not jump the game
// ahead) and paced to the game's target frame rate. Without a display it says
// so in one line and exits 1; `kro autoplay` plays headless instead.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "app/frontend/GameSounds.h"
#include "app/frontend/KeyboardStick.h"
#include "app/frontend/PictureSize.h"
#include "app/frontend/PlaySession.h"
#include "app/frontend/Settings.h"
#include "app/frontend/SoundCues.h"
#include "app/kro/Commands.h"
#include "app/kro/CommonOptions.h"
#include "content/Game.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/TouchInput.h"
#include "platform/render/MouseTouchSource.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowPresenter.h"
#include "platform/ui/ScreenComposer.h"

namespace kro::app {
namespace {

struct PlayOptions {
    CommonOptions common;
    int width =
        Settings{}.windowWidth;  // the window; the game's picture is the part of it PictureSize allows
    int height = Settings{}.windowHeight;
    bool silent = false;
};

PlayOptions options;
CLI::Option* widthOption = nullptr;
CLI::Option* heightOption = nullptr;

constexpr float kLongestFrame = 0.1F;  // seconds; longer stalls are played as this

void Attach(CLI::App& app) {
    CLI::App* command = app.add_subcommand("play", "Play in a window (mouse as touch, WASD/arrows steer)");
    AddCommonOptions(*command, options.common);
    widthOption =
        command
            ->add_option("--width", options.width,
                         "Width of the window in pixels (the game's portrait picture is letterboxed in it)")
            ->check(CLI::Range(120, 4096));
    heightOption = command
                       ->add_option("--height", options.height,
                                    "Height of the window in pixels (at least 640 for a readable picture)")
                       ->check(CLI::Range(120, 4096));
    command->add_flag("--silent", options.silent, "Open no audio device");
}

bool DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

Settings ReadSettings() {
    std::string problem;
    Settings settings = LoadSettings(SettingsPath(), problem);
    if (!problem.empty()) {
        platform::Log::Error("settings: " + SettingsPath().string() + ": " + problem +
                             "; the file is rewritten");
        SaveSettings(SettingsPath(), settings);
    }
    return settings;
}

int Run() {
    ApplyCommonOptions(options.common);
    const PictureSize picture = PictureForWindow(options.width, options.height);
    if (!picture.Accepted()) {
        std::cerr << "play: " << picture.refusal << std::endl;
        return 1;
    }
    if (picture.letterboxed) {
        platform::Log::Info("play: the game is drawn in portrait (9:16 to 9:21): a " +
                            std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                            " picture, letterboxed in the " + std::to_string(options.width) + " x " +
                            std::to_string(options.height) + " window");
    }
    // Asking SDL with no display named only adds its own complaints to ours.
    if (!DisplayNamed()) {
        std::cerr << "play: no display is available here (DISPLAY is not set); `kro autoplay` plays headless"
                  << std::endl;
        return 1;
    }
    platform::Engine engine;
    platform::MouseTouchSource mouse;
    KeyboardStick stick(mouse);
    platform::WindowPresenter window;
    if (!window.Open("kro", picture.width, picture.height, &mouse)) {
        std::cerr << "play: " << window.FailureReason() << std::endl;
        return 1;
    }
    Settings settings = ReadSettings();
    // A size asked for on the command line wins over the one the window had last time.
    if (widthOption->count() > 0 || heightOption->count() > 0) {
        settings.windowWidth = options.width;
        settings.windowHeight = options.height;
    }
    window.Resize(settings.windowWidth, settings.windowHeight);
    window.SetFullscreen(settings.fullscreen);

    platform::AudioService audio;
    RegisterCueSounds(audio);
    if (!options.silent && !audio.Open())
        platform::Log::Info("play: playing without sound: " + audio.FailureReason());
    GameSounds sounds(audio);
    PlaySession session(engine, window, audio, stick, mouse, settings, SettingsPath());
    window.SetListener([&session](const platform::WindowEvent& event) { return session.Handle(event); });
    stick.SetCentre({static_cast<float>(platform::Screen::Width()) * 0.5F,
                     static_cast<float>(platform::Screen::Height()) * 0.3F});
    platform::TouchInput::SetSource(&stick);
    engine.SetSceneChangedListener("play-front-end", [&] {
        sounds.SceneChanged(engine.Current());
        // The stick steers only the gunman: in the other scenes a key would be a tap.
        stick.SetEnabled(engine.Current().Name() == "BattleScene");
    });

    int exitCode = 0;
    try {
        content::InstallGame();
        platform::ScreenDrawService::Install(engine);
        if (!engine.LoadNow("TitleScene")) return 1;
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        for (std::int64_t frame = 0; options.common.frames <= 0 || frame < options.common.frames; ++frame) {
            if (!window.PumpEvents() || engine.QuitRequested()) break;
            const auto now = Clock::now();
            const float elapsed = std::chrono::duration<float>(now - last).count();
            last = now;
            session.Meter().Add(elapsed);
            engine.Step(std::min(elapsed, kLongestFrame));
            sounds.AfterFrame();
            session.DrawOverlay();
            window.Present(platform::RenderTarget::Screen());
            const int rate = platform::FrameClock::TargetFrameRate();
            if (rate > 0) std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / rate));
        }
        session.SetPaused(false);
        engine.Quit();
        session.Finish();
    } catch (const std::exception& error) {
        std::cerr << "play: engine error: " << error.what() << std::endl;
        exitCode = 1;
    }
    platform::TouchInput::SetSource(nullptr);
    if (const int failedSaves = content::FlushSaveAtExit(); failedSaves > 0) {
        std::cerr << "play: the save could not be written (" << failedSaves
                  << " failed saves); the progress since the last good save is lost" << std::endl;
        exitCode = 1;
    }
    return exitCode;
}

CommandRegistration registration{"play", Attach, Run};

}  // namespace
}  // namespace kro::app
