// RenderWorld - the drawable side of one scene: its cameras and the renderers
// of its active objects, and the particle emitters it steps every frame.
//
// Cameras and renderers list themselves while their objects are active in the
// scene (the scene creates this service on the first one). Camera passes and
// visibility tests read the lists of every loaded scene through Loaded().
// The frame hook advances particle emitters by the frame time.
// Renderers keep the order they were listed in (camera passes draw ties at
// one depth in that order); leaving the list costs the same however long it is.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneService.h"

namespace platform {

class Camera;
class ParticleEmitter;
class Renderer;

class RenderWorld : public SceneService {
public:
    explicit RenderWorld(Scene& owner) : SceneService(owner) {}

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);

    [[nodiscard]] const std::vector<Renderer*>& Renderers() const;
    [[nodiscard]] const std::vector<Camera*>& Cameras() const noexcept { return cameras; }

    void OnFrame(float deltaTime) override;

    // The render worlds of the running engine's current scene and of its scene kept across loads; for a
    // scene the engine does not run (or without an engine), the one of that scene. nullptr where none exists.
    [[nodiscard]] static std::array<RenderWorld*, 2> Loaded(const Scene* fallback = nullptr);

private:
    // Closes the gaps removals left, keeping the order.
    void Compact() const;

    // A removed renderer leaves a gap (nullptr) until the list is next read or the gaps outnumber the rest.
    mutable std::vector<Renderer*> renderers;
    mutable std::size_t gaps = 0;
    std::vector<Camera*> cameras;
    std::vector<ParticleEmitter*> emitters;
};

}  // namespace platform
