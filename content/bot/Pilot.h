// Pilot - the headless bot's hands in one scene.
//
// `kro autoplay` runs the engine frame by frame and, in every frame, hands
// the pilot registered for the current scene's name a chance to act. A pilot
// acts only through touches (the scripted touch source it is given), like a
// player would, and reports what it did through Report lines that the
// autoplay command prints. One pilot per scene name: "TitleScene",
// "BackPackScene", "BattleScene".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/TouchInput.h"

namespace kro::bot {

// What the pilots tell the autoplay loop about the run, so it knows when to stop.
struct AutoplayProgress {
    int floorsFinished = 0;  // battle floors that ended (cleared or failed)
    int runsFinished = 0;    // runs that reached their result screen and went back to the title
    // A result screen's restart was pressed; the run ends when the title is back.
    bool restartPressed = false;
};

struct PilotContext {
    platform::Scene& scene;
    platform::ScriptedTouchSource& touches;
    std::function<void(const std::string&)> report;  // one progress or summary line
    AutoplayProgress& progress;
};

class Pilot {
public:
    virtual ~Pilot() = default;
    // Called when the scene the pilot serves has just been loaded.
    virtual void OnSceneEntered(PilotContext& context) = 0;
    // Called once per frame, before the engine steps.
    virtual void OnFrame(PilotContext& context, float deltaTime) = 0;
};

using PilotFactory = std::function<std::unique_ptr<Pilot>()>;

void RegisterPilot(const std::string& sceneName, PilotFactory factory);
[[nodiscard]] std::unique_ptr<Pilot> CreatePilot(std::string_view sceneName);

}  // namespace kro::bot
