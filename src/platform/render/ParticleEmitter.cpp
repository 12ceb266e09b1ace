/*
 * Keeps a list of world-space particles and turns it into camera-facing quads. Simulate first
 * ages, moves and removes particles, then, while playing, converts elapsed time into calls of
 * EmitOne, the one place where particles are made. EmitOne picks a start point and direction from
 * the shape using the running sequence number. AppendGeometry and the bounds methods only read the
 * resulting list, so they show the state of the last step.
 */
#include "platform/render/ParticleEmitter.h"

#include <cmath>
#include <numbers>

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldGeometry.h"

namespace platform {
namespace {

// Two evenly spread numbers 0 ... 1 for the n-th emission (the plastic-number sequence).
Vec2 Spread(std::uint32_t n) {
    constexpr double kStepX = 0.7548776662466927;
    constexpr double kStepY = 0.5698402909980532;
    // The half step keeps the first point off the corner: n = 0 gives about (0.377, 0.285). The
    // product is taken in double because a float would lose the fraction as n grows.
    const double k = static_cast<double>(n) + 0.5;
    return {static_cast<float>(std::fmod(k * kStepX, 1.0)), static_cast<float>(std::fmod(k * kStepY, 1.0))};
}

// Spacing z evenly between 1 and -1 spreads directions evenly over the sphere's area instead of
// crowding them at the poles. For s = (0.5, 0.25), z is 0, r is 1 and phi is a quarter turn,
// giving (0, 1, 0). The max keeps rounding from passing a negative number to the root.
Vec3 SphereDirection(Vec2 s) {
    const float z = 1.0F - 2.0F * s.x;
    const float r = std::sqrt(std::max(0.0F, 1.0F - z * z));
    const float phi = 2.0F * std::numbers::pi_v<float> * s.y;
    return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

// Copies the settings only. Particles, cycle time, emission debt, sequence and the playing flag
// keep their defaults, so a copy starts empty and stopped.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : ClonedComponent(other),
      playOnActivate(other.playOnActivate),
      looping(other.looping),
      duration(other.duration),
      rate(other.rate),
      capacity(other.capacity),
      lifetime(other.lifetime),
      speed(other.speed),
      size(other.size),
      startColor(other.startColor),
      colorOverLifetimeEnabled(other.colorOverLifetimeEnabled),
      colorOverLifetime(other.colorOverLifetime),
      shape(other.shape) {}

void ParticleEmitter::RemapReferences(const CloneMap& map) {
    // The copy constructor took over the source's pointer; the map exchanges it here for the
    // renderer that belongs to the copy.
    map.RemapInPlace(shape.meshRenderer);
}

void ParticleEmitter::Play() {
    playing = true;
    cycleTime = 0;
    emitDebt = 0;
    // A negative capacity would turn into a huge size when cast, hence the max.
    particles.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

void ParticleEmitter::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleEmitter::EmitOne() {
    // Returning before the sequence advances means a refused emission uses up no point. A capacity
    // of zero or less emits nothing.
    if (static_cast<int>(particles.size()) >= capacity) return;
    const Vec2 s = Spread(sequence++);
    // These values serve the point shape, and also a mesh shape whose renderer, mesh or vertices
    // are absent.
    Vec3 position = GetTransform().TransformPoint(shape.position);
    Vec3 direction = GetTransform().TransformDirection(SphereDirection(s));
    if (shape.kind == ParticleShapeKind::Sphere) {
        position = GetTransform().TransformPoint(shape.position + SphereDirection(s) * shape.radius);
    } else if (shape.kind == ParticleShapeKind::MeshRenderer && shape.meshRenderer != nullptr &&
               shape.meshRenderer->mesh && shape.meshRenderer->mesh->VertexCount() > 0) {
        const Mesh& mesh = *shape.meshRenderer->mesh;
        // With 8 vertices and s.x = 0.377 this picks vertex 3. The min is needed because a
        // fraction just below 1 can round to 1.0 as a float, which would index past the end.
        const auto vertex = std::min(static_cast<std::size_t>(s.x * static_cast<float>(mesh.VertexCount())),
                                     mesh.vertices.size() - 1);
        const Transform& placement = shape.meshRenderer->GetTransform();
        position = placement.TransformPoint(mesh.vertices[vertex] + shape.position);
        // Normals are used only when there is one per vertex; otherwise the sphere direction
        // chosen above stays.
        if (mesh.normals.size() == mesh.vertices.size())
            direction = placement.TransformDirection(mesh.normals[vertex]);
    }
    // Velocity and colour are fixed here, so later changes to speed or startColor affect new
    // particles only.
    particles.push_back(Particle{position, direction * speed, startColor, 0});
}

void ParticleEmitter::Simulate(float deltaTime) {
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += deltaTime;
        if (p.age >= lifetime) {
            // The last particle fills the hole, which avoids shifting the rest but changes their
            // order. The index stays put so that the moved particle is also stepped in this call.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.position += p.velocity * deltaTime;
        ++i;
    }
    // Particles already in flight have moved by now, so they live on after emission stops.
    if (!playing) return;
    cycleTime += deltaTime;
    // The step that reaches the duration emits nothing more. Looping emitters ignore the duration.
    if (!looping && cycleTime >= duration) {
        playing = false;
        return;
    }
    // The fraction carries over between steps: rate 10 with steps of 0.25 s gives 2.5, so two are
    // emitted and 0.5 stays, then three follow. Debt is paid even when EmitOne refuses at
    // capacity, so no burst builds up.
    emitDebt += rate * deltaTime;
    while (emitDebt >= 1.0F) {
        emitDebt -= 1.0F;
        EmitOne();
    }
}

Bounds ParticleEmitter::WorldBounds() const {
    if (particles.empty()) return Bounds{GetTransform().Position(), Vec3(0)};
    Bounds bounds{particles.front().position, Vec3(0)};
    for (const Particle& p : particles) bounds.Encapsulate(p.position);
    bounds.extents += Vec3(size * 0.5F);
    return bounds;
}

Bounds ParticleEmitter::LocalBounds() const {
    // Particles do not follow the transform, so the world box is the source and the local one is
    // derived from it, the reverse of Renderer.
    return WorldBounds().Transformed(GetTransform().WorldToLocalMatrix());
}

void ParticleEmitter::AppendGeometry(WorldGeometry& out, const Camera& camera) const {
    // The quads share the camera's rotation, so they lie parallel to its view plane rather than
    // turning towards its position.
    const Quat facing = camera.GetTransform().Rotation();
    const Vec3 right = facing * Vec3(size * 0.5F, 0, 0);
    const Vec3 up = facing * Vec3(0, size * 0.5F, 0);
    const Rgba tint = SlotColor(0);
    for (const Particle& p : particles) {
        Rgba color = p.color * tint;
        if (colorOverLifetimeEnabled) color = color * colorOverLifetime.Evaluate(p.age / lifetime);
        const Vec3 a = p.position - right - up;
        const Vec3 b = p.position + right - up;
        const Vec3 c = p.position + right + up;
        const Vec3 d = p.position - right + up;
        WorldTriangle triangle;
        triangle.color = color;
        triangle.lit = false;
        triangle.doubleSided = true;
        // Both triangles share the diagonal from a to c, lower left to upper right.
        triangle.position = {a, d, c};
        out.Add(triangle);
        triangle.position = {a, c, b};
        out.Add(triangle);
    }
}

void ParticleEmitter::OnActiveChanged(bool activeInHierarchy) {
    // The base class updates the listing in the render world, which must happen whether or not
    // playback starts.
    Renderer::OnActiveChanged(activeInHierarchy);
    if (activeInHierarchy && playOnActivate) {
        Play();
    } else if (!activeInHierarchy) {
        Stop(true);
    }
}

}  // namespace platform
