// kro simulate-worker - one worker process of `kro simulate` (not for people).
//
// Plays --runs whole runs in a row on one data directory, run i with the seed
// --seed + i (the random source is seeded again whenever the title is back,
// so a run's seed alone fixes its course, whatever the runs before it left in
// the save), and appends one runs.jsonl line per run to --record, flushed at
// once: a worker that dies still leaves the runs it finished. The game's own
// log lines are silenced; errors go to stderr, which the batch keeps.
// KRO_SIMULATE_CRASH_SEED makes the worker abort when a run with that seed
// starts, and KRO_SIMULATE_HANG_SEED makes it stop in that run's first frame
// for good, so the batch's handling of dead and stuck workers can be exercised.
// Exit code 0, or 1 when the title scene is missing or the engine throws.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/kro/Commands.h"
#include "app/simulate/RunJson.h"
#include "content/Game.h"
#include "content/bot/BotProfile.h"
#include "content/bot/Pilot.h"
#include "content/bot/RunRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TouchInput.h"
#include "platform/storage/DataDirectory.h"

namespace kro::app {
namespace {

struct WorkerOptions {
    std::uint64_t seed = 1;
    int firstRun = 0;
    int runs = 1;
    int campaign = 0;
    int floors = 0;  // 0: whole runs
    std::string bot = "average";
    std::string dataDir;
    std::string record;
};

WorkerOptions options;

// An hour of game time is far beyond any stage; past it the run is written down as unfinished.
constexpr std::int64_t kFramesPerRunLimit = 60LL * 60 * 60;

void Attach(CLI::App& app) {
    CLI::App* command = app.add_subcommand("simulate-worker", "One worker process of kro simulate");
    command->group("");  // internal: kept out of the help
    command->add_option("--seed", options.seed);
    command->add_option("--first-run", options.firstRun);
    command->add_option("--runs", options.runs)->check(CLI::PositiveNumber);
    command->add_option("--campaign", options.campaign);
    command->add_option("--floors", options.floors)->check(CLI::NonNegativeNumber);
    command->add_option("--bot", options.bot);
    command->add_option("--data-dir", options.dataDir)->required();
    command->add_option("--record", options.record)->required();
}

std::uint64_t SeedFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 0;
}

class Worker {
public:
    Worker(platform::Engine& engine, std::ofstream& out, bot::BotKind kind)
        : engine(engine), out(out), kind(kind) {
        platform::TouchInput::SetSource(&touches);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { platform::TouchInput::SetSource(nullptr); }

    void Play() {
        StartRun();
        for (;; ++frame) {
            if (engine.LoadCount() != sceneLoads && SceneChanged()) return;
            while (hangs) std::this_thread::sleep_for(std::chrono::hours(1));
            if (pilot) {
                bot::PilotContext context{engine.Current(), touches, ignore, progress};
                pilot->OnFrame(context, platform::FrameClock::kHeadlessDeltaTime);
                recorder.Frame(pilot.get(), progress);
            }
            engine.Step(platform::FrameClock::kHeadlessDeltaTime);
            if (!engine.FailedLoad().empty())
                throw std::runtime_error("no scene \"" + engine.FailedLoad() + "\"");
            const bool floorLimit = options.floors > 0 && progress.run.floorsPlayed >= options.floors;
            if (floorLimit || frame - runStartFrame >= kFramesPerRunLimit) {
                FinishRun();
                return;  // an unfinished run leaves the save mid-run: the campaign cannot go on
            }
        }
    }

private:
    // Returns true when the campaign is over.
    bool SceneChanged() {
        sceneLoads = engine.LoadCount();
        const std::string scene = engine.Current().Name();
        if (progress.restartPressed && scene == "TitleScene") {
            FinishRun();
            if (played == options.runs) return true;
            StartRun();
        }
        recorder.SceneEntered(scene);
        touches.Clear();
        pilot = bot::CreatePilot(scene);
        if (pilot) {
            bot::PilotContext context{engine.Current(), touches, ignore, progress};
            pilot->OnSceneEntered(context);
        }
        return false;
    }

    void StartRun() {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(played);
        if (seed == SeedFromEnvironment("KRO_SIMULATE_CRASH_SEED")) std::abort();
        hangs = seed == SeedFromEnvironment("KRO_SIMULATE_HANG_SEED");
        platform::Random::Seed(seed);
        runStartFrame = frame;
    }

    void FinishRun() {
        const simulate::RunIdentity identity{options.firstRun + played,
                                             options.seed + static_cast<std::uint64_t>(played),
                                             std::string(bot::BotKindName(kind)), options.campaign};
        out << simulate::RunLine(identity, recorder.TakeRun(progress)) << std::endl;
        progress.restartPressed = false;
        progress.run = {};
        progress.visit = {};
        ++played;
    }

    platform::Engine& engine;
    std::ofstream& out;
    bot::BotKind kind;
    platform::ScriptedTouchSource touches;
    bot::AutoplayProgress progress;
    bot::RunRecorder recorder;
    std::unique_ptr<bot::Pilot> pilot;
    std::function<void(const std::string&)> ignore = [](const std::string&) {};
    int sceneLoads = -1;
    int played = 0;
    bool hangs = false;
    std::int64_t frame = 0;
    std::int64_t runStartFrame = 0;
};

int Run() {
    const std::optional<bot::BotKind> kind = bot::ParseBotKind(options.bot);
    if (!kind) {
        std::cerr << "simulate-worker: no bot called " << options.bot << std::endl;
        return 1;
    }
    std::ofstream out(options.record, std::ios::app);
    if (!out) {
        std::cerr << "simulate-worker: cannot write " << options.record << std::endl;
        return 1;
    }
    platform::Log::SetQuiet(true);
    platform::SetDataDirectory(options.dataDir);
    bot::SetCurrentProfile(*kind);
    platform::Engine engine;
    content::InstallGame({.withPilots = true});
    int exitCode = 0;
    try {
        Worker worker(engine, out, *kind);
        if (!engine.LoadNow("TitleScene"))
            throw std::runtime_error("the title scene is not part of this build");
        worker.Play();
    } catch (const std::exception& error) {
        std::cerr << "simulate-worker: " << error.what() << std::endl;
        exitCode = 1;
    }
    return exitCode;
}

CommandRegistration registration{"simulate-worker", Attach, Run};

}  // namespace
}  // namespace kro::app
