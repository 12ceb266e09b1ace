// kro autoplay - the bot plays the game headless from the title scene.
//
// Every frame the pilot of the current scene may touch the screen; then the
// engine steps with the fixed headless frame time. The run stops after the
// requested frames, floors or runs, or when a scene the game asks for does not
// exist. After each run a summary line gives its outcome and what it earned.
// Vibrations are not logged unless asked for: the guns vibrate at every shot.
// Exit code 0, or 1 on an engine error or when the save could not be written
// at the end (the progress since the last good save is lost).
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/kro/Commands.h"
#include "app/kro/CommonOptions.h"
#include "content/AssetsDirectory.h"
#include "content/Game.h"
#include "content/bot/BotProfile.h"
#include "content/bot/Pilot.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/TouchInput.h"
#include "platform/core/Vibrator.h"

namespace kro::app {
namespace {

struct AutoplayOptions {
    CommonOptions common;
    int floors = 0;  // 0: until the runs end
    int runs = 1;
    bool logVibrations = false;
    std::string bot = "average";
};

AutoplayOptions options;

// An hour of game time per run is far beyond any stage; it stops a stuck bot.
constexpr std::int64_t kFramesPerRunLimit = 60LL * 60 * 60;

void Attach(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("autoplay", "The bot plays the game headless from the title scene");
    AddCommonOptions(*command, options.common);
    command
        ->add_option("--floors", options.floors,
                     "Stop after this many battle floors (default: until the runs end)")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--runs", options.runs, "Play this many whole runs in a row")
        ->check(CLI::PositiveNumber);
    command->add_flag("--log-vibrations", options.logVibrations, "Log every vibration request");
    command->add_option("--bot", options.bot, "Kind of player: novice, average or expert")
        ->check(CLI::IsMember({"novice", "average", "expert"}));
}

int Run() {
    ApplyCommonOptions(options.common);
    bot::SetCurrentProfile(bot::ParseBotKind(options.bot).value_or(bot::BotKind::Average));
    platform::Vibrator::SetLogged(options.logVibrations);
    platform::Engine engine;
    content::InstallGame({.withPilots = true});
    platform::ScriptedTouchSource touches;
    platform::TouchInput::SetSource(&touches);
    bot::AutoplayProgress progress;
    auto report = [](const std::string& line) { std::cout << line << std::endl; };
    // Where the sheets come from decides what is played: an installed game must read its own.
    report("autoplay: assets from " + content::AssetsDirectory().string());

    if (!engine.LoadNow("TitleScene")) {
        std::cerr << "autoplay: the title scene is not part of this build yet" << std::endl;
        platform::TouchInput::SetSource(nullptr);
        return 1;
    }
    const std::int64_t frameLimit =
        options.common.frames > 0 ? options.common.frames : kFramesPerRunLimit * options.runs;
    std::unique_ptr<bot::Pilot> pilot;
    std::string pilotScene;
    int sceneLoads = -1;
    std::int64_t frame = 0;
    int exitCode = 0;
    try {
        for (; frame < frameLimit; ++frame) {
            if (engine.LoadCount() != sceneLoads) {
                sceneLoads = engine.LoadCount();
                pilotScene = engine.Current().Name();
                if (progress.restartPressed && pilotScene == "TitleScene") {
                    progress.restartPressed = false;
                    ++progress.runsFinished;
                    report(bot::RunSummaryLine(progress.runsFinished, progress.run));
                    progress.run = {};
                }
                touches.Clear();
                pilot = bot::CreatePilot(pilotScene);
                if (pilot) {
                    bot::PilotContext context{engine.Current(), touches, report, progress};
                    pilot->OnSceneEntered(context);
                }
            }
            if (pilot) {
                bot::PilotContext context{engine.Current(), touches, report, progress};
                pilot->OnFrame(context, platform::FrameClock::kHeadlessDeltaTime);
            }
            engine.Step(platform::FrameClock::kHeadlessDeltaTime);
            if (!engine.FailedLoad().empty()) {
                report("autoplay: stopping, the scene \"" + engine.FailedLoad() +
                       "\" is not part of this build yet");
                break;
            }
            if (options.floors > 0 && progress.floorsFinished >= options.floors) break;
            if (progress.runsFinished >= options.runs) break;
            if (engine.QuitRequested()) break;
        }
    } catch (const std::exception& error) {
        std::cerr << "autoplay: engine error: " << error.what() << std::endl;
        exitCode = 1;
    }
    platform::TouchInput::SetSource(nullptr);
    if (const int failedSaves = content::FlushSaveAtExit(); failedSaves > 0) {
        std::cerr << "autoplay: the save could not be written (" << failedSaves
                  << " failed saves); the progress since the last good save is lost" << std::endl;
        exitCode = 1;
    }
    report("autoplay: " + std::to_string(frame) + " frames (" +
           std::to_string(static_cast<double>(frame) * platform::FrameClock::kHeadlessDeltaTime) +
           " s of game time), " + std::to_string(progress.floorsFinished) + " floors, " +
           std::to_string(progress.runsFinished) + " runs, last scene " + engine.Current().Name());
    return exitCode;
}

CommandRegistration registration{"autoplay", Attach, Run};

}  // namespace
}  // namespace kro::app
