// ParticleEmitter - small coloured quads that are emitted, fly and fade: the
// glows, sparks and fire of auras and shots.
//
// While playing, an emitter emits rate particles per second (up to
// capacity alive) from its shape: a point, the surface of a sphere, or the
// vertices of a mesh renderer (moved by the shape's position offset, given in
// that renderer's own space), so an aura can hug a weapon's mesh. A particle
// lives lifetime seconds, flies at speed along the shape's outward
// direction, and is drawn facing the camera, size world units wide, in
// its start colour (taken when emitted) times the colour over lifetime.
// Particles live in world space. The scene's RenderWorld steps emitters each
// frame; an emitter whose object becomes active starts playing when
// playOnActivate is set, and loses its particles when deactivated. Emission
// points follow an evenly spread fixed sequence, not random draws, so effects
// never touch the game's random sequence.
#pragma once

#include <vector>

#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer;

enum class ParticleShapeKind { Point = 0, Sphere = 1, MeshRenderer = 2 };

struct ParticleShape {
    ParticleShapeKind kind = ParticleShapeKind::Point;
    float radius = 0.5F;                   // sphere
    MeshRenderer* meshRenderer = nullptr;  // mesh renderer shape; remapped when copied
    Vec3 position{0, 0, 0};                // offset of the emission points
};

class ParticleEmitter : public ClonedComponent<ParticleEmitter, Renderer> {
public:
    ParticleEmitter() = default;
    ParticleEmitter(const ParticleEmitter& other);
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;
    ~ParticleEmitter() override = default;

    bool playOnActivate = true;
    bool looping = true;
    float duration = 1.0F;  // seconds of emission of one cycle
    float rate = 10.0F;     // particles per second
    int capacity = 100;
    float lifetime = 1.0F;
    float speed = 1.0F;
    float size = 0.1F;
    Rgba startColor = Rgba::White();
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    ParticleShape shape;

    // Starts a new cycle (particles alive stay); Stop ends emission, and with clear removes the particles
    // too.
    void Play();
    void Stop(bool clear = false);
    void Clear() noexcept { particles.clear(); }
    void Emit(int count);
    [[nodiscard]] bool IsPlaying() const noexcept { return playing; }
    [[nodiscard]] int ParticleCount() const noexcept { return static_cast<int>(particles.size()); }

    // Advances emission and particles by dt seconds (the RenderWorld's frame hook).
    void Simulate(float deltaTime);

    [[nodiscard]] Bounds LocalBounds() const override;
    [[nodiscard]] Bounds WorldBounds() const override;
    void AppendGeometry(WorldGeometry& out, const Camera& camera) const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Rgba color;
        float age = 0;
    };
    void EmitOne();

    std::vector<Particle> particles;
    float cycleTime = 0;
    float emitDebt = 0;
    std::uint32_t sequence = 0;
    bool playing = false;
};

}  // namespace platform
