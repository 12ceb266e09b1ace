// kro snapshot - runs one scene headless and writes what the screen shows as
// a PNG: the cameras' view with the canvases over it, after the given number
// of frames (default 60, one second: long enough for a scene's fade-in).
// With --state it plays one of the named screen states instead (a prepared
// save, the scene, what the player did): the gallery's pictures. With
// --paused the window's pause panel is drawn over the picture, as `kro play`
// shows it while paused.
//
// Exit code 0 when the picture was written; 1 when the scene is not
// registered, the engine fails, or the file cannot be written.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/frontend/PauseMenu.h"
#include "app/kro/Commands.h"
#include "app/kro/CommonOptions.h"
#include "content/Game.h"
#include "content/states/ScreenStates.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScreenComposer.h"

namespace kro::app {
namespace {

constexpr std::int64_t kDefaultFrames = 60;

struct SnapshotOptions {
    CommonOptions common;
    std::string scene;
    std::string state;
    std::string out;
    int width = 0;  // 0: the headless default (the phone's reference size)
    int height = 0;
    bool paused = false;
};

SnapshotOptions options;
CLI::App* snapshotCommand = nullptr;

void Attach(CLI::App& app) {
    snapshotCommand =
        app.add_subcommand("snapshot", "Run a scene headless and write what the screen shows as a PNG");
    AddCommonOptions(*snapshotCommand, options.common);
    std::string states;
    for (const content::ScreenState& state : content::ScreenStates())
        states += "\n  " + state.name + ": " + state.about;
    auto* scene = snapshotCommand->add_option("--scene", options.scene, "Name of the scene to load");
    auto* state = snapshotCommand->add_option(
        "--state", options.state, "A screen state to play (replaces the save in --data-dir):" + states);
    scene->excludes(state);
    snapshotCommand->add_option("--width", options.width, "Width of the screen in pixels")
        ->check(CLI::Range(120, 4096));
    snapshotCommand->add_option("--height", options.height, "Height of the screen in pixels")
        ->check(CLI::Range(120, 4096));
    snapshotCommand->add_flag("--paused", options.paused,
                              "Draw the window's pause panel over the picture, as kro play shows it paused");
    snapshotCommand->add_option("--out", options.out, "PNG file to write")->required();
}

std::string RegisteredScenes() {
    std::string names;
    for (const std::string& name : platform::SceneLoader::Names())
        names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "none" : names;
}

int Run() {
    ApplyCommonOptions(options.common);
    const bool framesGiven = snapshotCommand->get_option("--frames")->count() > 0;
    const std::int64_t frames = framesGiven ? options.common.frames : kDefaultFrames;
    if (options.width > 0 || options.height > 0) {
        platform::Screen::SetSize(options.width > 0 ? options.width : platform::Screen::Width(),
                                  options.height > 0 ? options.height : platform::Screen::Height());
    }
    platform::Engine engine;
    content::InstallGame();
    const content::ScreenState* state = nullptr;
    if (options.scene.empty() && options.state.empty()) {
        std::cerr << "snapshot: give a --scene or a --state" << std::endl;
        return 1;
    }
    if (!options.state.empty()) {
        state = content::FindScreenState(options.state);
        if (state == nullptr) {
            std::cerr << "snapshot: no screen state is called \"" << options.state
                      << "\" (see kro snapshot --help)" << std::endl;
            return 1;
        }
    } else if (!platform::SceneLoader::Has(options.scene)) {
        std::cerr << "snapshot: no scene is registered under \"" << options.scene
                  << "\" (registered scenes: " << RegisteredScenes() << ")" << std::endl;
        return 1;
    }
    try {
        if (state != nullptr) {
            if (!content::EnterScreenState(engine, *state)) {
                std::cerr << "snapshot: the state \"" << state->name << "\" did not come about" << std::endl;
                return 1;
            }
        } else {
            engine.LoadNow(options.scene);
            for (std::int64_t frame = 0; frame < frames && !engine.QuitRequested(); ++frame) {
                engine.Step(platform::FrameClock::kHeadlessDeltaTime);
            }
        }
        platform::RenderTarget& screen = platform::RenderTarget::Screen();
        platform::ScreenComposer::Shared().Compose(screen);
        if (options.paused) {
            PauseMenu::Draw(screen.GetPainter(), screen.Width(), screen.Height(), MenuState{.paused = true});
        }
        const std::vector<std::uint8_t> png = screen.ColorTexture().EncodePng();
        std::ofstream file(options.out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (png.empty() || !file) {
            std::cerr << "snapshot: cannot write \"" << options.out << "\"" << std::endl;
            return 1;
        }
        const std::string shown =
            (state != nullptr ? "state " + state->name
                              : options.scene + " after " + std::to_string(frames) + " frames") +
            (options.paused ? ", paused" : "");
        std::cout << "snapshot: " << shown << " -> " << options.out << " (" << screen.Width() << " x "
                  << screen.Height() << ")" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "snapshot: engine error: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}

CommandRegistration registration{"snapshot", Attach, Run};

}  // namespace
}  // namespace kro::app
