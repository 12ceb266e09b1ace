// WorldGeometry - the triangles renderers hand to a camera pass, in world
// space, each with its colour, texture coordinates, texture and effects.
//
// Renderers append to it (Renderer::AppendGeometry); the camera pass turns
// the list into screen triangles. The list keeps its memory between frames.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rgba.h"

namespace platform {

class Texture;

struct WorldTriangle {
    std::array<Vec3, 3> position{};
    std::array<Vec2, 3> uv{};
    Rgba color;
    const Texture* texture = nullptr;
    bool lit = true;           // shaded by the backend's key light
    bool doubleSided = false;  // drawn from behind too
    // Blurs the picture behind the triangle before its colour is blended over it: the blur's reach as a
    // share of the viewport's height (0: none).
    float blur = 0;
    // Lies on another surface (a mark on the ground): sorted after that surface's pieces under it.
    bool decal = false;
};

class WorldGeometry {
public:
    void Clear() noexcept { triangles.clear(); }
    void Add(const WorldTriangle& triangle) { triangles.push_back(triangle); }
    [[nodiscard]] const std::vector<WorldTriangle>& Triangles() const noexcept { return triangles; }

private:
    std::vector<WorldTriangle> triangles;
};

}  // namespace platform
