/*
 * Drives two scenes through the frame: a persistent one that outlives loads and a current one that
 * each load replaces. Step advances the clock, then takes both scenes through one phase after
 * another, the persistent scene first in each. A requested load waits until both scenes have freed
 * their destroyed objects, and ApplyLoad does the swap for this path and for LoadNow. The static
 * accessors reach the engine through a process-wide slot that the constructor fills.
 */
#include "platform/core/Engine.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TouchInput.h"

namespace platform {
namespace {
Engine*& InstanceSlot() {
    static Engine* instance = nullptr;
    return instance;
}
}  // namespace

Engine::Engine()
    : persistent(std::make_unique<Scene>("KeptAcrossScenes")), current(std::make_unique<Scene>("Untitled")) {
    if (InstanceSlot() != nullptr) Log::Error("Engine: a second engine replaces the running one");
    InstanceSlot() = this;
}

Engine::~Engine() {
    // The slot is cleared last, so code that runs while the scenes are torn down still gets this
    // engine from Instance().
    current.reset();
    persistent.reset();
    // An engine that was replaced by a newer one must not clear the newer one's entry.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

Engine* Engine::Instance() noexcept {
    return InstanceSlot();
}

Scene* Engine::CurrentScene() noexcept {
    Engine* engine = InstanceSlot();
    return engine == nullptr ? nullptr : engine->current.get();
}

bool Engine::LoadNow(std::string_view sceneName) {
    if (!SceneLoader::Has(sceneName)) {
        Log::Error("Engine: no scene is registered under \"" + std::string(sceneName) + "\"");
        failedLoad = std::string(sceneName);
        return false;
    }
    // A request already waiting in pendingLoad is left alone and still replaces this scene at the
    // end of a later step.
    ApplyLoad(std::string(sceneName));
    return true;
}

void Engine::RequestLoad(std::string_view sceneName) {
    // A second request in the same frame overwrites the first. The name is checked only when
    // ApplyLoad runs.
    pendingLoad = std::string(sceneName);
}

void Engine::ApplyLoad(const std::string& sceneName) {
    const SceneLoader::Builder* builder = SceneLoader::Find(sceneName);
    if (builder == nullptr) {
        Log::Error("Engine: no scene is registered under \"" + sceneName + "\"; staying in \"" +
                   current->Name() + "\"");
        failedLoad = sceneName;
        return;
    }
    // The old scene goes first, so nothing in the new one meets its objects.
    current.reset();
    current = std::make_unique<Scene>(sceneName);
    // Marked before the builder runs, so TimeSinceSceneLoad() is already 0 while the scene is
    // being built.
    FrameClock::MarkSceneLoaded();
    physicsAccumulator = 0;
    Log::Info("Scene loaded: " + sceneName);
    (*builder)(*current);
    ++loadCount;
    for (size_t i = 0; i < sceneChanged.size(); ++i) sceneChanged[i].second();
    if (loadCount == 1) {
        // The count is already 1 here, so a hook that adds another hook has it run at once instead
        // of stored.
        auto hooks = std::move(afterFirstLoad);
        afterFirstLoad.clear();
        for (auto& hook : hooks) hook();
    }
}

void Engine::Step(float deltaTime) {
    FrameClock::BeginFrame(deltaTime);
    const float dt = FrameClock::DeltaTime();
    // These pointers are held for the whole step, so the current scene must not be replaced before
    // the last phase ends.
    Scene* scenes[] = {persistent.get(), current.get()};
    if (FrameClock::Paused()) {
        // The paused frame is drawn again; touches wait in their source until the game runs on.
        for (Scene* scene : scenes) scene->StepDraw();
        return;
    }

    TouchInput::Sample();
    for (Scene* scene : scenes) scene->StepInput();

    // At 1/60 s a frame, the first leaves 0.0167 and runs no step; the second reaches 0.0333, runs
    // one and keeps 0.0133.
    physicsAccumulator += dt;
    while (physicsAccumulator >= FrameClock::kFixedDeltaTime) {
        physicsAccumulator -= FrameClock::kFixedDeltaTime;
        for (Scene* scene : scenes) scene->StepFixed(FrameClock::kFixedDeltaTime);
    }

    for (Scene* scene : scenes) scene->StepStart();
    for (Scene* scene : scenes) scene->StepFrame(dt);
    for (Scene* scene : scenes) scene->StepSequences(dt);
    for (Scene* scene : scenes) scene->StepLate(dt);
    for (Scene* scene : scenes) scene->StepDraw();
    for (Scene* scene : scenes) scene->FlushDestroyed();

    if (pendingLoad) {
        // The request is taken out before loading, so one made while the new scene is built stays
        // pending for the next step.
        const std::string name = std::move(*pendingLoad);
        pendingLoad.reset();
        ApplyLoad(name);
    }
}

void Engine::RunHeadless(int frames) {
    for (int i = 0; i < frames && !quitRequested; ++i) Step(FrameClock::kHeadlessDeltaTime);
}

void Engine::KeepAcrossScenes(SceneObject& root) {
    if (root.GetScene() == persistent.get()) return;
    if (root.GetScene() != current.get() || root.Parent() != nullptr) {
        Log::Error("KeepAcrossScenes '" + root.name +
                   "': only a top-level object of the current scene can be kept");
        return;
    }
    current->MoveRootTo(root, *persistent);
}

void Engine::AddAfterFirstLoadHook(std::function<void()> hook) {
    if (loadCount > 0) {
        hook();
        return;
    }
    afterFirstLoad.push_back(std::move(hook));
}

void Engine::SetSceneChangedListener(const std::string& key, std::function<void()> listener) {
    for (auto& [existing, callback] : sceneChanged) {
        if (existing == key) {
            callback = std::move(listener);
            return;
        }
    }
    sceneChanged.emplace_back(key, std::move(listener));
}

void Engine::SetFocus(bool focused) {
    persistent->NotifyFocus(focused);
    current->NotifyFocus(focused);
}

void Engine::Quit() {
    if (quitRequested) return;
    // Set before the notifications, so an OnQuit that calls Quit() again returns at once.
    quitRequested = true;
    persistent->NotifyQuit();
    current->NotifyQuit();
}

}  // namespace platform
