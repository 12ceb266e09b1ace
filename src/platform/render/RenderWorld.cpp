/*
 * Keeps non-owning lists of renderers, cameras and emitters. Each renderer stores its own index in
 * listSlot, so removal needs no search of the renderer list; Compact must rewrite those indices
 * whenever entries move.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Renderer.h"

namespace platform {

void RenderWorld::Add(Renderer& renderer) {
    renderer.listSlot = renderers.size();
    renderers.push_back(&renderer);
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(&renderer)) emitters.push_back(emitter);
}

void RenderWorld::Remove(Renderer& renderer) {
    // A renderer that was not listed, or was already removed, fails this check and leaves the list
    // and gap count alone.
    if (renderer.listSlot >= renderers.size() || renderers[renderer.listSlot] != &renderer) return;
    renderers[renderer.listSlot] = nullptr;
    ++gaps;
    // With 5 entries the third gap triggers this, since 6 > 5.
    if (2 * gaps > renderers.size()) Compact();
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(&renderer)) std::erase(emitters, emitter);
}

const std::vector<Renderer*>& RenderWorld::Renderers() const {
    // Callers therefore see no nullptr entries.
    if (gaps > 0) Compact();
    return renderers;
}

void RenderWorld::Compact() const {
    std::size_t kept = 0;
    for (Renderer* renderer : renderers) {
        if (renderer == nullptr) continue;
        renderer->listSlot = kept;
        // Writing in place works because kept cannot overtake the read position.
        renderers[kept++] = renderer;
    }
    renderers.resize(kept);
    gaps = 0;
}

void RenderWorld::Add(Camera& camera) {
    cameras.push_back(&camera);
}

void RenderWorld::Remove(Camera& camera) {
    std::erase(cameras, &camera);
}

void RenderWorld::OnFrame(float deltaTime) {
    for (ParticleEmitter* emitter : emitters) emitter->Simulate(deltaTime);
}

std::array<RenderWorld*, 2> RenderWorld::Loaded(const Scene* fallback) {
    // Without a fallback, or with one the engine runs, both engine scenes are returned.
    if (Engine* engine = Engine::Instance();
        engine != nullptr &&
        (fallback == nullptr || fallback == &engine->Current() || fallback == &engine->Persistent())) {
        return {engine->Current().FindService<RenderWorld>(),
                engine->Persistent().FindService<RenderWorld>()};
    }
    return {fallback != nullptr ? fallback->FindService<RenderWorld>() : nullptr, nullptr};
}

}  // namespace platform
