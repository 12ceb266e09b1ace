// Engine - the frame loop and the scenes it drives.
//
// One Engine exists at a time (Instance()). It owns the current scene and a
// scene for objects kept across loads, and advances both in Step(dt), in
// this fixed order:
//   1. touch sample, then the services' input hook (UI presses)
//   2. physics: fixed 0.02 s steps for the accumulated frame time
//   3. OnStart of behaviours that have not started
//   4. behaviours' OnFrame, then the services' frame hook
//   5. sequence resumes
//   6. behaviours' OnLateFrame, then the services' late hook
//   7. drawing
//   8. end of frame: destroyed objects are freed, a requested scene load
//      happens, and after the first load the once-per-process hooks run.
// While FrameClock is paused a step only draws (7.): no input, physics,
// behaviour, sequence or load runs. Headless runs call Step with
// FrameClock::kHeadlessDeltaTime.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace platform {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine* Instance() noexcept;
    // The current scene of the running engine, or nullptr without one.
    [[nodiscard]] static Scene* CurrentScene() noexcept;

    [[nodiscard]] Scene& Current() noexcept { return *current; }
    [[nodiscard]] Scene& Persistent() noexcept { return *persistent; }

    // Loads a registered scene at once (process start); false with a log line when it is unknown.
    bool LoadNow(std::string_view sceneName);
    void RequestLoad(std::string_view sceneName);
    [[nodiscard]] bool LoadPending() const noexcept { return pendingLoad.has_value(); }
    [[nodiscard]] int LoadCount() const noexcept { return loadCount; }
    // Name of the last scene that was asked for but is not registered (empty when none failed).
    [[nodiscard]] const std::string& FailedLoad() const noexcept { return failedLoad; }

    void Step(float deltaTime);
    void RunHeadless(int frames);

    // Moves a top-level object of the current scene to the scene that survives loads.
    void KeepAcrossScenes(SceneObject& root);
    // Runs once, right after the first scene of the process has loaded.
    void AddAfterFirstLoadHook(std::function<void()> hook);
    // Runs after every change of the current scene; a listener under the same key replaces the earlier one.
    void SetSceneChangedListener(const std::string& key, std::function<void()> listener);

    void SetFocus(bool focused);
    void Quit();
    [[nodiscard]] bool QuitRequested() const noexcept { return quitRequested; }

private:
    void ApplyLoad(const std::string& sceneName);

    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> current;
    std::optional<std::string> pendingLoad;
    std::vector<std::function<void()>> afterFirstLoad;
    std::string failedLoad;
    std::vector<std::pair<std::string, std::function<void()>>> sceneChanged;
    float physicsAccumulator = 0;
    int loadCount = 0;
    bool quitRequested = false;
};

}  // namespace platform
