// kro play - the game in a desktop window, the mouse standing in for a finger.
//
// Frames are timed by the clock (capped so a stall does not jump the game
// ahead) and paced to the game's target frame rate. Without a display it says
// so and exits 1; `kro autoplay` plays headless instead.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/kro/Commands.h"
#include "app/kro/CommonOptions.h"
#include "content/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/TouchInput.h"
#include "platform/render/MouseTouchSource.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/WindowPresenter.h"
#include "platform/ui/ScreenComposer.h"

namespace kro::app {
namespace {

struct PlayOptions {
    CommonOptions common;
    int width = 540;  // a phone's portrait screen at half size
    int height = 960;
};

PlayOptions options;

constexpr float kLongestFrame = 0.1F;  // seconds; longer stalls are played as this

void Attach(CLI::App& app) {
    CLI::App* command = app.add_subcommand("play", "Play in a window (mouse as touch)");
    AddCommonOptions(*command, options.common);
    command->add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(120, 4096));
    command->add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(120, 4096));
}

int Run() {
    ApplyCommonOptions(options.common);
    platform::Engine engine;
    platform::MouseTouchSource touches;
    platform::WindowPresenter window;
    if (!window.Open("kro", options.width, options.height, &touches)) {
        std::cerr << "play: no display is available here; `kro autoplay` plays the game headless"
                  << std::endl;
        return 1;
    }
    platform::TouchInput::SetSource(&touches);
    int exitCode = 0;
    try {
        content::InstallGame();
        platform::ScreenDrawService::Install(engine);
        if (!engine.LoadNow("TitleScene")) return 1;
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        while (window.PumpEvents() && !engine.QuitRequested()) {
            const auto now = Clock::now();
            const float elapsed = std::chrono::duration<float>(now - last).count();
            last = now;
            engine.Step(std::min(elapsed, kLongestFrame));
            window.Present(platform::RenderTarget::Screen());
            const int rate = platform::FrameClock::TargetFrameRate();
            if (rate > 0) std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / rate));
        }
        engine.Quit();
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
